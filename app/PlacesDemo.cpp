/*
 * Tours the map windows in one coroutine: the kingdom map with its coordinate display, a
 * bookmark's life from adding to deleting, the overview of kingdoms, and the war hall in the home
 * city. It drives them through their own handlers and prints labels and data after a wait, since
 * replies and label updates arrive in later frames. The small lookup functions fetch a window anew
 * at each call, which keeps the script from relying on one that a scene switch has removed. The
 * stages build on one another: the bookmark added first is the one edited, visited and deleted.
 */
#include "PlacesDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "march/ViewWarHall.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "world/LoadBigMapInfo.h"
#include "world/TileCal45.h"
#include "world/ViewScreenCenterPos.h"
#include "world/ViewWorldBookmark.h"
#include "world/WorldBuildingObj.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"

namespace app {
namespace {

// The kingdom pressed in the overview. It has to differ from the player's own for the last map
// print to tell the two apart.
constexpr int kOtherKingdom = 7;
// Longer than the one second between two writes of the coordinate label, so a print after this
// wait shows the new position.
constexpr float kLabelSeconds = 2.0f;
// The most game time a step waits for a server reply's effect before it prints what it has.
constexpr float kReplySeconds = 10.0f;

// Returns an empty Ref while the registry or the window is missing. An inactive window is returned
// as well, so Run tests activeSelf itself where it matters.
engine::Ref<ViewScreenCenterPos> Hud() {
  auto registry = UINodeManager::Instance();
  return registry ? registry->GetUINode<ViewScreenCenterPos>(UIMANAGE_MUTEX::UIMANAGE_ViewScreenCenterPos)
                  : engine::Ref<ViewScreenCenterPos>();
}

// Treats a hidden list as missing, unlike the other lookups here. Run relies on this when it
// prints "open" or "closed" and when it waits for the list to go.
engine::Ref<ViewWorldBookmark> List() {
  auto registry = UINodeManager::Instance();
  auto list = registry ? registry->GetUINode<ViewWorldBookmark>(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmark)
                       : engine::Ref<ViewWorldBookmark>();
  return list && list->gameObject().activeSelf() ? list : engine::Ref<ViewWorldBookmark>();
}

// Gives the editor even if it is hidden, so a result tells that the window exists and not that it
// is on screen.
engine::Ref<ViewWorldBookmarkEdit> Edit() {
  auto registry = UINodeManager::Instance();
  return registry ? registry->GetUINode<ViewWorldBookmarkEdit>(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmarkEdit)
                  : engine::Ref<ViewWorldBookmarkEdit>();
}

engine::Ref<ViewWarHall> Hall() {
  auto registry = UINodeManager::Instance();
  return registry ? registry->GetUINode<ViewWarHall>(UIMANAGE_MUTEX::UIMANAGE_ShowViewWarHall)
                  : engine::Ref<ViewWarHall>();
}

// Reads the last child of the message grid. Each missing piece, from the panel down to the label,
// gives "(none)", so callers can compare the text from before and after an action without testing
// for null.
std::string LastMessage() {
  auto panel = ViewMessagePanel::Instance();
  if (!panel || !panel->m_gridTr || panel->m_gridTr->childCount() == 0) return "(none)";
  auto line =
      panel->m_gridTr->GetChild(panel->m_gridTr->childCount() - 1)->gameObject().GetComponent<MessageItem>();
  return line && line->m_messageLabel ? line->m_messageLabel->text() : "(none)";
}

// Asks the tile calculation and not the coordinate label, so it can be read without waiting for
// the label's next write.
std::string Centre() {
  return TileCal45::GetCenterXY().ToString();
}

class PlacesDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Places, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Places);
    // Held for the whole step, across the scene switches, and read again near the end to show that
    // the player's kingdom hasn't changed.
    const RoleInfo& role = *GlobalData::RoleData();
    UIManager::Instance()->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    co_await engine::WaitUntil{
        [] { return WorldMap::Instance() && Hud() && Hud()->gameObject().activeSelf(); }};
    // The coordinate label is written once per counted second: fifty frames of the fixed step.
    co_await engine::WaitForSeconds{kLabelSeconds};
    auto hud = Hud();
    PrintLine("centre HUD: " + LabelText(hud->m_coordinateLabel, "(none)") + ", home " +
              LabelText(hud->m_distanceLabel, "(none)") + ", arrow " +
              (hud->m_towerArrow && hud->m_towerArrow->gameObject().activeSelf() ? "shown" : "hidden"));
    // A pan of 30 columns and 40 rows: the label follows once its second is counted.
    WorldMap::Instance()->MoveScreenToPointXY(role.X + 30, role.Y + 40, false);
    co_await engine::WaitForSeconds{kLabelSeconds};
    // Fetched again because the window may have gone during the wait; the step ends if it has.
    if (!(hud = Hud())) co_return;
    PrintLine("panned: " + LabelText(hud->m_coordinateLabel, "(none)") + ", home " +
              LabelText(hud->m_distanceLabel, "(none)") + ", arrow " +
              (hud->m_towerArrow && hud->m_towerArrow->gameObject().activeSelf() ? "shown" : "hidden"));
    // Typed on the pad: X 511 and Y 100 of the own kingdom; 511 lies beyond the last even column.
    hud->SearchOnClick();
    // selectIndex picks the field that the next SelectChange fills, 1 for X and 2 for Y, so it
    // must be set before each value. The kingdom field is left as it is.
    hud->selectIndex = 1;
    hud->SelectChange(511);
    hud->selectIndex = 2;
    hud->SelectChange(100);
    hud->TransferOnClick();
    co_await engine::WaitForSeconds{0.3f};
    // Prints the tile actually reached beside the typed numbers, since an X of 511 can't be taken
    // as it stands.
    PrintLine("go to K:" + std::to_string(role.ServerLine) + " X:511 Y:100: landed on " + Centre() +
              ", input panel " +
              (hud->m_inputPanel && hud->m_inputPanel->gameObject().activeSelf() ? "open" : "closed"));

