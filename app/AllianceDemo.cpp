/*
 * Sends a world chat line, enters an alliance and edits its notice, printing the outcome of each.
 * One coroutine drives the controllers and the buttons' click events directly, and watches the
 * chat list and the player's role data for the server's answers. Chat comes first and does not
 * stop the rest if no delivery arrives. The later parts need the alliance info in the role data,
 * then the main window, then the input dialog, and the run ends at the first one missing.
 */
#include "AllianceDemo.h"

#include <cstdio>
#include <string>

#include "CampaignDemo.h"
#include "DemoSteps.h"
#include "DemoWindows.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/ViewLeague.h"
#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "ui/HudText.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputStr.h"

namespace app {
namespace {

// Formats the newest line as name (id): message. The empty check comes first because back() must
// not be called on an empty container.
std::string LastLine(const QyrChatController::ChatLines& lines) {
  if (lines.empty()) return "none";
  return lines.back().Name + " (" + lines.back().ID + "): " + lines.back().Message;
}

std::string LastToast() {
  const auto& ui = UIManager::Instance();
  // Besides a missing manager or panel, this catches a panel with no toasts, for which the index
  // below would be -1.
  if (!ui || !ui->m_hudTextPanel || ui->m_hudTextPanel->childCount() == 0) return "none";
  const auto text = ui->m_hudTextPanel->GetChild(ui->m_hudTextPanel->childCount() - 1)
                        ->gameObject()
                        .GetComponent<HudText>();
  return text && text->LabText() ? text->LabText()->text() : std::string("none");
}

class AllianceDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Alliance, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Alliance);
    const auto chat = QyrChatController::Instance();
    if (!chat) {
      PrintLine("chat: no chat controller");
      co_return;
    }
    // A world line goes out through the plug-in and comes back as a delivery.
    const std::size_t before = chat->All_World_ChatData.size();
    // The count was taken before sending, so a delivery shows up as growth however early it
    // arrives. With 3 lines before, the wait ends at 4, or after three seconds, and the line below
    // is printed either way.
    chat->QyrSendChatMessage("Hello, kingdom!");
    co_await Within(3.0f, [&] { return chat->All_World_ChatData.size() > before; });
    PrintLine("world chat: " + std::to_string(chat->All_World_ChatData.size()) + " lines, the last " +
              LastLine(chat->All_World_ChatData));

    // Without an alliance the entry asks for the applications (315); the server accepts the
    // player and the leader promotes the newcomer.
    QyrAlianceController& controller = QyrAlianceController::Player();
    controller.OpenAlianceView();
    // The pointer is fetched again at each check because it is empty until the server accepts the
    // player. The wait also covers the promotion, since acceptance alone may still leave a lower
    // rank.
    co_await Within(5.0f, [] {
      const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
      return own && own->rank() == 4;
    });
    const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
    // Only a missing alliance stops the step. If the promotion is late, the run goes on and prints
    // the rank reached so far.
    if (!own) {
      PrintLine("alliance: not accepted in time");
      co_return;
    }
    PrintLine("alliance: accepted into [" + own->basic().tag() + "]" + own->basic().name() + " with " +
              std::to_string(controller.m_Apply_list.size()) + " application(s) listed; rank " +
              std::to_string(own->rank()) + ", toast \"" + LastToast() + "\"");

    // The same entry as before, but now an alliance is set, so it is expected to lead to the main
    // window.
    controller.OpenAlianceView();
    co_await engine::WaitForNextFrame{};
    const auto league = UINodeManager::Instance()->GetUINode<ViewLeague>(UIMANAGE_MUTEX::UIMANAGE_ViewLeague);
    // Both the window and its first panel are tested before the component is asked for, so one
    // check on info covers all three.
    const auto info = league && league->Panels[0] ? league->Panels[0]->GetComponent<InformationPanel>()
                                                  : engine::Ref<InformationPanel>();
    if (!info) {
      PrintLine("alliance main window: it did not open");
      co_return;
    }
    PrintLine("alliance main window: \"" + PrintedLabelText(league->titleLabel) + "\" | " +
              PrintedLabelText(info->nameLabel) + " | " + PrintedLabelText(info->mengzhuLabel) + " | " +
              PrintedLabelText(info->shiliLabel) + " | " + PrintedLabelText(info->membersLabel) +
              " | notice \"" + PrintedLabelText(info->leagueDesLabel) + "\" | slogan \"" +
              PrintedLabelText(info->QYR_biaoyu) + "\" | battle badge " +
              PrintedLabelText(league->BattleTipsLabel) + ", friends badge " +
              PrintedLabelText(league->FriendTipsLabel));

    // The notice edited through the input dialog (318).
    info->leagueDesLabel_btn->onClick.Invoke();
    // Looked up right after the click with no frame in between, so the button's handler has to
    // open the dialog within the call.
    const auto input = UINodeManager::Instance()->GetUINode<ViewInputStr>(UIMANAGE_MUTEX::UIMANAGE_ViewInPut);
    if (!input || !input->_input || !input->_btnSure) {
      PrintLine("notice: no input dialog");
      co_return;
    }
    // The text must be in the field before the sure button fires, as that click is what submits
    // it.
    input->_input->SetValue("Rally at dawn");
    input->_btnSure->onClick.Invoke();
    // The wait watches the role data, through the reference own, while the line below prints the
    // label. After a timeout it therefore prints whatever the label still shows.
    co_await Within(5.0f, [&] { return own->notice() == "Rally at dawn"; });
    PrintLine("notice: \"" + PrintedLabelText(info->leagueDesLabel) + "\" (command 318)");
  }
};

}  // namespace

void PlayAllianceDemo() {
  auto demo = engine::GameObject::Create("AllianceDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<AllianceDemo>();
}

// Pairs the alliance step's id with its starter. The function is passed, not called, here.
const ChainedStep kChained{EmDemoStep::Alliance, PlayAllianceDemo};

}  // namespace app
