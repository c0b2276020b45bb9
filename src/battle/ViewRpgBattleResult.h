// The two result windows of a stage (window 12): the victory window with the drops, the
// player's level and experience, the resources and one experience bar per hero, and the defeat
// window. Closing either removes the stage HUD and asks for the chapter again.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class HeroExpSlider;
class ViewResourceItem;
class ViewShowHeroModel;
namespace common {
class ItemSpec;
}
namespace response {
class PvePanelInfo;
class RewardInfo;
}  // namespace response
namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewRpgBattleResult : public PopupPanel {
 public:
  ViewRpgBattleResult() = default;
  ViewRpgBattleResult(const ViewRpgBattleResult& other) : PopupPanel(other) {}
  ~ViewRpgBattleResult() override;

  void ShowRewardLst(const response::PvePanelInfo* reply);
  void ShowDropItemList(const std::vector<common::ItemSpec>& items);
  void ShowAwardResList(const response::RewardInfo* reward);
  void ShowHeroExp(int exp);
  void ShowHeroModel();
  // The heroes of the stage's line-up that stand on the field (unit id above 0).
  int GetBattleHeroLstCount() const;
  void Close() override;

  engine::Ref<widgets::UIGrid> _grid;  // "DropGrid"
  engine::Ref<widgets::UILabel> _labKingLev, _labKingExp;
  engine::Ref<ViewResourceItem> _itemResources;
  engine::Ref<ViewShowHeroModel> m_viewShowHeroModel;
  engine::Ref<engine::Transform> m_heroExp;  // "HeroExp", a child per hero slot
  std::vector<engine::Ref<HeroExpSlider>> BarHeroExp;
  std::shared_ptr<response::RewardInfo> rewardData;

 protected:
  void Awake() override;
  // Each showing (the window is kept for reuse): the skill bar closed, a bar per hero of this
  // fight, the hero models.
  void OnEnable() override;

 private:
  void BindHeroBars();
};

class ViewRpgBattleDefeated : public PopupPanel {
 public:
  ViewRpgBattleDefeated() = default;
  ViewRpgBattleDefeated(const ViewRpgBattleDefeated& other) : PopupPanel(other) {}

  // Window 12 under the centre anchor (remove time 5).
  static void ShowViewRpgBattleDefeated();
  void Close() override;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_titleLabel, m_des1Label, m_des2Label;

 protected:
  void Awake() override;
};
