// The chat step: the chat window opened over the world lines, another player's line naming a map
// point (the point in red), that line translated through the translation service, and its sender
// blocked from the line popup (command 802).
#include "ChatDemo.h"

#include <memory>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "platform/android/ChatStandIn.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "social/QyrChatController.h"
#include "social/QyrChatLittleView.h"
#include "social/QyrChatView.h"
#include "social/QyrChatViewCell.h"

namespace app {

namespace {

// The sender's player id. Chat lines and cells carry it as text, while the blacklist check takes
// the number.
constexpr int64_t kEve = 880007;

// The newest cell of another player's line in the chat window, or absent.
engine::Ref<QyrChatViewCell> EvesCell() {
  // Cells are scanned in m_cells order and the first match wins, so the result is the newest line
  // as long as the view keeps newer cells in front.
  auto view = ShownWindow<QyrChatView>(UIMANAGE_MUTEX::UIMANAGE_QyrChatView);
  if (!view) return {};
  for (const auto& cell : view->m_cells) {
    auto line = cell ? cell->GetComponent<QyrChatViewCell>() : nullptr;
    if (line && line->Cell_Data.ID == std::to_string(kEve)) return line;
  }
  return {};
}

// Puts a line into the world chat through the plug-in and then acts on its cell as a player would.
// Every action is followed by a wait for its visible effect, since the next one needs it.
class ChatDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Chat, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Chat);
    // The pointer form of dynamic_cast gives null when the current bridge is another class. The
    // step then ends, as it could not add the line it works on.
    auto* plugIn = dynamic_cast<android::ChatStandIn*>(&android::JavaBridge::Current());
    const auto chat = QyrChatController::Instance();
    if (!plugIn || !chat) {
      PrintLine("chat: no chat plug-in");
      co_return;
    }
    QyrChatView::ShowView();
    // A timeout is not reported here: EvesCell finds nothing without a shown window, so the check
    // after the next wait covers it.
    co_await Within(2.0f, [] {
      return static_cast<bool>(ShownWindow<QyrChatView>(UIMANAGE_MUTEX::UIMANAGE_QyrChatView));
    });
    android::ChatStandIn::Line line;
    line.senderId = std::to_string(kEve);
    line.name = "Eve";
    line.message = "Zombies at K:7 X:140 Y:360 Z:1, bring troops";
    line.allianceTag = "NW";
    line.allianceRank = 2;
    plugIn->AddWorldLine(line);
    engine::Ref<QyrChatViewCell> cell;
    // The condition stores what it finds in `cell`, so the last lookup is still at hand once the
    // wait is over.
    co_await Within(3.0f, [&] { return static_cast<bool>(cell = EvesCell()) && cell->Lab_MainChat; });
    if (!cell) {
      PrintLine("chat: Eve's line did not arrive");
      co_return;
    }
    PrintLine("chat window: " + std::to_string(chat->All_World_ChatData.size()) + " world lines; " +
              cell->Lab_PlayerName->text() + ": " + cell->Lab_MainChat->text());

    cell->OnClickTranslate();
    // The wait also ends if the cell goes away meanwhile, which is why both conditions are tested
    // again below.
    co_await Within(5.0f, [&] { return !cell || cell->m_Translated; });
    if (!cell || !cell->m_Translated) {
      PrintLine("chat: no translation came");
      co_return;
    }
    PrintLine("translated: " + cell->Lab_MainChat->text() + " (" + cell->Lab_Lanage->text() + ")");

    cell->OnClickHead();
    co_await engine::WaitForNextFrame{};
    auto popup = ShownWindow<QyrChatLittleView>(UIMANAGE_MUTEX::UIMANAGE_QyrChatLittleView);
    if (!popup) {
      PrintLine("chat: the line popup did not open");
      co_return;
    }
    popup->OnBlock();
    // Success is read from the controller's blacklist, not from the popup, and the line below
    // prints either outcome.
    co_await Within(5.0f, [&] { return chat->CheckUserInBlackList(kEve); });
    PrintLine(std::string("Eve ") + (chat->CheckUserInBlackList(kEve) ? "blocked" : "not blocked") +
              ": the popup's block button reads " +
              (popup->m_blockLabel ? popup->m_blockLabel->text() : "?"));
    QyrChatLittleView::CloseView();
    if (auto view = QyrChatView::FindOpen()) view->Close();
  }
};

}  // namespace

void PlayChatDemo() {
  auto demo = engine::GameObject::Create("ChatDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<ChatDemo>();
}

const ChainedStep kChained{EmDemoStep::Chat, PlayChatDemo};

}  // namespace app
