#include "MailDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "alliance/AllianceScreens.h"
#include "core/MainGame.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIInput.h"
#include "social/CMailManage.h"
#include "social/ViewMail.h"
#include "social/ViewWriteMail.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIManager.h"

namespace app {
namespace {

constexpr const char* kTabNames[] = {"system", "reports", "mail", "favourites"};

// The listed entries of the open tab, "title / subtitle" each.
std::string Entries(const ViewMail& box) {
  std::string out;
  for (const MailCell* cell : box.mailCellList)
    out += (out.empty() ? "" : "; ") + cell->MainTitle() + " / " + cell->SubTitle();
  return out.empty() ? "none" : out;
}

std::string Badges() {
  std::string out;
  for (int tab = 1; tab <= 4; ++tab)
    out += std::string(tab == 1 ? "" : ", ") + kTabNames[tab - 1] + " " +
           std::to_string(ViewMail::UnReadCount(static_cast<MailCategory>(tab)));
  return out;
}

// The count the HUD's mail button and red dot show: the sum of the four tabs' badges.
std::string HudCount() {
  return "HUD unread count " + std::to_string(NotifyFeeds::Current().UnreadMailTotal());
}

class MailDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Mail, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Mail);
    // The step starts in the home city, whichever scene the last step ended in.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return static_cast<bool>(MainGame::Instance()); });
    }
    // The HUD asked for the mail list when its menu appeared; a fresh list is asked here too.
    bool listed = false;
    CMailManage::SendMailInfo([&listed] { listed = true; });
    co_await Within(5.0f, [&] { return listed; });
    co_await engine::WaitForNextFrame{};
    PrintLine("mail: " + std::to_string(CMailManage::MailCount()) + " mails stored; " + HudCount());

    OptionMenuActions::Current().ShowMailView();
    engine::Ref<ViewMail> box;
    co_await Within(5.0f, [&] {
      box = ShownWindow<ViewMail>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMail);
      return static_cast<bool>(box);
    });
    if (!box) {
      PrintLine("mail box: did not open");
      co_return;
    }
    PrintLine("mail box: unread badges " + Badges());
    for (int tab = 1; tab <= 4; ++tab) {
      box->SelectTab(static_cast<MailCategory>(tab));
      PrintLine(std::string("mail box tab ") + kTabNames[tab - 1] + ": " + Entries(*box));
    }

    // An alliance mail, written in the editor the alliance window opens; the server delivers it
    // back to the player's box at once (push 10005).
    const int before = CMailManage::MailCount();
    AllianceScreens::Current().ShowAllianceMail();
    engine::Ref<ViewWriteMail> writer;
    co_await Within(3.0f, [&] {
      writer = ShownWindow<ViewWriteMail>(UIMANAGE_MUTEX::UIMANAGE_ViewWriteMail);
      return static_cast<bool>(writer);
    });
    if (!writer || !writer->m_inputTitle || !writer->m_inputContent) {
      PrintLine("write mail: the editor did not open");
      co_return;
    }
    widgets::TouchDriver::Type(*writer->m_inputTitle, "Supplies at dawn");
    widgets::TouchDriver::Type(*writer->m_inputContent, "Bring the wagons to the north gate.");
    PrintLine("write mail: to \"" + writer->m_inputName->value() + "\", subject \"" +
              writer->m_inputTitle->value() + "\"; sent (command 135)");
    writer->SendOnClick();
    co_await Within(5.0f, [&] { return CMailManage::MailCount() > before; });
    co_await engine::WaitForNextFrame{};
    const auto all = CMailManage::GetAllMail();
    if (CMailManage::MailCount() == before || all.empty()) {
      PrintLine("mail push: nothing arrived");
      co_return;
    }
    const MailCell& arrived = *all.front();
    PrintLine("mail push: arrived from " + arrived.MainTitle() + ", subject \"" + arrived.SubTitle() +
              "\", \"" + arrived.MailContent() + "\"");
    box->SelectTab(MailCategory::Mail);
    PrintLine("mail box tab mail: " + Entries(*box));
    ViewMail::CloseUpgradeView();
    co_await engine::WaitForNextFrame{};
    PrintLine("mail box closed: " + HudCount());
  }
};

}  // namespace

void PlayMailDemo() {
  auto demo = engine::GameObject::Create("MailDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<MailDemo>();
}

const ChainedStep kChained{EmDemoStep::Mail, PlayMailDemo};

}  // namespace app
