/*
 * Plays the march windows of the kingdom map in one coroutine: a gather on a free resource tile, a
 * look at that gather, a monster, an encampment on empty ground and the scout window of another
 * player's tile. Nearest picks each target from the cached map points, Tap opens it through the
 * map's hook, and ChooseAndGo works the send window for both marches. Success is read from state
 * rather than from calls: a count is taken before the action, a wait watches it grow, and the
 * result is printed from the newest entry. Most stages are skipped when their target or window is
 * absent, but without a free resource tile the step ends.
 */
#include "SendMarchDemo.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "data/MailMapTables.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewScout.h"
#include "march/ViewSelectArmy.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/RoleInfo.h"
#include "ui/HudText.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/LoadBigMapInfo.h"
#include "world/ViewCollectionPoint.h"
#include "world/ViewEmptySpace.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"
#include "world/WorldPointType.h"
#include "world/XY.h"

namespace app {
namespace {

constexpr float kDragTo = 0.2f;  // where the demo drags the first soldier row's slider

std::string Tile(const world::PointInfo& point) {
  return XY(point.x(), point.y()).ToString();
}

// A window of this kind while it is shown.
template <class T>
engine::Ref<T> Shown(UIMANAGE_MUTEX id) {
  auto window = UINodeManager::Instance() ? UINodeManager::Instance()->GetUINode<T>(id) : engine::Ref<T>();
  // A window that exists but is hidden counts as absent, so a wait on this ends only when the
  // window is active.
  return window && window->gameObject().activeSelf() ? window : engine::Ref<T>();
}
engine::Ref<ViewCollectionPoint> TileWindow() {
  return Shown<ViewCollectionPoint>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCollectionPoint);
}
engine::Ref<ViewEmptySpace> GroundWindow() {
  return Shown<ViewEmptySpace>(UIMANAGE_MUTEX::UIMANAGE_ViewEmptySpace);
}

// The floating HUD texts shown now, oldest first.
std::vector<std::string> HudTexts() {
  std::vector<std::string> out;
  const auto ui = UIManager::Instance();
  const engine::Transform* panel = ui ? ui->m_hudTextPanel.Get() : nullptr;
  // The panel is tested in the loop condition, so without a UI manager or a panel the list stays
  // empty.
  for (int i = 0; panel && i < panel->childCount(); ++i)
    if (auto text = panel->GetChild(i)->gameObject().GetComponent<HudText>(); text && text->LabText())
      out.push_back(text->LabText()->text());
  return out;
}

// The nearest map point around the city that `accept` takes: a cached point, or with `empty`
// ground that holds nothing.
std::optional<world::PointInfo> Nearest(const std::function<bool(const world::PointInfo&)>& accept,
                                        bool empty = false) {
  // Dereferenced at once, so the player's role data must be loaded before the first call.
  const RoleInfo& role = *GlobalData::RoleData();
  std::optional<world::PointInfo> best;
  int bestDistance = 0;
  // Scans 49 rows by 25 columns centred on the city, reaching twice as far in y as in x.
  for (int y = role.Y - 24; y <= role.Y + 24; ++y)
    for (int x = role.X - 12; x <= role.X + 12; ++x) {
      // Only positions with an even coordinate sum are looked at. With the city at 100,200 the
      // position 101,200 (sum 301) is passed over and 101,201 (sum 302) is considered. Positions
      // outside 1 to 510 by 1 to 1022 and the city's own position are left out too.
      if ((x + y) % 2 != 0 || x < 1 || x > 510 || y < 1 || y > 1022 || (x == role.X && y == role.Y)) continue;
      world::PointInfo point;
      if (empty) {
        // Empty ground is recognised by having no cached data. The point made for it carries only
        // x and y; a caller that needs other fields must set them.
        if (LoadBigMapInfo::HasCacheData(x, y)) continue;
        point.set_x(x);
        point.set_y(y);
      } else if (const auto cached = LoadBigMapInfo::CachedPoint(x, y)) {
        point = *cached;
      } else {
        continue;
      }
      if (!accept(point)) continue;
      // The squared distance is enough for comparing. Because the test below is strict, the first
      // of several equally near points stays: around 100,200 the points 99,199 and 101,201 both
      // have distance 2, and 99,199 wins as the scan meets it first.
      const int distance = (x - role.X) * (x - role.X) + (y - role.Y) * (y - role.Y);
      if (!best || distance < bestDistance) {
        best = point;
        bestDistance = distance;
      }
    }
  return best;
}

bool IsType(const world::PointInfo& point, WorldPointType type) {
  return point.pointtype() == static_cast<int>(type);
}

// A resource tile whose row the tables hold.
bool KnownTile(const world::PointInfo& point) {
  // The type is tested first, so an item id is looked up in the resource table only when the point
  // is a resource tile.
  return IsType(point, WorldPointType::RESOURCE) &&
         TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, point.itemid()) != nullptr;
}

