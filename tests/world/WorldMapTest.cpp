// The kingdom map scene over the real loopback fake server: entering centres on the own city,
// tells the server and asks for the blocks around it, whose points become models keyed by
// coordinate; models are pooled, swept only when their block left the view, and chosen by point
// kind; taps on bare ground open the point window hook; a teleport reply moves the city's model;
// the ground tiles follow the camera; the seeded world's monsters leave at their end and its
// besieged cities show their shield, flag and zombie.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "data/CharacterTables.h"
#include "data/MailMapTables.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "player/Flag.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UIManager.h"
#include "world/BuildUnit.h"
#include "world/BuildingHeadManage.h"
#include "world/LoadBigMapInfo.h"
#include "world/MonsterTimeOut.h"
#include "world/TileCal45.h"
#include "world/TiledMap.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"

namespace {

using namespace logintest;

PointInfoPtr Point(int x, int y, WorldPointType type, int itemId = 0) {
  auto point = std::make_shared<world::PointInfo>();
  point->set_x(x);
  point->set_y(y);
  point->set_pointtype(static_cast<int>(type));
  point->set_itemid(itemId);
  return point;
}

class WorldMapTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), kingdom 7
    world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
    ASSERT_TRUE(LogIn());
  }
  // Loads the kingdom scene from the packed content, as the loading screen does.
  static void LoadKindom() {
    BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
    engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
  }
  // Enters the kingdom map and waits until the blocks around the city are drawn.
  void Enter() {
    LoadKindom();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(WorldMap::Instance()); }));
    map = WorldMap::Instance();
    ASSERT_TRUE(StepUntil([&] { return Packets(141).size() >= 9; }));
    ASSERT_TRUE(StepUntil([&] { return map->worldingBuildingDic.contains(120 * 10000 + 342); }));
  }
  engine::Ref<WorldBuildingType> Model(int x, int y) const {
    auto found = map->worldingBuildingDic.find(x * 10000 + y);
    return found == map->worldingBuildingDic.end() ? engine::Ref<WorldBuildingType>() : found->second;
  }

  std::unique_ptr<support::WorldAnswers> world;
  engine::Ref<WorldMap> map;
};

TEST_F(WorldMapTest, EnteringCentresOnTheCityTellsTheServerAndDrawsTheBlocksAround) {
  Enter();
  EXPECT_EQ(TileCal45::GetCenterXY(), XY(120, 342));
  ASSERT_EQ(Packets(149).size(), 1u);
  EXPECT_EQ(Decode<world::GetWorldInfoReq>(Packets(149).back()).x(), 120);
  EXPECT_EQ(Decode<world::GetWorldInfoReq>(Packets(141).front()).x(), 10 * 12 + 4);  // centre first
  EXPECT_EQ(Decode<world::GetWorldInfoReq>(Packets(141).front()).y(), 10 * 34 + 4);
  // Every point the server gave for the 3 x 3 has its model at its ground position.
  ASSERT_TRUE(
      StepUntil([&] { return map->worldingBuildingDic.size() >= world->Block(114, 334, 15, 15).size(); }));
  for (const auto& point : world->Block(114, 334, 15, 15)) {
    SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
    auto model = Model(point.x(), point.y());
    ASSERT_TRUE(model);
    EXPECT_EQ(static_cast<int>(model->buildingType), point.pointtype());
    const glm::vec3 at = model->transform().position();
    EXPECT_EQ(at, glm::vec3(model->mapx, 0.05f, model->mapy));
    EXPECT_EQ(glm::vec2(model->mapx, model->mapy), TileCal45::GetTilePosition(point.x(), point.y()));
    EXPECT_TRUE(model->gameObject().activeSelf());
  }
  EXPECT_EQ(Model(120, 342)->gameObject().name(), "zhucheng(Clone)");
}