    // A point's bookmark button: the editor for an addition, then the list.
    common::Position point;
    // A tile near home in the own kingdom: with the city at 200,300 the bookmark lies at 210,310.
    point.set_k(role.ServerLine);
    point.set_x(role.X + 10);
    point.set_y(role.Y + 10);
    WorldMapHooks::Current().ShowBookEditChose(world::WorldBookmarkReq::ADD, "Ridge camp", point,
                                               world::WorldBookmark::FAVORITE);
    co_await engine::WaitForNextFrame{};
    if (!Edit()) co_return;
    PrintLine("bookmark editor: " + LabelText(Edit()->_labTittle, "(none)") + ", " +
              LabelText(Edit()->_labTarget, "(none)") + ", name " + Edit()->_name);
    // The toast comes with the ADD's reply, which follows the GET's.
    const std::string before = LastMessage();
    Edit()->SureOnClick();
    // A message counts as new when it differs from the earlier one. "(none)" is ruled out because
    // a panel that has just emptied also differs. If the same text comes again, the wait runs its
    // full time and the text is printed all the same.
    co_await Within(kReplySeconds, [&] {
      const std::string last = LastMessage();
      return last != before && last != "(none)";
    });
    PrintLine("bookmark added (command 147, GET then ADD): message " + LastMessage());
    ViewWorldBookmark::ShowView();
    // This wait has no time limit and needs at least one record, so it builds on the addition
    // above having succeeded.
    co_await engine::WaitUntil{[] { return List() && !List()->_lstAll.empty(); }};
    co_await engine::WaitForNextFrame{};
    auto cells = List()->gameObject().GetComponentsInChildren<ViewWorldBookmarkItem>();
    if (cells.empty()) co_return;
    PrintLine("bookmark list: " + LabelText(List()->_labNumState, "(none)") + "; " +
              LabelText(cells[0]->_labName, "(none)") + " at " + LabelText(cells[0]->_labPosition, "(none)"));
    cells[0]->EditOnClick();
    co_await engine::WaitForNextFrame{};
    if (!Edit()) co_return;
    // The text has 40 characters, twice the limit. The print below reads the editor's stored name
    // and not this input, and a cut after 20 characters leaves "Ridge camp of the en".
    Edit()->_iptName->SetValue("Ridge camp of the enemy, far in the east");
    Edit()->_dicTog.at(world::WorldBookmark::ENEMIES)->Set(true, true);
    PrintLine("edited name cut to 20 units: " + Edit()->_name);
    Edit()->SureOnClick();
    // The new label on the first record shows that the edit has reached the list's data. The cell
    // that was opened for editing must therefore belong to that first record.
    co_await engine::WaitUntil{
        [] { return List() && List()->_lstAll[0].label() == world::WorldBookmark::ENEMIES; }};
    co_await engine::WaitForNextFrame{};
    PrintLine("bookmark edited (EDIT): " + LabelText(cells[0]->_labName, "(none)") + ", sprite " +
              cells[0]->_sprType->spriteName() + "; message " + LastMessage());
    cells[0]->CheckOnClick();
    co_await engine::WaitForSeconds{0.3f};
    PrintLine("visited: centre " + Centre() + ", list " + (List() ? "open" : "closed"));
    // Opened anew for the deletion, since the visit may have closed the list, and the cells are
    // looked up again for the same reason.
    ViewWorldBookmark::ShowView();
    co_await engine::WaitUntil{[] { return List() && !List()->_lstAll.empty(); }};
    co_await engine::WaitForNextFrame{};
    List()->gameObject().GetComponentsInChildren<ViewWorldBookmarkItem>()[0]->DelOnClick();
    // Ends when the list is empty or closed, so the step counts on its own bookmark being the only
    // one.
    co_await engine::WaitUntil{[] { return !List() || List()->_lstAll.empty(); }};
    co_await engine::WaitForNextFrame{};
    PrintLine("bookmark deleted (DEL): " +
              (List() ? LabelText(List()->_labNumState, "(none)") : std::string("(closed)")));
    ViewWorldBookmark::CloseView();