// "11 x 250, 21 x 40"
std::string Soldiers(const std::vector<common::ArmyInfo>& armies) {
  std::string out;
  for (const auto& army : armies)
    out += (out.empty() ? "" : ", ") + std::to_string(army.armyid()) + " x " + std::to_string(army.armynum());
  return out.empty() ? "none" : out;
}

// Gives "1001, 1002" for two ids and "none" for an empty list, so the printed line never has a
// blank in this place.
std::string Ids(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
  return out.empty() ? "none" : out;
}

// Hides an open tile window first, so that a following wait for TileWindow is not met by the
// window of an earlier tap. The hook receives a shared copy of the point, independent of the
// caller's. When no hook is set nothing opens, and the caller's wait runs out.
void Tap(const world::PointInfo& point) {
  if (auto window = TileWindow()) window->gameObject().SetActive(false);
  if (WorldMapHooks::Current().OpenPointInfo)
    WorldMapHooks::Current().OpenPointInfo(std::make_shared<world::PointInfo>(point));
}

bool SendShown() {
  const auto send = ViewMarchTroops::Instance();
  return send && send->gameObject().activeSelf();
}

std::size_t Marches(EmMarchState state) {
  return CMarchManage::GetMarchInfo(state).size();
}

// "soldiers 11 x 250; heroes 1001; time 00:00:12; bonus "..."; load 2500"
std::string Selection(const ViewMarchTroops& send) {
  return "soldiers " + Soldiers(send.ArmyList()) + "; heroes " + Ids(send.GetHeroLst()) + "; time " +
         LabelText(send._labTimer) + "; bonus \"" + LabelText(send._labEffect) + "\"; load " +
         LabelText(send._labLoad);
}

// The send window as its quick select left it; then every soldier cleared with the panel's
// toggle and the first row's slider dragged, so that the march takes a part of one kind; then Go.
// Whether a march was asked for.
bool ChooseAndGo(const std::string& what) {
  const auto send = ViewMarchTroops::Instance();
  const auto panel = ViewSelectArmy::Instance();
  if (!send || !send->gameObject().activeSelf() || !panel) {
    PrintLine(what + ": the send window did not open");
    return false;
  }
  PrintLine("send window (" + what + ") after quick select: " + std::to_string(panel->userArmyList.size()) +
            " soldier kinds on " + std::to_string(panel->ItemBaseDic.size()) + " rows, \"" +
            LabelText(panel->m_selectSoliderLabel) + "\" of " + LabelText(panel->m_totalSoliderLabel) + "; " +
            Selection(*send));
  // Has to come before the slider: otherwise the soldiers taken by the quick select on the other
  // rows would still march.
  panel->ClearOnClick();
  for (int key : panel->m_itemOrder) {
    const auto& row = panel->ItemBaseDic[key];
    // Rows without army data or a selection view are passed over. The break below follows the
    // first usable row, so at most one soldier kind is set.
    if (!row || !row->ArmyData() || !row->m_viewMultipleSelectSolider) continue;
    if (const auto& slider = row->m_viewMultipleSelectSolider->Bar_Select) slider->Set(kDragTo, true);
    break;
  }
  PrintLine("send window (" + what + ") after the toggle and the first row's slider: " + Selection(*send));
  // Returning true says only that Go was clicked. Whether a march came of it is for the caller to
  // find out from the march list.
  send->GoOnClick();
  return true;
}