TEST_F(WorldMapTest, APointHasOneModelThatARefreshReplacesFromItsPool) {
  Enter();
  const int made = WorldMap::numcount();
  map->AddWorldBuilding(WorldPointType::ENCAMPMENT, 0, 10, 20, Point(10, 20, WorldPointType::ENCAMPMENT),
                        false);
  auto first = Model(10, 20);
  ASSERT_TRUE(first);
  EXPECT_EQ(WorldMap::numcount(), made + 1);
  map->AddWorldBuilding(WorldPointType::ENCAMPMENT, 0, 10, 20, Point(10, 20, WorldPointType::ENCAMPMENT),
                        false);
  EXPECT_EQ(Model(10, 20), first);
  map->AddWorldBuilding(WorldPointType::ENCAMPMENT, 0, 10, 20, Point(10, 20, WorldPointType::ENCAMPMENT),
                        true);
  EXPECT_EQ(Model(10, 20), first);  // taken back out of its own free list
  EXPECT_EQ(WorldMap::numcount(), made + 1);
  EXPECT_TRUE(first->worldBuilding);
  // Type NONE takes the model away into its pool.
  map->AddWorldBuilding(WorldPointType::NONE, 0, 10, 20, nullptr, false);
  EXPECT_FALSE(Model(10, 20));
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(map->m_resourceManage.at(2)->length, 1);
}

TEST_F(WorldMapTest, ModelsAreChosenByPointKindAndAMissingRowGivesNone) {
  auto tile = std::make_shared<ResTileClientData>();
  tile->id = 5;
  tile->res_type = 2;
  auto monster = std::make_shared<RpgMonsterClientData>();
  monster->id = 31;
  monster->model = "12";
  auto unknown = std::make_shared<RpgMonsterClientData>();
  unknown->id = 32;
  unknown->model = "99";
  testsupport::SetTableRows(TableDefine::res_tile_client, std::vector{tile});
  testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster, unknown});
  Enter();
  struct Case {
    WorldPointType type;
    int itemId;
    const char* model;  // "" for none
  };
  const Case cases[] = {
      {WorldPointType::RESOURCE, 0, "nongchang(Clone)"},    // no table look-up
      {WorldPointType::RESOURCE, 5, "caishichang(Clone)"},  // res_type 2
      {WorldPointType::RESOURCE, 6, ""},                    // no row: no model
      {WorldPointType::MONSTER, 31, "m12(Clone)"},          // its own template
      {WorldPointType::MONSTER, 32, "zhucheng(Clone)"},     // no template "m99"
      {WorldPointType::MONSTER, 33, ""},                    // no row
      {WorldPointType::NPC_CITY, 0, "zhucheng(Clone)"},
      {WorldPointType::ENCAMPMENT, 0, "yingdi(Clone)"},
  };
  int y = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    engine::LogCapture log;
    y += 2;
    map->AddWorldBuilding(c.type, c.itemId, 300, y, Point(300, y, c.type, c.itemId), false);
    auto model = Model(300, y);
    if (*c.model == '\0') {
      EXPECT_FALSE(model);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is null"));
    } else {
      ASSERT_TRUE(model);
      EXPECT_EQ(model->gameObject().name(), c.model);
    }
  }
}

TEST_F(WorldMapTest, ASweepPutsBackOnlyModelsWhoseBlockLeftTheView) {
  Enter();
  // Fill up to more than 225 models: the centre's 3 x 3 holds some, far rows the rest.
  const std::size_t around = map->worldingBuildingDic.size();
  for (int i = 0; map->worldingBuildingDic.size() <= 225; ++i)
    map->AddWorldBuilding(WorldPointType::ENCAMPMENT, 0, 2 * (i % 200), 800 + 2 * (i / 200),
                          Point(0, 0, WorldPointType::ENCAMPMENT), false);
  const std::size_t far = map->worldingBuildingDic.size() - around;
  // Redrawing only the centre block from memory leaves its neighbours' models in place.
  map->StartRefresh();
  ASSERT_TRUE(map->refreshWorldBuilding);
  auto city = LoadBigMapInfo::CachedPoint(120, 342);
  ASSERT_TRUE(city);
  map->AddWorldBuilding(WorldPointType::PLAYER_CITY, 0, 120, 342, city, false);
  const auto swept = map->EndRefresh();
  EXPECT_EQ(swept.size(), far);
  for (int key : swept) EXPECT_GE(key % 10000, 800) << key;
  EXPECT_EQ(map->worldingBuildingDic.size(), around);
  // At 225 models or fewer no pass sweeps.
  map->StartRefresh();
  EXPECT_FALSE(map->refreshWorldBuilding);
  EXPECT_TRUE(map->EndRefresh().empty());
}

