// The full battle report (41): the result, the resources won, the experience and heroes of the
// player's side, and one panel per side; it opens the per-side detail and plays the replay.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/fight.pb.h"
#include "social/ViewMailDetailBase.h"

namespace widgets {
class UIGrid;
class UIGridExtend;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewMailReport : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailReport() = default;
  ViewMailReport(const ViewMailReport& other) : ViewMailDetailBase(other) {}

  // One cell of the reward grid.
  struct RewardClass {
    engine::Ref<engine::Transform> m_tr;
    engine::Ref<widgets::UISprite> m_rewardIcon;  // "Sprite"
    engine::Ref<widgets::UILabel> m_rewardLabel;  // "Label"
  };
  // One side's panel.
  struct CompareClass {
    engine::Ref<widgets::UISprite> m_bg;
    engine::Ref<widgets::UILabel> m_attackCamp;
    engine::Ref<engine::Transform> m_heroIcon;
    engine::Ref<widgets::UILabel> m_vipLevel, m_allianceLevel, m_LeaderLevel, m_nameLabel, m_mightLabel,
        m_coordinatLabel, m_lostLabel;
    engine::Ref<widgets::UISprite> m_armyBG;
    engine::Ref<widgets::UILabel> m_armyLabel, m_soliderLabel, m_injuredLabel, m_deathLabel, m_survialLabel;
    engine::Ref<engine::Transform> m_moreInfoTr;
    engine::Ref<widgets::UILabel> m_trapLabel, m_waitRepair, m_beDestroy, m_surplus;
    engine::Ref<engine::Transform> m_attackEmpty, m_defenseWall;
    engine::Ref<widgets::UILabel> m_durability, m_wallDestroy, m_wallSurpluse;

    void Find(const engine::Transform* panel);
    // Fills the panel from the member; panel 0 is the attacker's.
    void Fill(const fight::FightReport& report, const fight::FightMember& member, int panel);
  };

  static std::optional<fight::FightReport>& m_fightReport();  // the report shown

  static void Init(const MailCell& mail, const fight::FightReport& report);
  static void ShowViewBattleReport();
  static void CloseViewBattleReport();
  // The reward cells' texts (food, stone, wood, ore, silver; "-" for none) of the player's side,
  // which `ownSide` receives (null without one).
  static std::array<std::string, 5> GetResourceReward(const fight::FightReport& report,
                                                      const fight::FightMember** ownSide);

  // Asks for the replay (201), which the city battle replay plays, and closes this window and
  // the mail box at once.
  void ReplayReportOnClick();
  void ReportDetailOnClick();
  void DelReportOnClick() { DelOnClick(); }

  engine::Ref<widgets::UIButton> m_playBackBtn;
  engine::Ref<widgets::UILabel> m_resultLabel;
  engine::Ref<engine::Transform> m_rewardParent;
  std::vector<RewardClass> rewardList;
  engine::Ref<widgets::UILabel> m_expLabel;
  engine::Ref<engine::Transform> m_heroParent;
  engine::Ref<widgets::UIGrid> m_heroGrid;
  engine::Ref<engine::Transform> m_heroItem;
  std::vector<engine::Ref<engine::Transform>> m_heroItemList;
  engine::Ref<engine::Transform> m_reward;
  engine::Ref<widgets::UIGridExtend> m_gridExtend;
  engine::Ref<widgets::UIButton> m_reportDetailBtn;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;
  engine::Ref<engine::Transform> m_attackParent, m_defenseParent;
  std::vector<CompareClass> compareList;  // the attacker's panel first

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }

 private:
  void FillHeroes(const fight::FightMember* own);
};
