// A hero cell of the send-march window's hero panel and of the march tips' head: the hero's
// head, level, quality, rank, name and the troops it leads, with a mark while it is chosen; a
// tap chooses an idle hero or takes it out, a tap on the head shows its tips.
#pragma once

#include "hero/SelectHeroCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RpgHeroClientData;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets
namespace engine {
class Transform;
}

class ViewMarchHeroItem : public engine::Behaviour {
 public:
  ViewMarchHeroItem() = default;
  ViewMarchHeroItem(const ViewMarchHeroItem& other) : engine::Behaviour(other) {}

  // Keeps the hero, its hero row, its id and the choose handler (none for a plain head).
  void Init(HeroPtr hero, const OnSelectHero& onSelect = {});
  // Draws the hero; nothing without a hero and its row.
  void RefreshUI();
  // Chooses the hero or takes it out: refused at the hero maximum and for a busy hero.
  void ItemOnClick();

  bool IsSelect() const { return _isSelect; }
  void SetIsSelect(bool select);
  int Id() const { return _id; }

  int m_index = -1;  // the hero's place in the choice; -1 when not chosen
  bool _isExped = false;
  engine::Ref<widgets::UILabel> _labLev, _labLeadType, _labLeadNum, _labName;
  engine::Ref<widgets::UISprite> _sprHeroIcon, _sprLeadType, _sprQuality, _sprRank;
  engine::Ref<widgets::UIButton> _btnSelf, _btnHeroDetail;
  engine::Ref<engine::Transform> _tsSelect;
  OnSelectHero onShowDetail;
  OnSelectHero onSelectHero;
  HeroPtr UserHeroData;
  std::shared_ptr<RpgHeroClientData> ClientData;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isSelect = false;
  int _id = 0;
  bool m_awake = false;
};
