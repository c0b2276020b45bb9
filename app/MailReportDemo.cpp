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

constexpr int kNotice = 101;
constexpr int kBattleReport = 202;

std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : std::string("?");
}

std::string Panel(const ViewMailReport::CompareClass& side) {
  std::string line = Text(side.m_attackCamp) + " " + Text(side.m_nameLabel) + " at " +
                     Text(side.m_coordinatLabel) + ": " + Text(side.m_mightLabel) + ", soldiers " +
                     Text(side.m_soliderLabel) + ", wounded " + Text(side.m_injuredLabel) + ", dead " +
                     Text(side.m_deathLabel) + ", survived " + Text(side.m_survialLabel);
  if (side.m_defenseWall && side.m_defenseWall->gameObject().activeSelf())
    line += "; wall " + Text(side.m_durability) + " less " + Text(side.m_wallDestroy) + ", traps " +
            Text(side.m_trapLabel);
  return line;
}

class MailReportDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::MailReports, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::MailReports);
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    // The mail list as the box asks for it.
    bool listed = false;
    CMailManage::SendMailInfo([&listed] { listed = true; });
    co_await Within(5.0f, [&listed] { return listed; });
    const auto notices = CMailManage::GetAllMailType(kNotice);
    const auto reports = CMailManage::GetAllMailType(kBattleReport);
    PrintLine("mail list (command 131): " + std::to_string(CMailManage::GetAllMail().size()) + " mail(s), " +
              std::to_string(notices.size()) + " notice(s), " + std::to_string(reports.size()) +
              " battle report(s)");
    if (!notices.empty()) {
      ViewMailNotice::ShowViewNoticeMail(*notices.front());
      engine::Ref<ViewMailNotice> notice;
      co_await Within(2.0f, [&] {
        return static_cast<bool>(notice =
                                     ShownWindow<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail));
      });
      if (notice) {
        PrintLine("notice: \"" + Text(notice->m_TitleLabel) + "\" / \"" + Text(notice->m_subLabel) +
                  "\": \"" + Text(notice->m_contentLabel) + "\"");
        notice->Close();
      }
    }
    if (reports.empty()) co_return;
    MailReportShow::Show(*reports.front());
    engine::Ref<ViewMailReport> report;
    co_await Within(5.0f, [&] {
      return static_cast<bool>(
          report = ShownWindow<ViewMailReport>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleReport));
    });
    if (!report) {
      PrintLine("battle report: no report in time");
      co_return;
    }
    std::string rewards;
    for (const auto& cell : report->rewardList)
      rewards += (rewards.empty() ? "" : " ") + Text(cell.m_rewardLabel);
    PrintLine("battle report " + std::to_string(reports.front()->GetMail().reportid()) +
              " (command 200): \"" + Text(report->m_resultLabel) + "\", rewards " + rewards + ", " +
              Text(report->m_expLabel) + ", " + std::to_string(report->m_heroItemList.size()) +
              " hero cell(s)");
    for (const auto& side : report->compareList) PrintLine("  " + Panel(side));
    report->Close();
  }
};

}  // namespace

void PlayMailReportDemo() {
  auto holder = engine::GameObject::Create("MailReportDemo");
  engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<MailReportDemo>();
}

const ChainedStep kChained{EmDemoStep::MailReports, PlayMailReportDemo};

}  // namespace app
