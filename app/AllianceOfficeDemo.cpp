/*
 * Plays through an alliance member's office work and ends by leaving the alliance. One coroutine
 * presses buttons or calls the menu's callbacks, then waits for the role data or the open window
 * to show the server's answer. The functions menu opened at the start is used up to the end, for
 * the slogan, the badge, the public page and the leave button. Leaving has to stay last, because
 * everything before it needs the alliance info.
 */
#include "AllianceOfficeDemo.h"

#include <array>
#include <memory>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAlianceDiplomatic.h"
#include "alliance/QyrAlianceFunction.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAliancePublic.h"
#include "alliance/ViewEmbassy.h"
#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputStr.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

using M = UIMANAGE_MUTEX;

// Returns a reference to the role's own pointer, so each call sees the current state. An empty
// pointer means no alliance, and it can change during a wait, which is why the conditions test it
// again before reading through it.
const std::shared_ptr<alliance::AllianceInfo>& Own() {
  return GlobalData::RoleData()->my_AllianceUserInfo;
}

// Counts messages as children of the grid. A board without a grid also gives 0, so it looks the
// same as an empty one.
int BoardSize(const QyrAlianceDiplomatic& board) {
  return board.m_gridTr ? board.m_gridTr->childCount() : 0;
}

class AllianceOfficeDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Office, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Office);
    if (!Own()) {
      PrintLine("office: not in an alliance");
      co_return;
    }
    // The functions menu on the panel of the player's rank.
    const auto menu = QyrAlianceFunction::ShowFunctions(Own()->rank());
    if (!menu) co_return;
    // Ends as the number, counted from 1, of the last active panel, or 0 when none is. With only
    // Panels[3] active it becomes 4.
    int shown = 0;
    for (int i = 0; i < 5; ++i)
      if (menu->Panels[static_cast<size_t>(i)] && menu->Panels[static_cast<size_t>(i)]->activeSelf())
        shown = i + 1;
    PrintLine("functions menu: rank " + std::to_string(Own()->rank()) + " panel " + std::to_string(shown));

    // A new slogan (the name dialog's result) and a new badge (the picker's code).
    menu->InputNameCallBack("Hold the gate");
    co_await Within(5.0f, [] { return Own() && Own()->slogan() == "Hold the gate"; });
    PrintLine("slogan (command 320): " + (Own() ? Own()->slogan() : std::string("?")));
    menu->OnBgChangeCallBack(QyrAlianceIcon::BadgeCode(2, 3, 15));
    // Only the totem is compared, so the wait ends once 15 is stored. The base and colour are
    // printed but not waited for.
    co_await Within(5.0f, [] { return Own() && Own()->basic().logototem() == 15; });
    if (!Own()) co_return;
    // The reference points into the current alliance info. It is used up before the next co_await,
    // so the info cannot be replaced by a later frame while it is in use.
    const alliance::AllianceBasicInfo& badge = Own()->basic();
    // Base and colour share one number with the colour in the last digit: base 2 and colour 3 give
    // 23.
    PrintLine("badge (command 347): " +
              QyrAlianceIcon::GetNameByType(2, badge.logobase() * 10 + badge.logocolor()) + " with " +
              QyrAlianceIcon::GetNameByType(1, badge.logototem()));

    // The public page and its message board, with a post.
    menu->m_Public_Btn->onClick.Invoke();
    // The page can be shown before its data has arrived, so both are required. It is looked up
    // again afterwards because the condition's own reference ends with each check.
    co_await Within(5.0f, [] {
      const auto page = ShownWindow<QyrAliancePublic>(M::UIMANAGE_QyrAliancePublic);
      return page && page->m_aliancedata;
    });
    const auto page = ShownWindow<QyrAliancePublic>(M::UIMANAGE_QyrAliancePublic);
    if (!page || !page->m_aliancedata) co_return;
    PrintLine("public page (command 344): " + PrintedLabelText(page->Aliance_Name_Suoxie) + " | " +
              PrintedLabelText(page->Label_GunDun) + " | " + PrintedLabelText(page->Aliance_mamber) +
              " | join button " +
              (page->ApplyBtn && page->ApplyBtn->gameObject().activeSelf() ? "shown" : "hidden"));
    page->Outliuyan->onClick.Invoke();
    co_await engine::WaitForNextFrame{};
    const auto board = ShownWindow<QyrAlianceDiplomatic>(M::UIMANAGE_QyrAlianceDiplomatic);
    if (!board) co_return;
    // An empty board uses up the full five seconds and then goes on with 0 messages.
    co_await Within(5.0f, [&] { return BoardSize(*board) > 0; });
    const int before = BoardSize(*board);
    PrintLine("message board (command 351): " + std::to_string(before) + " message(s)");
    board->m_InPut->onClick.Invoke();
    // Without the dialog, the else branch prints the board's input label in place of a posting
    // result.
    if (const auto input = ShownWindow<ViewInputStr>(M::UIMANAGE_ViewInPut)) {
      input->_input->SetValue("Greetings from the gate");
      input->_btnSure->onClick.Invoke();
      co_await Within(5.0f, [&] { return BoardSize(*board) > before; });
      // The last child is taken as the newest message. The size test keeps the index from becoming
      // -1 on an empty board.
      const auto last = BoardSize(*board) > 0 ? board->m_gridTr->GetChild(BoardSize(*board) - 1)
                                                    ->gameObject()
                                                    .GetComponent<QyrAlianceDiplomaticCell>()
                                              : engine::Ref<QyrAlianceDiplomaticCell>();
      PrintLine(
          "posted (command 352): " + std::to_string(BoardSize(*board)) + " message(s), the last " +
          (last ? PrintedLabelText(last->Lab_AlianceNickName) + ": " + PrintedLabelText(last->Lab_AlianceMain)
                : std::string("?")));
    } else {
      PrintLine("message board: " + PrintedLabelText(board->m_LabInPut));
    }
    // Closed in the reverse of the order they were opened, the board before the page it was opened
    // from.
    board->Close();
    page->Close();

    // The embassy's reinforcements (the demo city has no embassy building, so the window opens
    // without one and shows the server's figures).
    if (const auto& registry = UINodeManager::Instance()) {
      // The building slot is shared by the building windows, so it is cleared before opening.
      // Otherwise the embassy could pick up a building left there by an earlier window.
      ViewBuildBase::m_cBuilding() = nullptr;
      const auto embassy =
          registry->ShowUINodes<ViewEmbassy>(M::UIMANAGE_ViewEmbassy, alliancewindows::CenterAnchor(), 5.0f);
      if (embassy) {
        // Having no reinforcements is a valid result: the wait then runs out and 0 rows are
        // printed.
        co_await Within(5.0f, [&] { return embassy->m_grid && embassy->m_grid->childCount() > 0; });
        PrintLine(
            "embassy (command 339): " + std::to_string(embassy->m_grid ? embassy->m_grid->childCount() : 0) +
            " row(s) | " + PrintedLabelText(embassy->m_labReinforce));
        embassy->CloseView();
      }
    }

    // Leaving: two questions, then command 306; the notice follows the server's agreement.
    const std::array leaves{menu->m_OutAliance_Btn, menu->m_OutAliance_Btn2, menu->m_OutAliance_Btn3,
                            menu->m_OutAliance_Btn4};
    const int rank = Own()->rank();
    // Ranks 1 to 4 map to indices 0 to 3, so rank 4 takes leaves[3]. Any other rank gives an empty
    // reference and never reaches the array.
    const auto leave =
        rank >= 1 && rank <= 4 ? leaves[static_cast<size_t>(rank - 1)] : engine::Ref<widgets::UIButton>();
    if (!leave) {
      PrintLine("leave: the leader's panel has no leave button");
      co_return;
    }
    leave->onClick.Invoke();
    // Both questions appear in the same SureOption window, so a frame passes before each answer to
    // let the next one come up. A question that is not shown is skipped.
    for (int question = 0; question < 2; ++question) {
      co_await engine::WaitForNextFrame{};
      if (const auto dialog = ShownWindow<ViewSureOption>(M::SureOption)) dialog->SureOnClick();
    }
    // Success is judged by the alliance info being gone from the role data, not by the dialogs
    // having been answered.
    co_await Within(5.0f, [] { return !Own(); });
    PrintLine(Own() ? "leave: still in the alliance" : "left (command 306): no alliance");
    co_await engine::WaitForNextFrame{};
    // The notice uses the SureOption window as well. Confirming it keeps it from staying open
    // after the step.
    if (const auto notice = ShownWindow<ViewSureOption>(M::SureOption)) notice->SureOnClick();
  }
};

}  // namespace

void PlayAllianceOfficeDemo() {
  auto demo = engine::GameObject::Create("AllianceOfficeDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<AllianceOfficeDemo>();
}

// Registers the office step in the same form as the other steps: an id and the function to start
// it.
const ChainedStep kChained{EmDemoStep::Office, PlayAllianceOfficeDemo};

}  // namespace app