TEST_F(WorldMapTest, ATapOnBareGroundOpensThePointWindowForThatTileAndHighlightsIt) {
  std::vector<world::PointInfo> opened;
  WorldMapHooks::Current().OpenPointInfo = [&](const PointInfoPtr& point) { opened.push_back(*point); };
  Enter();
  map->MoveScreenToPointXY(101, 201, false);
  Frame();
  const glm::vec3 screen =
      engine::Camera::main()->WorldToScreenPoint(TileCal45::GetTilePosition(XY(101, 201)));
  engine::Input::SetMousePosition(screen);
  auto ground = engine::GameObject::Find("Ground");
  ASSERT_TRUE(ground);
  map->CameraHtiCallBack(*ground, glm::vec3(0.0f));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].x(), 101);
  EXPECT_EQ(opened[0].y(), 201);
  EXPECT_EQ(opened[0].pointtype(), 0);
  EXPECT_EQ(opened[0].gridtype(), 1);
  auto marker = map->TiledMap->SelectTilePos;
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->activeSelf());
  const glm::vec3 tile = TileCal45::GetTilePosition(XY(101, 201));
  EXPECT_EQ(marker->transform().position(), glm::vec3(tile.x, 0.02f, tile.z));
  // A tap on a model opens the window for its point.
  map->CameraHtiCallBack(Model(120, 342)->gameObject(), glm::vec3(0.0f));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].owneruid(), 880001);
}

TEST_F(WorldMapTest, AJumpTileIsShownAfterTheCityAndAfterTheEnterWork) {
  WorldMap::JumpWorldPos() = glm::vec3(300, 400, 0);
  std::optional<XY> centreAtEnter;
  WorldMap::OnEnterMap() = [&] { centreAtEnter = TileCal45::GetCenterXY(); };
  LoadKindom();
  ASSERT_TRUE(StepUntil([] { return WorldMap::Instance() && WorldMap::JumpWorldPos() == glm::vec3(0.0f); }));
  EXPECT_EQ(centreAtEnter, XY(120, 342));
  EXPECT_FALSE(WorldMap::OnEnterMap());
  EXPECT_EQ(TileCal45::GetCenterXY(), XY(300, 400));
  ASSERT_TRUE(StepUntil([&] {
    const auto packets = Packets(141);
    return std::any_of(packets.begin(), packets.end(), [](const ClientPacket& p) {
      return Decode<world::GetWorldInfoReq>(p).x() == 304 && Decode<world::GetWorldInfoReq>(p).y() == 404;
    });
  }));
}

