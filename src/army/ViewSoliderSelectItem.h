// One row of a choice of soldiers or traps by kind: the kind's icon and name, a count picker from
// 0 to the row's maximum and the count left over. Every count the picker settles on is reported
// to the owner with the kind's id.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/MultipleSelectBase.h"

class ViewSoliderSelectItem : public engine::Behaviour {
 public:
  using SelectHandler = std::function<void(int id, int64_t count)>;

  ViewSoliderSelectItem() = default;
  ViewSoliderSelectItem(const ViewSoliderSelectItem& other) : engine::Behaviour(other) {}  // finds its own

  // Keeps the values; RefreshUI shows them.
  void Init(int id, int64_t chosen, int64_t maximum, SelectHandler callBack);
  // Icon (the sprite named by the id), localised name, the picker set to the chosen count (which
  // reports it) and the rest.
  void RefreshUI();

  int m_id = 0;
  int64_t m_chosen = 0;
  int64_t m_maximum = 0;
  SelectHandler m_callBack;
  engine::Ref<widgets::UISprite> m_icon;          // "Spr_Icon"
  engine::Ref<widgets::UILabel> m_nameLabel;      // "Lab_Name"
  engine::Ref<widgets::UILabel> m_restLabel;      // "Lab_Rest"
  engine::Ref<MultipleSelectBase> m_multiSelect;  // "MultipleSelect"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }

 private:
  void CountChange(int64_t count);
};
