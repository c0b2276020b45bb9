/*
 * Drives the kingdom map from one coroutine: enter, count what is drawn, pan, tap, teleport and go
 * home, printing the result of each stage. The helpers read shared state, such as LoadBigMapInfo's
 * blocks and the map's model table, and Run polls that state to learn when an answer has arrived.
 * These polls have no time limit, so the step stays at a stage until its condition holds. Role
 * data must exist before Run starts.
 */
#include "WorldDemo.h"

#include <cstdio>
#include <map>
#include <string>

#include "DemoSteps.h"
#include "core/GlobalData.h"
#include "core/MainGame.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Task.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"
#include "world/LoadBigMapInfo.h"
#include "world/TileCal45.h"
#include "world/TiledMap.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"

namespace app {
namespace {

std::string Tile(const XY& xy) {
  return xy.ToString();
}

// The blocks of the 3 x 3 around the centre that hold the server's answer.
int FreshBlocks() {
  int fresh = 0;
  // A block that is null or has no answer yet is left out, so a complete neighbourhood counts 9,
  // the value Run waits for. With the centre at column 6, row 17, it reads columns 5 to 7 of rows
  // 16 to 18.
  for (int row = LoadBigMapInfo::m_currentCenterCellY() - 1;
       row <= LoadBigMapInfo::m_currentCenterCellY() + 1; ++row)
    for (int column = LoadBigMapInfo::m_currentCenterCellX() - 1;
         column <= LoadBigMapInfo::m_currentCenterCellX() + 1; ++column)
      if (auto* block = LoadBigMapInfo::worldMapsInfo(row, column); block && block->freshCount > 0) ++fresh;
  return fresh;
}

// "14 (zhucheng 6, yingdi 4, nongchang 4)": the models shown, by template.
std::string Models(const WorldMap& map) {
  std::map<std::string, int> byName;
  for (const auto& [key, model] : map.worldingBuildingDic)
    if (model) ++byName[model->gameObject().name()];
  // The total counts each entry of the table, empty references included, so it can be higher than
  // the sum of the counts by name.
  std::string out = std::to_string(map.worldingBuildingDic.size()) + " (";
  bool first = true;
  for (const auto& [name, count] : byName) {
    // "zhucheng(Clone)" is cut at position 8 to "zhucheng"; without the suffix find returns npos
    // and substr keeps the whole name.
    out += (first ? "" : ", ") + name.substr(0, name.find("(Clone)")) + " " + std::to_string(count);
    first = false;
  }
  return out + ")";
}

std::string Ground(const WorldMap& map) {
  const TiledMap* tiles = map.TiledMap.Get();
  if (!tiles) return "no renderer";
  return std::to_string(tiles->_MapTrans.size()) + " terrain tiles and " +
         std::to_string(tiles->_MapSurs.size()) + " decorations over " +
         std::to_string(tiles->_XyList.size()) + " visible cells";
}

class WorldDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::KingdomMap, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::KingdomMap);
    const RoleInfo& role = *GlobalData::RoleData();
    // Builds a key of the form the map's model table uses: a city at 120,342 gives 1200342. Keys
    // stay distinct only while Y is between 0 and 9999.
    const int cityKey = role.X * 10000 + role.Y;
    UIManager::Instance()->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    co_await engine::WaitUntil{[&] {
      auto map = WorldMap::Instance();
      return map && map->worldingBuildingDic.contains(cityKey) && FreshBlocks() == 9;
    }};
    // FreshBlocks tells only that the answers are in; the pause lets frames run before the models
    // and tiles are counted.
    co_await engine::WaitForSeconds{0.2f};
    auto map = WorldMap::Instance();
    PrintLine("kingdom map entered (command 149) at the city " + Tile(XY(role.X, role.Y)) + "; centre tile " +
              Tile(TileCal45::GetCenterXY()) + "; " + std::to_string(FreshBlocks()) +
              " blocks around it answered (command 141)");
    PrintLine("point models: " + Models(*map));
    PrintLine("ground: " + Ground(*map));