// The ground point under the screen's middle is the one the main camera's ray finds at every
// frame: while nothing changed, after the point was written elsewhere, and after the camera, its
// rig or the screen point moved.
TEST_F(WorldMapTest, TheMiddlePointFollowsTheCameraAndIsWorkedOutAgainOnceWrittenElsewhere) {
  Enter();
  Settle();
  const auto camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  engine::Transform* rig = camera->transform().parent();
  ASSERT_NE(rig, nullptr);
  const auto expected = [&] {
    const engine::Ray ray = camera->ScreenPointToRay(map->screenPosition);
    return ray.origin + ray.direction * (ray.origin.y / -ray.direction.y);
  };
  const auto after = [&](const char* what, const std::function<void()>& change) {
    SCOPED_TRACE(what);
    change();
    Frame();
    EXPECT_EQ(WorldMap::m_middleInWorldPos(), expected());
  };
  after("nothing", [] {});
  after("written elsewhere", [] { WorldMap::m_middleInWorldPos() = glm::vec3(1.0f, 2.0f, 3.0f); });
  after("nothing again", [] {});
  after("the rig moved", [&] { rig->SetPosition(rig->position() + glm::vec3(3.0f, 0.0f, -2.0f)); });
  after("the camera moved", [&] {
    camera->transform().SetLocalPosition(camera->transform().localPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
  });
  after("the screen point", [&] { map->screenPosition.x += 40.0f; });
  after("written elsewhere again", [] { WorldMap::m_middleInWorldPos() = glm::vec3(0.0f); });
}

TEST_F(WorldMapTest, AMoveThatEndsOnTheSameTileAsksForNothing) {
  Enter();
  Settle();
  const std::size_t before = Packets(141).size();
  map->MoveScreenToPointXY(120, 342, false);
  Settle();
  EXPECT_EQ(Packets(141).size(), before);
  // Off the map's inner tiles nothing is asked for, but the centre is remembered.
  map->MoveScreenToPointXY(0, 4, false);
  Settle();
  EXPECT_EQ(Packets(141).size(), before);
  EXPECT_EQ(map->_lastSendCenter, XY(0, 4));
  // Back on the city's tile the centre is checked again (stale blocks show it as requests).
  LoadBigMapInfo::ClearAllMapsInfo();
  map->MoveScreenToPointXY(120, 342, false);
  ASSERT_TRUE(StepUntil([&] { return Packets(141).size() > before; }));
}

TEST_F(WorldMapTest, ATeleportReplyTakesTheOldCityAwayAndCentresOnTheNewOne) {
  Enter();
  auto oldModel = Model(120, 342);
  world::TeleportReq req;
  req.mutable_target()->set_x(300);
  req.mutable_target()->set_y(600);
  LoadBigMapInfo::SendReqTeleport(req, true);
  ASSERT_TRUE(StepUntil([] { return GlobalData::RoleData()->X == 300; }));
  EXPECT_FALSE(LoadBigMapInfo::CachedPoint(120, 342));
  EXPECT_FALSE(Model(120, 342));
  EXPECT_FALSE(oldModel->gameObject().activeSelf());
  EXPECT_EQ(TileCal45::GetCenterXY(), XY(300, 600));
  // The new city arrives as a push of its point.
  world->PushWorldInfo({world->OwnCity()});
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Model(300, 600)); }));
}

TEST_F(WorldMapTest, TheGroundIsDrawnAroundTheCameraAndDecorationsStayOffPoints) {
  Enter();
  TiledMap& tiles = *map->TiledMap;
  ASSERT_TRUE(StepUntil([&] { return !tiles._MapTrans.empty(); }));
  // Every visible cell with a terrain tile has one, at its centre, showing the mesh of its image.
  for (const XY& xy : tiles._XyList) {
    const TileParams source = map->TileCal->GetSource(xy);
    auto found = tiles._MapTrans.find(TiledMap::FetchTileId(xy));
    ASSERT_EQ(found != tiles._MapTrans.end(), !source.Image.empty()) << xy.ToString();
    if (found == tiles._MapTrans.end()) continue;
    EXPECT_EQ(found->second->transform().position(), TileCal45::GetTilePosition(xy));
    ASSERT_TRUE(found->second->MeshFilter->sharedMesh) << source.Image;
    EXPECT_EQ(found->second->MeshFilter->sharedMesh->name, source.Image);
  }
  for (const auto& [id, decoration] : tiles._MapSurs) {
    const XY xy = TiledMap::FetchTileXY(id);
    EXPECT_FALSE(LoadBigMapInfo::HasCacheData(xy.X, xy.Y)) << xy.ToString();
  }
  // Far away the terrain goes back to the pool; the decorations stay.
  const std::size_t decorations = tiles._MapSurs.size();
  map->MoveScreenToPointXY(400, 900, false);
  ASSERT_TRUE(StepUntil([&] { return tiles._MapTrans.count(TiledMap::FetchTileId(XY(400, 900))) == 1; }));
  EXPECT_EQ(tiles._MapTrans.count(TiledMap::FetchTileId(XY(120, 342))), 0u);
  EXPECT_GE(tiles._MapSurs.size(), decorations);
}

