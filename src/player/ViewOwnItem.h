// The item cell of the use-or-buy dialog: quality frame, icon, icon number, name and the owned
// count.
#pragma once

#include <memory>

#include "data/ItemTables.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class ViewOwnItem : public engine::Behaviour {
 public:
  ViewOwnItem() = default;
  ViewOwnItem(const ViewOwnItem& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& data, int count);
  // The "TipPos" child, looked up on first use.
  engine::Ref<engine::Transform> TsTipPos();

  engine::Ref<widgets::UISprite> _sprBg, _sprIcon;
  engine::Ref<widgets::UILabel> _labNum, _labOwnNum, _labName;
  engine::Ref<engine::Transform> _tsTipPos;
  std::shared_ptr<ItemClientData> GoodData;
  int _ownNum = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Redraw();
  bool m_found = false;
};
