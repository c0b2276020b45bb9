/*
 * Plays the alliance marches on the kingdom map one after another: resources and a reinforcement
 * to a member's city, a rally on an enemy city, and the recall of the player's own camp. Targets
 * come from the cached map points around the player's city, and each one is opened through the
 * same hook as a tap on the map. From there the coroutine works the windows' own click handlers
 * and judges success by the client's march list or the rally event. A window that doesn't open
 * ends the step, whereas a transport or reinforcement that isn't sent is reported and passed over.
 * The march windows are shared between the parts, so their order matters.
 */
#include "RallyDemo.h"

#include <optional>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/UserRallyManager.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewRallBattleTeamDetail.h"
#include "march/ViewRallMemberInfoItem.h"
#include "march/ViewRallOrigin.h"
#include "march/ViewReinforceTips.h"
#include "march/ViewTransportRes.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "player/ResourceType.h"
#include "player/RoleInfo.h"
#include "ui/HudText.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"
#include "world/LoadBigMapInfo.h"
#include "world/ViewCampsite.h"
#include "world/ViewKindomInfo.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"
#include "world/WorldPointType.h"

namespace app {
namespace {

constexpr int kRallyLevel = 17;  // the lowest level of a city without an alliance a rally may attack

std::string Place(const world::PointInfo& point) {
  return "X:" + std::to_string(point.x()) + " Y:" + std::to_string(point.y());
}

bool IsType(const world::PointInfo& point, WorldPointType type) {
  return point.pointtype() == static_cast<int>(type);
}

// The first cached map point around the player's city that `accept` takes.
std::optional<world::PointInfo> Around(const std::function<bool(const world::PointInfo&)>& accept) {
  // Needs the role data to be loaded. With the city at X 500, Y 500 the search covers X 488 to 512
  // and Y 476 to 524. It runs row by row from the lowest Y, so the first match is not necessarily
  // the nearest. Points missing from the cache are skipped, and the result is a copy that later
  // map updates don't touch.
  const RoleInfo& role = *GlobalData::RoleData();
  for (int y = role.Y - 24; y <= role.Y + 24; ++y)
    for (int x = role.X - 12; x <= role.X + 12; ++x)
      if (const auto cached = LoadBigMapInfo::CachedPoint(x, y); cached && accept(*cached)) return *cached;
  return std::nullopt;
}

void Tap(const world::PointInfo& point) {
  // Does nothing while no handler is installed; the caller then notices that its window never
  // opens. The handler gets a point of its own, separate from the caller's.
  if (WorldMapHooks::Current().OpenPointInfo)
    WorldMapHooks::Current().OpenPointInfo(std::make_shared<world::PointInfo>(point));
}

// The floating HUD text shown last, in quotes, or "no text".
std::string LastHudText() {
  // Printed in the failure lines, because the client may have told the player the reason as a
  // floating text. Without the UI or with an empty panel there is nothing to quote.
  const auto ui = UIManager::Instance();
  const engine::Transform* panel = ui ? ui->m_hudTextPanel.Get() : nullptr;
  if (!panel || panel->childCount() == 0) return "no text";
  const auto text = panel->GetChild(panel->childCount() - 1)->gameObject().GetComponent<HudText>();
  return text && text->LabText() ? "\"" + text->LabText()->text() + "\"" : "no text";
}

engine::Ref<ViewKindomInfo> CityWindow() {
  // Serves the member's and the enemy city alike; they differ in the group of buttons shown
  // inside.
  return ShownWindow<ViewKindomInfo>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewKindomInfo);
}

// The name of the city window's group shown ("Type0" to "Type3").
std::string Group(const ViewKindomInfo& window) {
  for (const auto& group : window.typeTrList)
    if (group && group->gameObject().activeSelf()) return group->gameObject().name();
  return "none";
}

engine::Ref<ViewMarchTroops> SendWindow() {
  auto send = ViewMarchTroops::Instance();
  // The instance can exist while its window is hidden, so an inactive one is treated as none.
  return send && send->gameObject().activeSelf() ? send : engine::Ref<ViewMarchTroops>();
}

// Go on the send window with the soldiers its quick select picked; a question it asks first
// (a weaker army, the shield) is answered yes. The soldiers sent, "11 x 250, ..." or "none".
std::string Go(const std::string& what) {
  auto send = SendWindow();
  if (!send) return "no send window";
  std::string soldiers;
  // The list is read before the click, since the window may be closed or emptied by it.
  for (const auto& army : send->ArmyList())
    soldiers += (soldiers.empty() ? "" : ", ") + std::to_string(army.armyid()) + " x " +
                std::to_string(army.armynum());
  send->GoOnClick();
  // A question is looked for directly after the click, without a wait. The return value tells what
  // was selected, not that the march left; callers check the march list or the rally event for
  // that.
  if (auto sure = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) {
    PrintLine(what + ": \"" + LabelText(sure->m_contentLabel) + "\"; confirming");
    sure->SureOnClick();
  }
  return soldiers.empty() ? "none" : soldiers;
}

engine::Ref<ViewRallBattleTeamDetail> DetailWindow() {
  return ShownWindow<ViewRallBattleTeamDetail>(UIMANAGE_MUTEX::UIMANAGE_ViewRallBattleTeamDetail);
}

// "Ada 30 soldiers marching 00:00:12; lord 40 soldiers arrived"
std::string Rows(const ViewRallBattleTeamDetail& detail) {
  std::string rows;
  for (const auto& [uid, row] : detail._dicRallyMember) {
    // Members without a row object are left out. The timer is added only while visible, so a
    // member who has arrived reads without a time.
    if (!row) continue;
    std::string line = LabelText(row->m_labName) + " " + LabelText(row->m_labArmySize) + " " +
                       LabelText(row->m_labArmyState);
    if (row->m_labTimer && row->m_labTimer->gameObject().activeInHierarchy())
      line += " " + LabelText(row->m_labTimer);
    rows += (rows.empty() ? "" : "; ") + line;
  }
  return rows.empty() ? "none" : rows;
}

class RallyDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Rally, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Rally);
    // Looks the tag up at every call, so an alliance that is loaded while the search below is
    // waiting still counts. It is empty for a player without an alliance.
    const auto ownTag = [] {
      const auto& alliance = GlobalData::RoleData()->my_AllianceUserInfo;
      return alliance ? alliance->basic().tag() : std::string();
    };
    const auto memberCity = [&](const world::PointInfo& p) {
      // The test for an empty tag matters: without it, a player with no alliance would match other
      // cities with no alliance, as both tags are empty.
      return IsType(p, WorldPointType::PLAYER_CITY) && !GlobalData::IsOwnCity(p) && !p.tag().empty() &&
             p.tag() == ownTag();
    };
    // A city of no alliance at the lowest level a rally may attack.
    const auto enemyCity = [&](const world::PointInfo& p) {
      return IsType(p, WorldPointType::PLAYER_CITY) && !GlobalData::IsOwnCity(p) && p.tag().empty() &&
             p.level() == kRallyLevel;
    };
    UIManager::Instance()->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    // Map points arrive bit by bit, so the search is repeated until both cities are cached. The
    // two searches below then fetch the points, as the wait returns none.
    co_await Within(20.0f, [&] { return WorldMap::Instance() && Around(memberCity) && Around(enemyCity); });
    const auto member = Around(memberCity);
    const auto enemy = Around(enemyCity);
    if (!member || !enemy) {
      // With both cities missing, the line names the member's.
      PrintLine(std::string("rally: no ") + (member ? "enemy" : "member's") + " city around the player's");
      co_return;
    }

    // A member's city: resources transported.
    Tap(*member);
    co_await Within(5.0f, [] { return static_cast<bool>(CityWindow()); });
    auto city = CityWindow();
    if (!city) {
      PrintLine("member's city: the window did not open");
      co_return;
    }
    PrintLine("member's city " + Place(*member) + " \"" + member->name() + "\" [" + member->tag() +
              "]: group " + Group(*city));
    city->TransportOnClick();
    engine::Ref<ViewTransportRes> transport;
    // The condition stores the window as it tests it, so the reference is ready when the wait ends
    // and empty when time runs out. The waits for the other windows below follow the same pattern.
    co_await Within(5.0f, [&] {
      return static_cast<bool>(transport =
                                   ShownWindow<ViewTransportRes>(UIMANAGE_MUTEX::UIMANAGE_ViewTransportRes));
    });
    if (!transport) {
      PrintLine("transport: the window did not open (" + LastHudText() + ")");
      co_return;
    }
    // The resources are chosen before the labels are read, so the printed load includes them.
    transport->SelectChange(ResourceType::FOOD, 15);
    transport->SelectChange(ResourceType::WOOD, 12);
    PrintLine("transport window (command 338): tax " + LabelText(transport->m_rateLabel) + ", load " +
              LabelText(transport->m_countLabel));
    transport->TransportOnClick();
    // The transport may ask for confirmation first; if it doesn't, there is nothing to press.
    if (auto sure = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) sure->SureOnClick();
    // A trade march in the client's list is the proof of sending. If none turns up, the step still
    // goes on to the reinforcement.
    co_await Within(5.0f,
                    [] { return !CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Trade).empty(); });
    PrintLine(std::string("transport ") +
              (CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Trade).empty() ? "not sent"
                                                                                     : "sent (command 343)"));

    // The same city: a reinforcement.
    Tap(*member);
    co_await Within(5.0f, [] { return static_cast<bool>(CityWindow()); });
    // If the city window failed to open, the click is skipped and the wait for the tips runs out,
    // so a single failure line covers both cases.
    if (auto window = CityWindow()) window->ReinforceOnClick();
    engine::Ref<ViewReinforceTips> tips;
    co_await Within(5.0f, [&] {
      return static_cast<bool>(
          tips = ShownWindow<ViewReinforceTips>(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips));
    });
    if (!tips) {
      PrintLine("reinforcement: the tips did not open (" + LastHudText() + ")");
      co_return;
    }
    PrintLine("reinforcement tips (command 340): room " + LabelText(tips->m_labCapacity));
    tips->SureOnClick();
    co_await Within(5.0f, [] { return static_cast<bool>(SendWindow()); });
    co_await engine::WaitForNextFrame{};  // the send window's quick select
    // Should the send window be missing, this holds the words saying so, and they end up in the
    // line below in place of the soldiers.
    const std::string reinforcement = Go("reinforcement");
    // The list is asked again after the wait, so the line reports the state at that moment even
    // when the limit was reached.
    co_await Within(
        5.0f, [] { return !CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Reinforce).empty(); });
    PrintLine("reinforcement of soldiers " + reinforcement +
              (CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Reinforce).empty()
                   ? " not sent (" + LastHudText() + ")"
                   : " sent (command 341)"));

    // An enemy city: a rally with the shortest wait.
    Tap(*enemy);
    co_await Within(5.0f, [] { return static_cast<bool>(CityWindow()); });
    // Replaces the member's window reference, which was taken for an earlier tap.
    city = CityWindow();
    if (!city) {
      PrintLine("enemy city: the window did not open");
      co_return;
    }
    PrintLine("enemy city " + Place(*enemy) + " level " + std::to_string(enemy->level()) + ": group " +
              Group(*city));
    city->AssemblyOnClick();
    engine::Ref<ViewRallOrigin> origin;
    co_await Within(5.0f, [&] {
      return static_cast<bool>(origin = ShownWindow<ViewRallOrigin>(UIMANAGE_MUTEX::UIMANAGE_ViewRallOrigin));
    });
    if (!origin) {
      PrintLine("rally: the wait-time window did not open (" + LastHudText() + ")");
      co_return;
    }
    co_await engine::WaitForNextFrame{};  // the toggles' start
    std::optional<int> shortest;
    engine::Ref<widgets::UIToggle> pick;
    // The wait is read from each toggle's object name, and toggles whose names give none are
    // skipped. With waits of 300, 60 and 600 seconds the second is picked; of two equal ones the
    // first stays. Inactive toggles are included in the search.
    for (const auto& toggle : origin->gameObject().GetComponentsInChildren<widgets::UIToggle>(true)) {
      const auto wait = ViewRallOrigin::WaitOf(toggle->gameObject().name());
      if (wait && (!shortest || *wait < *shortest)) {
        shortest = wait;
        pick = toggle;
      }
    }
    // With no such toggle the window's own choice stands, and the line prints a wait of 0 s.
    if (pick) widgets::TouchDriver::Click(pick->gameObject());
    PrintLine("rally wait-time window (command 330): target " + LabelText(origin->m_labTarget) + ", wait " +
              std::to_string(shortest.value_or(0)) + " s");
    origin->SureOnClick();
    co_await Within(5.0f, [] { return static_cast<bool>(SendWindow()); });
    co_await engine::WaitForNextFrame{};
    std::optional<world::RallyTeamInfo> team;
    // Subscribed before the march is sent, so the event can't slip by in between. The target's
    // coordinates tell this rally from others that may be created at the same time.
    auto created = UserRallyManager::onChangeRally().Add([&](EmRallyChange change,
                                                             const world::RallyTeamInfo& t) {
      if (change == EmRallyChange::Created && t.target().x() == enemy->x() && t.target().y() == enemy->y())
        team = t;
    });
    const std::string rallied = Go("rally");
    co_await Within(5.0f, [&] { return team.has_value(); });
    // The handler writes to a local of this coroutine, so it is removed before the result is
    // looked at and is gone on both the failing and the successful path.
    created.Reset();
    if (!team) {
      PrintLine("rally of soldiers " + rallied + ": no rally started (" + LastHudText() + ")");
      co_return;
    }
    PrintLine("rally of soldiers " + rallied + " started (command 327, pushed as 10033): team " +
              std::to_string(team->teamid()) + ", " + std::to_string(team->member_size()) + " member(s)");

    // Its detail window until the rally has reached its target.
    auto detail =
        ViewRallBattleTeamDetail::ShowRallyTeamDetail(ViewRallBattleTeamDetail::EmBattleType::Attack, *team);
    // A line each time the countdown moves on or a row comes or goes.
    std::string last;
    // The condition doubles as the reporter: it prints when something changed and answers true
    // once the window is gone. Otherwise it keeps going for up to 30 seconds.
    co_await Within(30.0f, [&] {
      auto shown = DetailWindow();
      if (!shown) return true;
      // Joins the countdown text and the number of rows: "00:00:12" with 2 rows gives "00:00:122".
      // Frames that yield the same key print nothing, so there is at most about a line a second
      // plus one for each change of rows.
      const std::string key = LabelText(shown->m_timeLabel) + std::to_string(shown->_dicRallyMember.size());
      if (key != last) {
        last = key;
        PrintLine("rally detail: " + LabelText(shown->m_labRallSize) + ", " + LabelText(shown->m_timeLabel) +
                  " " + LabelText(shown->m_contentLabel) + "; " + Rows(*shown));
      }
      return false;
    });
    // Tells three endings apart: a message box that has to be closed, a detail window that went
    // away by itself, and a window still open because the limit ran out.
    if (auto sure = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) {
      PrintLine("rally ended: \"" + LabelText(sure->m_contentLabel) + "\"");
      sure->SureOnClick();
    } else {
      PrintLine(DetailWindow() ? "rally: it did not end in time" : "rally ended: the detail window closed");
    }

    // The player's own camp: recalled.
    const auto camp = Around([](const world::PointInfo& p) {
      return IsType(p, WorldPointType::ENCAMPMENT) && p.owneruid() == GameQueries::User().value_or(0);
    });
    if (!camp) {
      PrintLine("own camp: none on the map");
      co_return;
    }
    Tap(*camp);
    engine::Ref<ViewCampsite> campWindow;
    co_await Within(5.0f, [&] {
      return static_cast<bool>(campWindow = ShownWindow<ViewCampsite>(UIMANAGE_MUTEX::UIMANAGE_ViewCampsite));
    });
    // The window alone isn't enough: the march it holds supplies the ID by which the recall is
    // followed.
    if (!campWindow || !campWindow->m_MarchInfo) {
      PrintLine("own camp: the window did not open with its march");
      co_return;
    }
    // Copied out before the recall, which may close the window, and captured by value in the check
    // below.
    const int64_t march = campWindow->m_MarchInfo->marchid();
    // True while this march is listed as an encampment and is in the camping state. Leaving the
    // list and changing state both count as recalled, so it doesn't matter which of the two
    // happens.
    const auto encamped = [march] {
      for (const auto& kept : CMarchManage::GetMarchInfoByType(EmMarchType::Encampment))
        if (kept.marchinfo().marchid() == march)
          return kept.marchinfo().state() == static_cast<int>(EmMarchState::ENCAMPING);
      return false;
    };
    campWindow->RecallOnClick();
    // After the limit the check is made once more for the final line, so a recall that had no
    // effect is reported as such.
    co_await Within(5.0f, [&] { return !encamped(); });
    PrintLine("own camp at " + Place(*camp) +
              (encamped() ? " not recalled" : " recalled (command 148): on its way home"));
  }
};

}  // namespace

void PlayRallyDemo() {
  auto demo = engine::GameObject::Create("RallyDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<RallyDemo>();
}

const ChainedStep kChained{EmDemoStep::Rally, PlayRallyDemo};

}  // namespace app