// Expects in before the number of marches of this type counted ahead of Go. With 1 before and 2
// now, the last entry is reported as the new march; with 1 still, no march left. The travel time
// is the arrival minus the start, so 1000 to 1012 prints 12 s.
std::string Sent(const std::string& what, EmMarchType type, std::size_t before) {
  const auto marches = CMarchManage::GetMarchInfoByType(type);
  if (marches.size() <= before) return what + ": no march left";
  const auto& march = marches.back().marchinfo();
  return what + " sent (command 143): march to " + XY(march.target().x(), march.target().y()).ToString() +
         ", " + std::to_string(march.marcharrive() - march.marchstarttime()) + " s on the way";
}

class SendMarchDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::SendMarch, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::SendMarch);
    const int64_t own = GameQueries::User().value_or(0);
    UIManager::Instance()->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    // An owner id of zero or below marks a tile that nobody holds.
    const auto freeTile = [](const world::PointInfo& p) { return KnownTile(p) && p.owneruid() <= 0; };
    // Map points turn up in the cache after the switch, so the search is repeated until it finds a
    // tile or the time is up.
    co_await Within(20.0f, [&] { return WorldMap::Instance() && Nearest(freeTile).has_value(); });
    // Searched once more because the wait yields no tile. The result is kept for the whole step:
    // the same tile is tapped again later and lends its k to the empty ground.
    const auto tile = Nearest(freeTile);
    if (!tile) {
      PrintLine("no free resource tile around the city");
      co_return;
    }

    // A free resource tile: its window (command 151), then Gather and the send window.
    Tap(*tile);
    co_await Within(5.0f, [] { return static_cast<bool>(TileWindow()); });
    if (auto window = TileWindow()) {
      PrintLine("resource tile " + Tile(*tile) + " (command 151): group " + std::to_string(window->showType) +
                ", \"" + LabelText(window->m_nameLabel) + "\", " + LabelText(window->m_count1Label) +
                " to gather, " + LabelText(window->m_targetLabel));
      window->GatherOnClick();
    }
    co_await Within(5.0f, SendShown);
    co_await engine::WaitForNextFrame{};  // the window's start: its quick select
    // Counted before Go, so that growth of the list shows the new march even when others of this
    // type are already out.
    std::size_t before = CMarchManage::GetMarchInfoByType(EmMarchType::Gather_Resource).size();
    if (ChooseAndGo("gather")) {
      co_await Within(5.0f, [before] {
        return CMarchManage::GetMarchInfoByType(EmMarchType::Gather_Resource).size() > before;
      });
      PrintLine(Sent("gather", EmMarchType::Gather_Resource, before));
    }

    // The tile again once the march gathers there: its live progress.
    co_await Within(30.0f, [] { return Marches(EmMarchState::GATHERING) > 0; });
    if (Marches(EmMarchState::GATHERING) == 0) {
      PrintLine("the gather did not arrive");
    } else {
      Tap(*tile);
      // Waits for showType 1 and not just for the window, so that the labels are read with that
      // group shown.
      co_await Within(5.0f, [] { return TileWindow() && TileWindow()->showType == 1; });
      co_await engine::WaitForSeconds{3.5f};  // a few seconds of gathering
      // Fetched again after the pause, since the window may have closed in the meantime.
      if (auto window = TileWindow())
        PrintLine("own gather on " + Tile(*tile) + ": group " + std::to_string(window->showType) + ", " +
                  LabelText(window->m_count1Label) + " left on the tile, bar " +
                  std::to_string(window->m_collectionSlider ? window->m_collectionSlider->value() : 0.0f) +
                  ", \"" + LabelText(window->m_lastTimeLabel) + "\"");
    }
    // Closed on both paths, also when the gather did not arrive, so that the next taps start
    // without it.
    ViewCollectionPoint::CloseViewCollectionPoint();

    // A monster: no window, only a floating text.
    if (const auto monster =
            Nearest([](const world::PointInfo& p) { return IsType(p, WorldPointType::MONSTER); })) {
      // The number of texts before the tap is the mark: with 2 before and 3 after, the last one is
      // taken as the monster's. The same comparison keeps back() from being called on an empty
      // list.
      const std::size_t texts = HudTexts().size();
      Tap(*monster);
      co_await Within(5.0f, [texts] { return HudTexts().size() > texts; });
      const auto shown = HudTexts();
      PrintLine("monster " + Tile(*monster) + " (command 151): " +
                (shown.size() > texts ? "\"" + shown.back() + "\"" : std::string("no text")));
    }

    // An encampment on empty ground through the same send window.
    if (auto ground = Nearest([](const world::PointInfo&) { return true; }, true)) {
      // Nearest fills in only x and y for empty ground, so k is taken from the resource tile found
      // on the same map.
      ground->set_k(tile->k());
      Tap(*ground);
      co_await Within(5.0f, [] { return static_cast<bool>(GroundWindow()); });
      if (auto empty = GroundWindow()) {
        PrintLine("empty ground " + Tile(*ground) + ": \"" + LabelText(empty->m_KingNameLabel) +
                  "\", encamp " +
                  (empty->m_occupyBtn && empty->m_occupyBtn->gameObject().activeSelf() ? "offered"
                                                                                       : "not offered"));
        empty->OccupyOnClick();
        co_await Within(5.0f, SendShown);
        co_await engine::WaitForNextFrame{};
        // The variable is reused for another march type and must be counted anew; the waiting
        // lambda takes its own copy.
        before = CMarchManage::GetMarchInfoByType(EmMarchType::Encampment).size();
        if (ChooseAndGo("encampment")) {
          co_await Within(5.0f, [before] {
            return CMarchManage::GetMarchInfoByType(EmMarchType::Encampment).size() > before;
          });
          PrintLine(Sent("encampment", EmMarchType::Encampment, before));
        }
        // Closes the ground window whether or not a march was asked for.
        ViewEmptySpace::CloseViewEmptySpace();
      }
    }

    // The scout window of a tile that another player gathers on.
    const auto gathered = Nearest(
        [own](const world::PointInfo& p) { return KnownTile(p) && p.owneruid() > 0 && p.owneruid() != own; });
    if (gathered) {
      Tap(*gathered);
      co_await Within(5.0f, [] { return static_cast<bool>(TileWindow()); });
      if (auto window = TileWindow()) {
        PrintLine("tile " + Tile(*gathered) + " gathered by another player: group " +
                  std::to_string(window->showType) + ", " + LabelText(window->m_targetLabel));
        window->ScoutOnClick();
        // Gives the scout window one frame before its labels are read. The step only shows that
        // window and closes it again; it does not confirm a scout.
        co_await engine::WaitForNextFrame{};
        if (auto scout = Shown<ViewScout>(UIMANAGE_MUTEX::UIMANAGE_ViewScout))
          PrintLine("scout window: " + LabelText(scout->m_positionLabel) + ", cost " +
                    LabelText(scout->m_costLabel) + ", time " + LabelText(scout->m_timeLabel));
        else
          PrintLine("scout window: not shown");
        ViewScout::CloseViewScout();
      }
      ViewCollectionPoint::CloseViewCollectionPoint();
    }

    UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
    // Asks for the world map to be gone as well as for the city to be there, so the closing line
    // is not printed halfway through the switch unless the time runs out.
    co_await Within(10.0f, [] { return !WorldMap::Instance() && MainGame::Instance(); });
    PrintLine("back in the home city with " + std::to_string(CMarchManage::MarchQueueCount()) +
              " marches out");
  }
};

}  // namespace

void PlaySendMarchDemo() {
  auto demo = engine::GameObject::Create("SendMarchDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<SendMarchDemo>();
}

// Joins this step to its start function during static initialisation; being const, the name is
// local to this file.
const ChainedStep kChained{EmDemoStep::SendMarch, PlaySendMarchDemo};

}  // namespace app
