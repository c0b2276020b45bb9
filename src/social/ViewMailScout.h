// The window of a scout report (204): the scouted target with its place, then the blocks of what
// the scouts saw (resources, heroes, effects, wall, troops, garrison, buildings) or the reason
// they failed; the target's place jumps to it on the kingdom map.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ScoutMail.h"
#include "social/ViewMailDetailBase.h"

namespace widgets {
class UIGridExtend;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewMailScout : public ViewMailDetailBase {
 public:
  // One resource cell of the resource block.
  struct RewardClass {
    engine::Ref<engine::Transform> m_tr;
    engine::Ref<widgets::UISprite> m_rewardIcon;
    engine::Ref<widgets::UILabel> m_rewardLabel;
  };

  ViewMailScout() = default;
  ViewMailScout(const ViewMailScout& other) : ViewMailDetailBase(other) {}

  static void ShowViewMailScout(const MailCell& mail);
  static void CloseViewMailScout();
  // The title key of an army group by its type.
  static const std::map<int, std::string>& SoldierTitleDic();

  bool RefreshUI() override;
  // Closes this window and the mail box and shows the target on the kingdom map.
  void GotoXy();

  std::optional<ScoutMail::ScoutReport> scoutReoprt;
  std::vector<RewardClass> rewardList;                       // food, stone, wood, ore, silver
  std::vector<engine::Ref<engine::Transform>> m_itemTrList;  // every row made
  std::vector<float> specialHightList;                       // the height of each block, in order

  engine::Ref<engine::Transform> m_gridTr;  // "ScrollView/Grid"
  engine::Ref<widgets::UIGridExtend> m_grid;
  engine::Ref<widgets::UISprite> m_headSprite;  // the target owner's portrait
  engine::Ref<widgets::UILabel> m_nameLabel, m_positionLabel;
  engine::Ref<widgets::UIButton> m_positionBtn;
  engine::Ref<engine::Transform> m_rewardResource;  // the resource block
  engine::Ref<engine::Transform> m_heroParent, m_soldierTitle, m_soldierItem, m_scoutFail;  // row templates
  engine::Ref<widgets::UIProgressBar> m_scrollBar;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;

 private:
  void ShowSuccess(const ScoutMail::ScoutReport& report);
  void ShowFailure(const ScoutMail::ScoutReport& report);
  void AddHeroes(const std::vector<ScoutMail::DefendHero>& heroes, const std::string& titleKey);
  void AddArmyGroup(const ScoutMail::ArmyGroup& group);
  // A copy of a row template under the grid, its height recorded; absent without the template.
  engine::Ref<engine::Transform> AddRow(const engine::Ref<engine::Transform>& rowTemplate, float height);
  void AddTitle(const std::string& name, const std::string& count, const std::string& name2 = {});
  void AddItem(const std::string& name, const std::string& count);
  void Layout();
};
