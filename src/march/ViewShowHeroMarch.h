// The march tips of one hero: its cell at the head and one row per legion skill, the first one
// large, each locked while the hero's rank is below its unlock rank.
#pragma once

#include "hero/UserHeroManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ViewMarchHeroItem;
namespace engine {
class Transform;
}
namespace widgets {
class UIButton;
class UITable;
}  // namespace widgets

class ViewShowHeroMarch : public engine::Behaviour {
 public:
  ViewShowHeroMarch() = default;
  ViewShowHeroMarch(const ViewShowHeroMarch& other) : engine::Behaviour(other) {}

  // Shows the hero at the head and rebuilds the skill rows; nothing without a hero.
  void Init(const HeroPtr& hero);

  engine::Ref<ViewMarchHeroItem> HeroView;
  engine::Ref<widgets::UIButton> BtnClose;
  engine::Ref<widgets::UITable> _tabMarchSkill;
  engine::Ref<engine::Transform> _objMarchSkillItem, _objMarchSkillItemBig;

 protected:
  void Awake() override;

 private:
  bool m_awake = false;
};