    // A pan of 40 columns and 60 rows: the blocks around the new centre.
    const XY panned(role.X + 40, role.Y + 60);
    map->MoveScreenToPointXY(panned.X, panned.Y, false);
    // A destroyed map ends the wait too, and the test after the pause then leaves the step before
    // the map is used.
    co_await engine::WaitUntil{[&] { return !map || FreshBlocks() == 9; }};
    co_await engine::WaitForSeconds{0.2f};
    if (!map) co_return;
    PrintLine("panned to " + Tile(TileCal45::GetCenterXY()) + ": centre block column " +
              std::to_string(LoadBigMapInfo::m_currentCenterCellX()) + ", row " +
              std::to_string(LoadBigMapInfo::m_currentCenterCellY()) + "; point models: " + Models(*map));
    PrintLine("ground: " + Ground(*map));

    // A tap on bare ground next to the centre: the tile picked under the finger and its highlight.
    XY bare = panned;
    for (int step = 0; step < 40 && LoadBigMapInfo::HasCacheData(bare.X, bare.Y); ++step)
      bare = XY(bare.X + 1, bare.Y + 1);
    std::string opened = "no point window yet";
    // The hook is replaced only for the tap, by a lambda that writes to the local variable opened.
    // It must be put back before the coroutine waits or ends: no co_await stands between here and
    // the restore, so no later frame runs with a lambda that refers to this coroutine's variable.
    auto lookUp = std::move(WorldMapHooks::Current().OpenPointInfo);  // the client's own, put back below
    WorldMapHooks::Current().OpenPointInfo = [&opened](const PointInfoPtr& point) {
      opened = "point window asked for " + Tile(XY(point->x(), point->y())) + " (type " +
               std::to_string(point->pointtype()) + ", grid " + std::to_string(point->gridtype()) + ")";
    };
    if (auto camera = engine::Camera::main()) {
      // The chosen tile reaches the map only through the pointer position, as the callback is
      // given a zero vector; the position must therefore be set first.
      engine::Input::SetMousePosition(camera->WorldToScreenPoint(TileCal45::GetTilePosition(bare)));
      if (auto ground = engine::GameObject::Find("Ground")) map->CameraHtiCallBack(*ground, glm::vec3(0.0f));
    }
    WorldMapHooks::Current().OpenPointInfo = std::move(lookUp);
    std::string highlight = "none";
    if (map->TiledMap && map->TiledMap->SelectTilePos && map->TiledMap->SelectTilePos->activeSelf()) {
      const glm::vec3 at = map->TiledMap->SelectTilePos->transform().position();
      highlight = Tile(TileCal45::TileAt({at.x, at.z}));
    }
    PrintLine("tap on bare ground: " + opened + "; tile highlighted at " + highlight);

    // A random teleport: the server picks the cell, the reply moves the city.
    const XY before(role.X, role.Y);
    world::TeleportReq teleport;
    teleport.set_itemid(200102);
    LoadBigMapInfo::SendReqTeleport(teleport, false);
    // role refers to the live data, so a new position shows here, while before holds the old one.
    // One changed coordinate is enough, since the new cell may share the other.
    co_await engine::WaitUntil{[&] { return role.X != before.X || role.Y != before.Y; }};
    co_await engine::WaitForSeconds{0.2f};
    if (!map) co_return;
    PrintLine("random teleport (command 142): the city moved from " + Tile(before) + " to " +
              Tile(XY(role.X, role.Y)) + "; old city model " +
              (map->worldingBuildingDic.contains(before.X * 10000 + before.Y) ? "kept" : "gone") +
              "; centre tile " + Tile(TileCal45::GetCenterXY()));

    // Home: the kingdom scene ends and the server learns that the player left the map.
    UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
    co_await engine::WaitUntil{[] { return !WorldMap::Instance() && MainGame::Instance(); }};
    PrintLine("back in the home city; the kingdom map was left (command 150)");
  }
};

}  // namespace

void PlayWorldDemo() {
  auto demo = engine::GameObject::Create("WorldDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<WorldDemo>();
}

// A const at namespace scope has internal linkage, so several demo files can each define a
// kChained without a clash at link time.
const ChainedStep kChained{EmDemoStep::KingdomMap, PlayWorldDemo};

}  // namespace app
