/*
 * Drives the alliance windows through their own buttons and prints what the labels show after the
 * waits. Run is one coroutine that goes from leaving to applying, withdrawing and joining, and a
 * stage that lacks what it needs ends the step there. The order matters: the search is reached
 * only without an alliance, and the application must exist before it can be withdrawn. Own tells
 * the present membership, while Rows, Listed and FirstOfJoinType read the lists on screen.
 */
#include "JoinAllianceDemo.h"

#include <string>
#include <vector>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "alliance/AlianceJoiinView.h"
#include "alliance/ApplyAliance.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceViewCell.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

using M = UIMANAGE_MUTEX;

// Returns a reference to the shared pointer in the role data, so a later call sees a membership
// that began or ended meanwhile. Null means no alliance.
const std::shared_ptr<alliance::AllianceInfo>& Own() {
  return GlobalData::RoleData()->my_AllianceUserInfo;
}

// Gathers the active cells in child order. Children without the cell component and inactive ones
// are skipped, and a null grid gives an empty list, so callers can use this as a wait condition
// before the list is filled.
std::vector<engine::Ref<QyrAlianceViewCell>> Rows(const engine::Ref<engine::Transform>& grid) {
  std::vector<engine::Ref<QyrAlianceViewCell>> rows;
  for (int i = 0; grid && i < grid->childCount(); ++i)
    if (const auto row = grid->GetChild(i)->gameObject().GetComponent<QyrAlianceViewCell>();
        row && row->gameObject().activeSelf())
      rows.push_back(row);
  return rows;
}

// "name (members, action)" of each row.
std::string Listed(const std::vector<engine::Ref<QyrAlianceViewCell>>& rows) {
  std::string text;
  for (const auto& row : rows)
    text += (text.empty() ? "" : "; ") + PrintedLabelText(row->Lab_AlianceName) + " " +
            PrintedLabelText(row->Label_PeopleNumber) + " " + PrintedLabelText(row->m_Btn_lable);
  return text.empty() ? "none" : text;
}

// The first row of the join type that offers an action.
engine::Ref<QyrAlianceViewCell> FirstOfJoinType(const std::vector<engine::Ref<QyrAlianceViewCell>>& rows,
                                                int joinType) {
  // An empty reference comes back when no row matches, so callers test it before use. Run passes 1
  // for the alliance it applies to and 0 for the one it joins at once.
  for (const auto& row : rows)
    if (row->AlianceData.jointype() == joinType) return row;
  return {};
}

class JoinAllianceDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::JoinAlliance, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::JoinAlliance);
    // The player leaves the alliance of step 18 (command 306); the server's push ends the
    // membership.
    if (const auto& own = Own()) {
      // The id goes into the request before the wait, because own refers to the live pointer that
      // the wait expects to become null.
      alliance::AllianceReq leave;
      leave.set_allianceid(own->allianceid());
      Global::SendData(leave, Network::TCPGameServerCmds::QYR_LEAVE_ALLIANCE);
      co_await Within(5.0f, [] { return !Own(); });
      // The confirm button is pressed only if this window is up by now; without one the step
      // simply goes on.
      if (const auto notice = ShownWindow<ViewSureOption>(M::SureOption)) notice->SureOnClick();
    }
    // The wait also ends when its time runs out, so the membership is tested again.
    if (Own()) {
      PrintLine("join: still in an alliance");
      co_return;
    }
    PrintLine("join: left the alliance");

    // The entry: no applications, so the welcome popup; its join button opens the search.
    QyrAlianceController::Player().OpenAlianceView();
    co_await Within(5.0f, [] {
      return ShownWindow<WelcomeAliancejoinView>(M::UIMANAGE_Welcome_AliancejoinView) != nullptr;
    });
    const auto welcome = ShownWindow<WelcomeAliancejoinView>(M::UIMANAGE_Welcome_AliancejoinView);
    if (!welcome) {
      PrintLine("join: no welcome popup");
      co_return;
    }
    welcome->m_JoinAliance_Btn->onClick.Invoke();
    // Read straight after the click with no wait, so the click has to open the window before it
    // returns. Panel 0 holds the search and panel 2, used further down, the applications.
    const auto view = ShownWindow<ViewJoinOrCreatAllianc>(M::UIMANAGE_AlianceJoiinCreatView);
    const auto search =
        view ? view->Panels[0]->GetComponent<AlianceJoiinView>() : engine::Ref<AlianceJoiinView>();
    if (!search) {
      PrintLine("join: no search tab");
      co_return;
    }
    // The rows come with the answer to the search. If none arrive in five seconds, the line prints
    // "none" and the lookup after it ends the step.
    co_await Within(5.0f, [&] { return !Rows(search->m_gridTr).empty(); });
    auto rows = Rows(search->m_gridTr);
    PrintLine("search (command 322): " + Listed(rows));

    // An application to an alliance that approves its members (312).
    const auto approving = FirstOfJoinType(rows, 1);
    if (!approving) co_return;
    // Copied out of the row so that the wait can compare a plain number, captured by value, with
    // the player's list of applications.
    const int appliedId = approving->AlianceData.allianceid();
    approving->m_ApplyAliance_btn->onClick.Invoke();
    co_await Within(
        5.0f, [appliedId] { return QyrAlianceController::Player().GetApplyById(appliedId) != nullptr; });
    PrintLine("applied (command 312): " + PrintedLabelText(approving->Lab_AlianceName) + " now shows " +
              PrintedLabelText(approving->m_Btn_lable));

    // The applications tab lists it (315); withdrawn after the question (313), the tab reloads.
    view->Type_Apply_Click();
    const auto applications = view->Panels[2]->GetComponent<ApplyAliance>();
    co_await Within(5.0f, [&] { return !Rows(applications->m_gridTr).empty(); });
    const auto applied = Rows(applications->m_gridTr);
    PrintLine("applications (command 315): " + Listed(applied));
    if (applied.empty()) co_return;
    // The row's button only raises the question; confirming it is what withdraws the application.
    applied[0]->m_ApplyAliance_btn->onClick.Invoke();
    if (const auto question = ShownWindow<ViewSureOption>(M::SureOption)) question->SureOnClick();
    // The tab's label for an empty list serves as the sign that the withdrawal went through and
    // the list was redrawn.
    co_await Within(5.0f, [&] { return applications->Lab_Nothing->gameObject().activeSelf(); });
    PrintLine("withdrawn (command 313): " +
              std::to_string(QyrAlianceController::Player().m_Apply_list.size()) + " application(s) left");

    // Back on the search tab (a new search), a join at once (305).
    view->Type_JoingAliance_Click();
    co_await Within(5.0f, [&] { return !Rows(search->m_gridTr).empty(); });
    // Gathered afresh, since the cells read before belong to the earlier search.
    rows = Rows(search->m_gridTr);
    const auto open = FirstOfJoinType(rows, 0);
    if (!open) co_return;
    open->m_ApplyAliance_btn->onClick.Invoke();
    // Both conditions are needed: the lines below read the rank from the membership and the name
    // and member count from the league window's first panel.
    co_await Within(5.0f, [] { return Own() && ShownWindow<ViewLeague>(M::UIMANAGE_ViewLeague) != nullptr; });
    const auto league = ShownWindow<ViewLeague>(M::UIMANAGE_ViewLeague);
    const auto info = league && league->Panels[0] ? league->Panels[0]->GetComponent<InformationPanel>()
                                                  : engine::Ref<InformationPanel>();
    if (!Own() || !info) {
      PrintLine("join: not joined in time");
      co_return;
    }
    PrintLine("joined (command 305): " + PrintedLabelText(info->nameLabel) + " | " +
              PrintedLabelText(info->membersLabel) + " | rank " + std::to_string(Own()->rank()));
    // Closed here so that the league window does not stay open when the step ends.
    ViewLeague::CloseLeague();
  }
};

}  // namespace

// Only the object and its component are made here; the component's Start then runs the step.
void PlayJoinAllianceDemo() {
  auto demo = engine::GameObject::Create("JoinAllianceDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<JoinAllianceDemo>();
}

// Ties the step's id to the function that starts it.
const ChainedStep kChained{EmDemoStep::JoinAlliance, PlayJoinAllianceDemo};

}  // namespace app
