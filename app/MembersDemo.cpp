/*
 * Plays a scripted tour of the alliance windows in one coroutine: member list, rank change, help
 * requests, gift chests. It presses the windows' own button handlers, waits a bounded time for the
 * effect to show in the client's data, and prints what the windows then hold. Cells, Groups and
 * HelpRows read the windows afresh at each call, so the same helper serves as a wait condition and
 * as the printed result. The stages run in a fixed order, and a window that later lines depend on
 * ends the step with a printed line if it is missing.
 */
#include "MembersDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceGift.h"
#include "alliance/QyrAlianceHelp.h"
#include "alliance/QyrAlianceMembers.h"
#include "alliance/QyrAllianceMemberControl.h"
#include "alliance/ViewLeague.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace app {
namespace {

using Cell = QyrAlianceMembersCell;

// Collects the list's rows in grid order, titles and members alike. The cell component sits on the
// first child of a grid holder, not on the holder. The pointers are borrowed from the scene, so
// call this again after a wait instead of keeping them.
std::vector<Cell*> Cells(const QyrAlianceMembers& list) {
  std::vector<Cell*> out;
  if (!list.m_gridTr) return out;
  const engine::Transform& grid = list.m_gridTr->transform();
  for (int i = 0; i < grid.childCount(); ++i) {
    const auto holder = grid.GetChild(i);
    // The child count has to be tested before GetChild(0). Inactive holders are passed over so
    // that hidden rows don't show up as members.
    if (!holder->gameObject().activeSelf() || holder->childCount() == 0) continue;
    if (auto cell = holder->GetChild(0)->gameObject().GetComponent<Cell>()) out.push_back(cell.Get());
  }
  return out;
}

// Turns the flat row sequence into one line: a title cell opens a group and the member cells after
// it add their names. A title of rank 3 with 2 members, followed by members A and B, gives "rank 3
// (2): A B"; a further title is set off with " | ". Run searches this text for "rank 3 (2)", so a
// change of format has to be made there too.
std::string Groups(const QyrAlianceMembers& list) {
  std::string out;
  for (const Cell* cell : Cells(list)) {
    if (cell->m_IsTitle) {
      out += std::string(out.empty() ? "" : " | ") + "rank " + std::to_string(cell->m_Member_leve) + " (" +
             std::to_string(cell->m_Members_number) + "):";
    } else {
      out += " " + cell->Lab_Members_name->printedText();
    }
  }
  return out;
}

// Counts the active rows. The grid is tested in the loop condition, so a window without a grid
// counts as 0 rows.
int HelpRows(const QyrAlianceHelp& help) {
  int rows = 0;
  for (int i = 0; help.m_gridTr && i < help.m_gridTr->childCount(); ++i)
    if (help.m_gridTr->GetChild(i)->gameObject().activeSelf()) ++rows;
  return rows;
}

class MembersDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Members, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Members);
    // The step starts in the home city, whichever scene the last step ended in.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      // The wait is bounded, and the member list below has its own wait and check, so a slow scene
      // switch is reported there.
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
    if (!own) {
      PrintLine("member list: the player has no alliance");
      co_return;
    }
    // The member list of the own alliance, grouped by rank.
    const auto list = QyrAlianceMembers::ShowMembers(QyrAlianceMembers_ViewType::Manger, own->allianceid());
    // Shown once the home city's windows are up again.
    co_await Within(10.0f, [&] {
      return ShownWindow<QyrAlianceMembers>(UIMANAGE_MUTEX::UIMANAGE_QyrAlianceMember) &&
             !Cells(*list).empty();
    });
    // The wait above can also end by running out of time, so both the window and its rows are
    // tested again before they are used.
    if (!list || Cells(*list).empty()) {
      PrintLine("member list: no rows in time");
      co_return;
    }
    PrintLine("member list: " + Groups(*list));

    // Dirk (rank 2) made rank 3: the dialog's request (326) and its line in alliance chat.
    Cell* dirk = nullptr;
    // Title cells are ruled out before the member's name is read. With two rows of the same name
    // the last one is taken.
    for (Cell* cell : Cells(*list))
      if (!cell->m_IsTitle && cell->AlianceData.name() == "Dirk") dirk = cell;
    const auto chat = QyrChatController::Instance();
    if (!dirk || !chat) {
      PrintLine("rank change: no row for Dirk or no chat");
      co_return;
    }
    // The row's click, the actions window and the dialog follow one another without a wait, so
    // each window must already be shown when it is looked up. A missing actions window is not
    // reported at once; it is named in the dialog's failure line.
    dirk->OnBtnClick();
    const auto control =
        ShownWindow<QyrAllianceMemberControl>(UIMANAGE_MUTEX::UIMANAGE_QyrAllianceMemberControl);
    if (control) control->OnUpORDownBtnClick();
    const auto dialog = ShownWindow<QyrMemberLeveUpDown>(UIMANAGE_MUTEX::UIMANAGE_QyrMemberLeveUpDown);
    if (!dialog) {
      PrintLine("rank change: the dialog did not open (own rank " + std::to_string(own->rank()) +
                ", actions window " + (control ? "shown" : "not shown") + ")");
      co_return;
    }
    co_await engine::WaitForNextFrame{};  // the toggles start
    // The toggles are indexed from 0, so index 2 stands for rank 3.
    dialog->TOG_leve[2]->Set(true);
    // Counted before the click so that the new line shows as growth: with 4 lines now, the wait
    // ends at 5. The same test guards back() in the print below.
    const std::size_t lines = chat->All_Aliance_ChatData.size();
    dialog->OnChangeBtnClick();
    co_await Within(5.0f, [&] { return chat->All_Aliance_ChatData.size() > lines; });
    PrintLine("alliance chat: " + (chat->All_Aliance_ChatData.size() > lines
                                       ? chat->All_Aliance_ChatData.back().Message
                                       : std::string("no line")));
    // This text presumes one member of rank 3 before the change. With another number the wait
    // lasts its 3 seconds and the list is printed as it then stands.
    co_await Within(3.0f, [&] { return Groups(*list).find("rank 3 (2)") != std::string::npos; });
    PrintLine("member list again: " + Groups(*list));
    list->Close();

    // The help requests that arrived with the member list, then help all (308).
    const auto help = QyrAlianceHelp::ShowHelp();
    if (!help) {
      PrintLine("help: the window did not open");
      co_return;
    }
    PrintLine("help: " + std::to_string(HelpRows(*help)) + " request(s) of others, own building request " +
              (help->Create->gameObject().activeSelf() ? "shown" : "hidden"));
    help->OnBtn_HelpClick();
    co_await Within(5.0f, [&] { return HelpRows(*help) == 0; });
    PrintLine("help all: " + std::to_string(HelpRows(*help)) + " request(s) left, own building request " +
              (help->Create->gameObject().activeSelf() ? "shown" : "hidden"));
    help->Close();

    // The gift button of the information tab (335), then the first chest opened (336).
    if (const auto league = ViewLeague::ShowViewLeague()) {
      // Panels[0] is the information panel and may be null; the empty Ref gives both arms of the
      // conditional one type. If the league window or panel is missing nothing is pressed, and the
      // check after the next wait reports it.
      league->SetViewLeague(LeaguePanelType::Type_Information);
      if (const auto info = league->Panels[0] ? league->Panels[0]->GetComponent<InformationPanel>()
                                              : engine::Ref<InformationPanel>())
        info->giftLevBtn_click();
    }
    // Declared outside the condition because the lambda assigns it: the window found during the
    // wait is the one used afterwards.
    engine::Ref<QyrAlianceGift> gifts;
    co_await Within(5.0f,
                    [&] { return (gifts = QyrAlianceGift::Shown()) && !gifts->allianceGiftList.empty(); });
    if (!gifts) {
      PrintLine("gifts: the window did not open");
      co_return;
    }
    co_await engine::WaitForNextFrame{};
    // Copied before the chest is opened, since the label is read again afterwards for the "before
    // -> after" print.
    const std::string before = gifts->GetGiftNeedLabel->text();
    QyrAlianceGiftItem* first =
        gifts->grid->transform().GetChild(0)->gameObject().GetComponent<QyrAlianceGiftItem>().Get();
    if (first) first->OnGetBtnClick();
    // The press goes to the first row of the grid while the wait watches the first record of the
    // list, so the two must stand for the same chest.
    co_await Within(5.0f, [&] { return gifts->allianceGiftList.front().openflag() == 1; });
    PrintLine(
        "gifts: " + gifts->GiftPackLev->text() + ", " + std::to_string(gifts->allianceGiftList.size()) +
        " chests; the first opened: " + (first ? first->giftNumLabel1->printedText() : std::string("?")) +
        ", keys " + before + " -> " + gifts->GetGiftNeedLabel->text());
    gifts->Close();
    ViewLeague::CloseLeague();
  }
};

}  // namespace

// The object is marked to outlive scene loads before the component is added, because Run may
// switch to the home city while its coroutine is under way.
void PlayMembersDemo() {
  auto demo = engine::GameObject::Create("MembersDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<MembersDemo>();
}

// A const at namespace scope has internal linkage, which is why another step's file can define a
// kChained of its own.
const ChainedStep kChained{EmDemoStep::Members, PlayMembersDemo};

}  // namespace app