    // The server overview, as the navigation bar opens it, and another kingdom pressed.
    GlobalData::WantToServer() = -1;
    UIManager::Instance()->ChangeToMap("World", EmSceneState::World, true);
    // Counts on an overview of at least four kingdoms; with fewer the wait doesn't end.
    co_await engine::WaitUntil{
        [] { return engine::Object::FindObjectsOfType<WorldBuildingObj>().size() >= 4; }};
    co_await engine::WaitForSeconds{0.2f};
    std::string kingdoms;
    engine::Ref<WorldBuildingObj> other;
    // One pass does two jobs: it builds the printed list and picks out the kingdom to press.
    for (const auto& kingdom : engine::Object::FindObjectsOfType<WorldBuildingObj>()) {
      kingdoms += (kingdoms.empty() ? "" : ", ") + std::to_string(kingdom->_crossInfo.serverid()) + " at x " +
                  std::to_string(kingdom->transform().localPosition().x);
      if (kingdom->_crossInfo.serverid() == kOtherKingdom) other = kingdom;
    }
    PrintLine("server overview (command 702): kingdoms " + kingdoms);
    // Without that kingdom the step ends here, and the war hall part is not played.
    if (!other) co_return;
    other->OnPress();
    PrintLine("kingdom " + std::to_string(kOtherKingdom) + " pressed: the map shows kingdom " +
              std::to_string(GlobalData::WantToServer()));
    // The map object alone is not enough: its centre cell must also be 0 or more before the
    // requested kingdom is read.
    co_await engine::WaitUntil{
        [] { return WorldMap::Instance() && LoadBigMapInfo::m_currentCenterCellX() >= 0; }};
    co_await engine::WaitForSeconds{1.0f};
    PrintLine("kingdom map of kingdom " + std::to_string(LoadBigMapInfo::RequestKingdom()) +
              ": block requests (command 141) carry k " + std::to_string(LoadBigMapInfo::RequestKingdom()) +
              "; the player's kingdom stays " + std::to_string(role.ServerLine));

    // Home, then the war hall.
    GlobalData::WantToServer() = -1;
    // The window opens once the home city's entry has run its steps.
    UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
    // Both conditions are needed: the state alone doesn't show that the kingdom map has gone.
    co_await engine::WaitUntil{
        [] { return !WorldMap::Instance() && UIManager::Instance()->UiState() == EmSceneState::Castle; }};
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{0.3f};
    // ShowViewWarHall takes no building, so the building is put in the shared slot before the
    // window is shown.
    ViewBuildBase::m_cBuilding() = CBuildingManage::GetUserCBuildingByType(CObjectType_WarHall);
    ViewWarHall::ShowViewWarHall();
    // The capacity is written as the window starts; a member's hall asks for the rally teams too,
    // and their counts are written when the reply arrives.
    co_await Within(kReplySeconds, [] {
      // The empty fallback makes a missing label count as one not yet written. A player without an
      // alliance has no rally counts to wait for, so the capacity is enough.
      auto hall = Hall();
      return hall && !LabelText(hall->_labRallSize, "").empty() &&
             (GlobalData::IsNotInAlliance() || !LabelText(hall->_labNumAttack, "").empty());
    });
    auto hall = Hall();
    if (!hall) co_return;
    // The active battle part decides what is printed: attack and defence counts if it is shown,
    // otherwise the notice in its place.
    PrintLine("war hall (window 112): " + LabelText(hall->_labRallSize, "(none)") + "; " +
              (hall->_tsBattle && hall->_tsBattle->gameObject().activeSelf()
                   ? "attacks " + LabelText(hall->_labNumAttack, "(none)") + ", defences " +
                         LabelText(hall->_labNumDefense, "(none)")
                   : "notice " + LabelText(hall->_labNoAlliance, "(none)")));
    ViewWarHall::CloseCollege();
  }
};

}  // namespace

// Run passes through the kingdom map, the overview and the home city, so the object must be marked
// to survive scene loads before the component starts.
void PlayPlacesDemo() {
  auto demo = engine::GameObject::Create("PlacesDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<PlacesDemo>();
}

// Pairs the step's id with its start function, which therefore has to be declared above.
const ChainedStep kChained{EmDemoStep::Places, PlayPlacesDemo};

}  // namespace app
