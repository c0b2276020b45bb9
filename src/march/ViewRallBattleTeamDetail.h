// The detail window of one rally (window 125): the target and the leader (swapped for a rally
// against the player's alliance), the gathered size, the member rows (made a few milliseconds
// apart), the rally's countdown and state, and the disband, join, reinforce and look-at buttons.
// It follows the rally and march events while shown.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "march/UserRallyManager.h"
#include "march/ViewRallBaseInfo.h"
#include "march/ViewRallMemberInfoItem.h"
#include "march/WorldMarchExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class ViewRallBattleTeamDetail : public PopupPanel {
 public:
  using EmBattleType = ViewRallBaseInfo::EmBattleType;
  static constexpr float kTickSeconds = 0.5f;

  ViewRallBattleTeamDetail() = default;
  ViewRallBattleTeamDetail(const ViewRallBattleTeamDetail& other) : PopupPanel(other) {}

  static engine::Ref<ViewRallBattleTeamDetail> ShowRallyTeamDetail(EmBattleType type,
                                                                   const world::RallyTeamInfo& team);
  static void CloseRallyTeamDetail();
  // The wait before member i's row is made: (i / 5) x 0.015 s + (i mod 5) x 0.005 s.
  static float RowDelay(int index);

  // Fills the window from the team, removing the rows (made or waiting) of an earlier team.
  void Fill(EmBattleType type, const world::RallyTeamInfo& team);
  // The countdown step.
  void Tick();
  void OnChangeRally(EmRallyChange change, const world::RallyTeamInfo& team);
  void OnChangeMarch(EmRallyMarchChange change, const world::MarchInfo& march);
  bool IsLeader() const;
  bool InRally() const;

  void DisbandOnClick();
  void EnterRallyOnClick();
  void ReinforceOnClick();
  void CheckTarOnClick();
  void CheckLeaderOnClick();

  EmBattleType _teamType = EmBattleType::None;
  std::optional<world::ClientRallyTeamInfo> _rallyTeamInfo;
  std::unordered_set<int64_t> _removed;  // the march ids of members marked removed (kicked)
  std::map<int64_t, engine::Ref<ViewRallMemberInfoItem>> _dicRallyMember;
  int64_t curSize = 0;
  int64_t totalSize = 0;

  engine::Ref<ViewRallMemberInfoItem> m_rowTemplate;  // "ViewRallMemberInfoItem"
  engine::Ref<widgets::UIGrid> m_grid;                // "ScrollView/Grid"
  engine::Ref<widgets::UILabel> m_labTarget, m_labOrigin, m_labOriginName, m_labTargetName, m_labType;
  engine::Ref<widgets::UISprite> m_sprTargetHero, m_sprOriginHero;
  engine::Ref<widgets::UILabel> m_labRallSize;
  engine::Ref<widgets::UIButton> m_btnDisband, m_btnEnterRally, m_btnReinforce;
  engine::Ref<widgets::UILabel> m_labEnterRally, m_labReinforce;
  engine::Ref<widgets::UIProgressBar> m_processSlider;  // "ProgressCommon/ProcessSlider"
  engine::Ref<widgets::UIButton> m_btnSpeedUp;          // "ProgressCommon/SpeedUp_Btn"
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct PendingRow {
    float due = 0.0f;
    std::size_t member = 0;
  };
  void MakeRow(const world::RallyMemberInfo& member);
  void MakeDueRows();
  void ClearRows();
  void ShowReinforceLine(const world::ReinforceArmyInfo& info);
  world::RallyMemberInfo* Member(int64_t uid, int64_t marchId);

  std::vector<PendingRow> m_pending;  // rows of this fill still waiting for their delay
  float m_fillClock = 0.0f;
  float m_tick = 0.0f;
  uint64_t m_fill = 0;  // counts the fills: an answer for an earlier team is dropped
  engine::Subscription m_rallySub, m_marchSub;
};
