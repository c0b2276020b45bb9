/*
 * Opens a stored notice and a battle report in their windows and prints the text their labels
 * show. Run first makes sure the home city is up and the mail list has been asked for, since both
 * mails are picked from CMailManage's store. A missing notice is passed over, while a missing
 * report ends the step. Panel turns one side of the battle into a line of text.
 */
#include "MailReportDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/MainGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UILabel.h"
#include "social/CMailManage.h"
#include "social/MailReportShow.h"
#include "social/ViewMailNotice.h"
#include "social/ViewMailReport.h"
#include "social/ViewMailReportBigLoss.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// Mail types as GetAllMailType takes them: mails of the first open in ViewMailNotice, those of the
// second go to MailReportShow.
constexpr int kNotice = 101;
constexpr int kBattleReport = 202;

// The wall and trap part is added only while the side's wall object exists and is active;
// otherwise the line ends with the survivors.
std::string Panel(const ViewMailReport::CompareClass& side) {
  std::string line = LabelText(side.m_attackCamp) + " " + LabelText(side.m_nameLabel) + " at " +
                     LabelText(side.m_coordinatLabel) + ": " + LabelText(side.m_mightLabel) + ", soldiers " +
                     LabelText(side.m_soliderLabel) + ", wounded " + LabelText(side.m_injuredLabel) +
                     ", dead " + LabelText(side.m_deathLabel) + ", survived " +
                     LabelText(side.m_survialLabel);
  if (side.m_defenseWall && side.m_defenseWall->gameObject().activeSelf())
    line += "; wall " + LabelText(side.m_durability) + " less " + LabelText(side.m_wallDestroy) + ", traps " +
            LabelText(side.m_trapLabel);
  return line;
}

class MailReportDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::MailReports, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::MailReports);
    // The scene is changed only when another one is showing, and the wait lasts until the city's
    // MainGame exists or ten seconds have passed.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    // The mail list as the box asks for it.
    bool listed = false;
    CMailManage::SendMailInfo([&listed] { listed = true; });
    co_await Within(5.0f, [&listed] { return listed; });
    // Both lists are filtered from the store after the wait. If the answer was late, they hold
    // whatever the store has by then.
    const auto notices = CMailManage::GetAllMailType(kNotice);
    const auto reports = CMailManage::GetAllMailType(kBattleReport);
    PrintLine("mail list (command 131): " + std::to_string(CMailManage::GetAllMail().size()) + " mail(s), " +
              std::to_string(notices.size()) + " notice(s), " + std::to_string(reports.size()) +
              " battle report(s)");
    if (!notices.empty()) {
      ViewMailNotice::ShowViewNoticeMail(*notices.front());
      engine::Ref<ViewMailNotice> notice;
      // The condition assigns the window it finds, so the reference is already set when the wait
      // succeeds and stays empty when it times out.
      co_await Within(2.0f, [&] {
        return static_cast<bool>(notice =
                                     ShownWindow<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail));
      });
      if (notice) {
        PrintLine("notice: \"" + LabelText(notice->m_TitleLabel) + "\" / \"" + LabelText(notice->m_subLabel) +
                  "\": \"" + LabelText(notice->m_contentLabel) + "\"");
        // Closed before the report opens, so the two windows do not overlap.
        notice->Close();
      }
    }
    if (reports.empty()) co_return;
    MailReportShow::Show(*reports.front());
    engine::Ref<ViewMailReport> report;
    // Given longer than the notice's two seconds, because the report has to come from the server
    // before its window can show.
    co_await Within(5.0f, [&] {
      return static_cast<bool>(
          report = ShownWindow<ViewMailReport>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleReport));
    });
    if (!report) {
      PrintLine("battle report: no report in time");
      co_return;
    }
    // Reward labels joined by single spaces; a report without rewards leaves the text empty.
    std::string rewards;
    for (const auto& cell : report->rewardList)
      rewards += (rewards.empty() ? "" : " ") + LabelText(cell.m_rewardLabel);
    PrintLine("battle report " + std::to_string(reports.front()->GetMail().reportid()) +
              " (command 200): \"" + LabelText(report->m_resultLabel) + "\", rewards " + rewards + ", " +
              LabelText(report->m_expLabel) + ", " + std::to_string(report->m_heroItemList.size()) +
              " hero cell(s)");
    // One indented line for each side in the report's list, printed while the window is still open
    // because the texts are read from its labels.
    for (const auto& side : report->compareList) PrintLine("  " + Panel(side));
    report->Close();
  }
};

}  // namespace

// The holder outlives the change to the city scene that Run may make, which would otherwise end
// the coroutine with it.
void PlayMailReportDemo() {
  auto holder = engine::GameObject::Create("MailReportDemo");
  engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<MailReportDemo>();
}

const ChainedStep kChained{EmDemoStep::MailReports, PlayMailReportDemo};

}  // namespace app
