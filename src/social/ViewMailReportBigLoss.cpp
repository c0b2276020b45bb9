/*
 * Fills a mail window with the outcome of one fight and the losses of the player's own side. Init
 * puts the mail and the report into state kept outside the window object, so it has to run before
 * the window is shown: OnEnable calls RefreshUI, which reads that state back and writes it to the
 * labels that Awake looked up.
 */
#include "social/ViewMailReportBigLoss.h"

#include <string>

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "social/MailReportTexts.h"
#include "social/MailWidgets.h"

namespace {
struct BigLossState {
  std::optional<fight::FightReport> report;
};
}  // namespace

std::optional<fight::FightReport>& ViewMailReportBigLoss::m_fightReport() {
  return ClientState<BigLossState>().report;
}

void ViewMailReportBigLoss::Init(const MailCell& mail, const fight::FightReport& report) {
  m_mailCell() = CopyOf(mail);
  m_fightReport() = report;
}

void ViewMailReportBigLoss::ShowViewBattleReport() {
  ShowWindow<ViewMailReportBigLoss>(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportBigLoss);
}

void ViewMailReportBigLoss::CloseViewBattleReport() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportBigLoss);
}

fight::FightResult ViewMailReportBigLoss::ResetResult(const fight::FightReport& report) {
  return mailreport::OwnResult(report);
}

void ViewMailReportBigLoss::Awake() {
  ViewMailDetailBase::Awake();
  const engine::Transform* root = &transform();
  m_resultLabel = mailui::LabelAt(root, "MailScroll/BG/Lab_Result");
  compareClass.m_mightLabel = mailui::LabelAt(root, "MailScroll/Lab_Might");
  compareClass.m_soliderLabel = mailui::LabelAt(root, "MailScroll/Lab_All_Solider/Label");
  compareClass.m_injuredLabel = mailui::LabelAt(root, "MailScroll/Lab_Injured/Label");
  compareClass.m_deathLabel = mailui::LabelAt(root, "MailScroll/Lab_Death/Label");
}

bool ViewMailReportBigLoss::RefreshUI() {
  ViewMailDetailBase::RefreshUI();
  // Both values come from Init. When either is absent, the labels below are left untouched and the
  // caller gets false.
  if (!m_mailCell()) {
    engine::Debug::LogError("MailCell is null");
    return false;
  }
  const auto& report = m_fightReport();
  if (!report) {
    engine::Debug::LogError("FightReport is null");
    return false;
  }
  mailui::SetText(m_resultLabel, mailreport::ResultTitle(ResetResult(*report)));
  const fight::FightMember* own = mailreport::OwnSide(*report);
  // A report in which the player has no side still counts as shown: the result title is already
  // set, the four loss labels keep their earlier text and the return value is true.
  if (!own) return true;
  mailui::SetText(compareClass.m_mightLabel,
                  mailreport::LostMightText(mailreport::LostMight(*report, *own, true)));
  mailui::SetText(compareClass.m_soliderLabel, std::to_string(own->stat().soldiers()));
  mailui::SetText(compareClass.m_injuredLabel, std::to_string(own->stat().wounded()));
  mailui::SetText(compareClass.m_deathLabel, std::to_string(own->stat().dead()));
  return true;
}