TEST_F(WorldMapTest, TheGroundRefreshesOnlyAfterTheCentreMovedMoreThanTheSquareRootOfFive) {
  Enter();
  TiledMap& tiles = *map->TiledMap;
  tiles._LastCenter = XY(10, -20);
  EXPECT_FALSE(tiles.CheckCenter({12.0f, -19.0f}));  // squared distance 5
  EXPECT_EQ(tiles._LastCenter, XY(10, -20));
  EXPECT_TRUE(tiles.CheckCenter({12.9f, -18.1f}));
  EXPECT_EQ(tiles._LastCenter, XY(12, -18));
}

TEST_F(WorldMapTest, TileTypesShareTheirTemplatesAndAnUnknownNameHasNone) {
  Enter();
  const TiledMap& tiles = *map->TiledMap;
  struct Case {
    const char* type;
    engine::Ref<engine::Transform> prefab;
  };
  for (const Case& c : {Case{"Desert", tiles.Desert},
                        {"Grass", tiles.Desert},
                        {"Snow", tiles.Snow},
                        {"Lake", tiles.Snow},
                        {"Sur", tiles.Sur},
                        {"Rock", tiles.Sur},
                        {"Sur4", tiles.Sur4}}) {
    ASSERT_TRUE(c.prefab) << c.type;
    EXPECT_EQ(tiles.FetchPrefab(c.type).Get(), c.prefab.Get()) << c.type;
  }
  for (const char* none : {"None", "", "Swamp", "grass"}) EXPECT_FALSE(tiles.FetchPrefab(none)) << none;
}

TEST_F(WorldMapTest, ClearingAroundACellTakesAtMostOneDecorationAndTheSweepFollowsThePoints) {
  Enter();
  TiledMap& tiles = *map->TiledMap;
  const auto decorate = [&](int x, int y) {
    auto object = tiles.TilePool->Spawn(tiles.Sur);
    tiles._MapSurs[TiledMap::FetchTileId(XY(x, y))] = object->gameObject().GetComponent<Tile>();
  };
  tiles._MapSurs.clear();
  decorate(9, 19);
  decorate(10, 18);
  tiles.ClearSurface(10, 20);
  EXPECT_FALSE(tiles._MapSurs.contains(TiledMap::FetchTileId(XY(9, 19))));
  EXPECT_TRUE(tiles._MapSurs.contains(TiledMap::FetchTileId(XY(10, 18))));
  tiles.ClearSurface(50, 50);  // nothing around it
  EXPECT_EQ(tiles._MapSurs.size(), 1u);
  // A point cached on a decorated cell: the sweep after a point refresh takes it away.
  LoadBigMapInfo::CacheMapInfo(10, 18, Point(10, 18, WorldPointType::ENCAMPMENT), false);
  map->StartRefresh();
  map->EndRefresh();
  EXPECT_TRUE(tiles._MapSurs.empty());
}

// The geometry itself.
TEST(TileCal45, TilePositionsAndTheTileUnderAGroundPoint) {
  const glm::vec3 corner = TileCal45::GetTilePosition(XY(511, 1023));
  EXPECT_NEAR(corner.x, 361.33f, 0.005f);
  EXPECT_EQ(corner.y, 0.0f);
  EXPECT_NEAR(corner.z, -723.37f, 0.005f);
  const float h = TileCal45::TileWidth() / 2.0f;
  struct Case {
    glm::vec2 ground;
    XY tile;
  };
  for (const Case& c : {Case{{0.0f, 0.0f}, {0, 0}},
                        {{0.9f * h, -0.9f * h}, {1, 1}},
                        {{1.2f * h, -0.1f * h}, {2, 0}},
                        {{361.33f, -723.37f}, {511, 1023}}}) {
    EXPECT_EQ(TileCal45::TileAt(c.ground), c.tile) << c.ground.x << "," << c.ground.y;
  }
  // Without an instance the static answers are neutral.
  EXPECT_EQ(TileCal45::GetXY({30.0f, -30.0f}), XY(0, 0));
  EXPECT_EQ(TileCal45::GetCenterXY(), XY(0, 0));
  EXPECT_EQ(TileCal45::GetCameraPos(XY(5, 5)), glm::vec2(0.0f));
}

