// The heavy-loss battle report (117): the result and the losses of the player's side only.
#pragma once

#include <optional>

#include "net/proto/fight.pb.h"
#include "social/ViewMailDetailBase.h"

class ViewMailReportBigLoss : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailReportBigLoss() = default;
  ViewMailReportBigLoss(const ViewMailReportBigLoss& other) : ViewMailDetailBase(other) {}

  // The losses of the player's side.
  struct CompareClass {
    engine::Ref<widgets::UILabel> m_mightLabel, m_lostLabel, m_armyLabel, m_soliderLabel, m_injuredLabel,
        m_deathLabel;
  };

  static std::optional<fight::FightReport>& m_fightReport();  // the report shown

  static void Init(const MailCell& mail, const fight::FightReport& report);
  static void ShowViewBattleReport();
  static void CloseViewBattleReport();
  // The result from the player's point of view.
  static fight::FightResult ResetResult(const fight::FightReport& report);
  void DelReportOnClick() { DelOnClick(); }

  engine::Ref<widgets::UILabel> m_resultLabel;
  CompareClass compareClass;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