// The ground under the centre follows every change of the map's camera and the switch to another
// camera, and stays as it was while nothing changed: each time the point a fresh pick finds.
TEST(TileCal45, TheCentreFollowsEveryChangeOfTheCameraAndTheSwitchToAnother) {
  engine::Engine eng;
  auto rig = engine::GameObject::Create("Rig");
  rig->transform().SetPosition({10.0f, 0.0f, -20.0f});
  auto lens = engine::GameObject::Create("Camera");
  lens->transform().SetParent(&rig->transform());
  lens->transform().SetLocalPosition({0.0f, 30.0f, -10.0f});
  lens->transform().SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
  auto camera = lens->AddComponent<engine::Camera>();
  auto other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
  other->transform().SetPosition({-40.0f, 25.0f, 5.0f});
  other->transform().SetLocalEulerAngles({50.0f, 20.0f, 0.0f});
  auto map = engine::GameObject::Create("Map")->AddComponent<TileCal45>();
  map->Camera = camera;
  glm::vec2 last = map->GetCenterV2();
  EXPECT_EQ(last, map->GetClickTileV2({0.5f, 0.5f}));
  const auto after = [&](const char* what, std::optional<bool> moves, const std::function<void()>& change) {
    SCOPED_TRACE(what);
    change();
    const glm::vec2 centre = map->GetCenterV2();
    EXPECT_EQ(centre, map->GetClickTileV2({0.5f, 0.5f}));
    EXPECT_EQ(map->_centerVector2, centre);
    if (moves) {
      EXPECT_EQ(centre != last, *moves);
    }
    last = centre;
  };
  after("nothing", false, [] {});
  after("the rig moved", true, [&] { rig->transform().SetPosition({12.0f, 0.0f, -26.0f}); });
  after("the camera moved on the rig", true, [&] {
    lens->transform().SetLocalPosition({0.0f, 40.0f, -12.0f});
  });
  after("the camera turned", true, [&] { lens->transform().SetLocalEulerAngles({55.0f, 10.0f, 0.0f}); });
  // A lens or viewport change may leave the centre's ray as it was, to the last bit or nearly.
  after("its field of view", std::nullopt, [&] { camera->SetFieldOfView(40.0f); });
  after("its viewport", std::nullopt, [&] { camera->SetRect({0.0f, 0.25f, 0.5f, 0.5f}); });
  after("nothing again", false, [] {});
  after("another camera", true, [&] { map->Camera = other; });
  after("the first camera again", true, [&] { map->Camera = camera; });
  after("no camera", true, [&] { map->Camera = nullptr; });
  EXPECT_EQ(last, glm::vec2(0.0f));
}

TEST_F(WorldMapTest, TheVisibleTilesStayOnTheMapAtItsEdges) {
  Enter();
  for (auto [x, y] : {std::pair{510, 500}, {250, 2}, {1, 1021}}) {
    map->MoveScreenToPointXY(x, y, false);
    const auto& visible = map->TileCal->FuncGetvisableTileDict();
    ASSERT_FALSE(visible.empty());
    for (const XY& xy : visible) {
      EXPECT_TRUE(xy.X >= 0 && xy.X < 512 && xy.Y >= 0 && xy.Y < 1024) << xy.ToString();
      EXPECT_EQ((xy.X - xy.Y) % 2, 0) << xy.ToString();
    }
  }
}

TEST_F(WorldMapTest, TheCoveringDecorationIsTheOwnOrAFourCellOneAbove) {
  Enter();
  TileData::DestroyInstance();
  std::ifstream in(testsupport::SourceDir() / "tests" / "platform" / "tmx" / "fixtures" / "map-csv.tmx");
  std::stringstream text;
  text << in.rdbuf();
  TileData::GetInstance().Init(text.str());
  const TileCal45& cal = *map->TileCal;
  EXPECT_EQ(cal.GetAreaSurSource(XY(5, 2)), (TileParams{"sur4_0", "Sur4"}));  // (4, 1) above-left
  EXPECT_EQ(cal.GetAreaSurSource(XY(4, 3)), (TileParams{"sur_1", "Sur"}));    // its own
  EXPECT_EQ(cal.GetAreaSurSource(XY(2, 2)), TileParams{});  // "Sur" at (2, 0) does not cover it
  EXPECT_EQ(cal.GetAreaSurSource(XY(0, 0)), TileParams{});
}

TEST_F(WorldMapTest, SeededMonstersLeaveAtTheirEndAndBesiegedCitiesShowTheirShieldFlagAndZombie) {
  // Pinned half-way through a second: the server's now is the client's.
  engine::WallClock::Pin(
      engine::WallClock::TimePoint(std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
  struct Unpin {
    ~Unpin() { engine::WallClock::Unpin(); }
  } unpin;
  const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
  support::WorldRules rules;
  rules.monsterIds = {5001};
  rules.now = [now] { return now; };
  rules.monsterCycle = 30;
  rules.shieldedPercent = 50;
  world = std::make_unique<support::WorldAnswers>(server, rules);
  Enter();
  // Every point has its model, but for a monster that ends within the second (its time-out
  // counts whole seconds and fires at once).
  const auto points = world->Block(114, 334, 15, 15);
  ASSERT_TRUE(StepUntil([&] {
    return std::all_of(points.begin(), points.end(), [&](const world::PointInfo& point) {
      return Model(point.x(), point.y()) || (point.pointtype() == 4 && point.deadtime() <= now + 1);
    });
  }));
  Settle();
  const world::PointInfo* monster = nullptr;
  const world::PointInfo* besieged = nullptr;
  const world::PointInfo* open = nullptr;
  for (const auto& point : points) {
    if (point.pointtype() == 4 && point.deadtime() > now + 1 &&
        (!monster || point.deadtime() < monster->deadtime()))
      monster = &point;
    if (point.pointtype() == 1 && point.owneruid() != 880001)
      (point.shieldtime() > now ? besieged : open) = &point;
  }
  ASSERT_TRUE(monster);
  ASSERT_TRUE(besieged);
  ASSERT_TRUE(open);
  EXPECT_LE(monster->deadtime(), now + 30);
  EXPECT_GE(monster->amount(), 20);

  // The besieged city: its bubble, its flag and the zombie at its gate; the other flies none.
  auto unit = Model(besieged->x(), besieged->y())->gameObject().GetComponent<BuildUnit>();
  ASSERT_TRUE(unit);
  ASSERT_TRUE(unit->shieldEffectTr);
  EXPECT_TRUE(unit->shieldEffectTr->activeSelf());
  ASSERT_TRUE(unit->flag);
  EXPECT_TRUE(unit->flag->gameObject().activeSelf());
  ASSERT_TRUE(unit->_comingZ);
  EXPECT_EQ(unit->_comingZ->name(), "Hero_Z(Clone)");
  auto other = Model(open->x(), open->y())->gameObject().GetComponent<BuildUnit>();
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->shieldEffectTr);
  ASSERT_TRUE(other->flag);
  EXPECT_FALSE(other->flag->gameObject().activeSelf());

  // The monster's figure counts down to its end; then its point is empty ground and its model
  // and label are gone.
  auto figure = Model(monster->x(), monster->y());
  ASSERT_TRUE(figure);
  auto timeout = figure->gameObject().GetComponent<MonsterTimeOut>();
  ASSERT_TRUE(timeout);
  EXPECT_TRUE(timeout->IsScheduled());
  const int key = figure->gameObject().GetInstanceID();
  EXPECT_TRUE(BuildingHeadManage::objectDic().contains(key));
  // Half a second into the second, the time-out counts the whole seconds left: it fires half a
  // second before the dead time.
  engine::WallClock::Advance(std::chrono::seconds(monster->deadtime() - now - 2));
  Frame();
  EXPECT_TRUE(Model(monster->x(), monster->y()));
  engine::WallClock::Advance(std::chrono::seconds(1));
  Frame();
  EXPECT_FALSE(Model(monster->x(), monster->y()));
  EXPECT_FALSE(LoadBigMapInfo::HasCacheData(monster->x(), monster->y()));
  EXPECT_FALSE(figure->gameObject().activeSelf());
  EXPECT_FALSE(BuildingHeadManage::objectDic().contains(key));
}

}  // namespace
