#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "city/BuildInfoView.h"
#include "city/BuildInfoViewManage.h"
#include "city/CBaseBuildingManager.h"
#include "city/CSLGObject.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UISprite.h"
#include "player/QueueListManage.h"
#include "tests/city/BuildingFixture.h"

namespace {

using namespace buildingtest;
using engine::GameObject;
using engine::Ref;

// A model with the anchors of the level model and the arrow.
std::string Model(const std::string& name) {
  return "<Template><GameObject name=\"" + name +
         "\"><Component type=\"MeshRenderer\"/><GameObject name=\"LvPos\"/><GameObject name=\"ArrowPos\"/>"
         "</GameObject></Template>";
}

// A queue of the kind running for another minute.
response::UserQueue Running(int qid, int kind) {
  const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
  response::UserQueue queue;
  queue.set_qid(qid);
  queue.set_type(kind);
  queue.set_starttime(now);
  queue.set_finishtime(now + 60);
  queue.set_endtime(now + 60);
  return queue;
}

class CityBuildingsTest : public testing::Test, public BuildingFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"castle", "barracks", "lumberyard", "plot_castle", "plot_field"})
      AddTemplate(std::string("Building/") + name + ".prefab", Model(name));
  }

  // The home city's building root with the positions 1 to 4, as the scene holds it.
  void OpenCity() {
    root = GameObject::Create("Buildings");
    for (int position = 1; position <= 4; ++position) {
      auto node = GameObject::Create(std::to_string(position));
      node->transform().SetParent(&root->transform(), false);
      node->AddComponent<CSLGObject>();
      auto collider = GameObject::Create("MeshCollider");
      collider->transform().SetParent(&node->transform(), false);
    }
    city = root->AddComponent<CBaseBuildingManager>();
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  static CBuilding& At(int position) { return *CBuildingManage::SearchBuilding(position); }
  static std::string ModelName(int position) {
    const auto& model = At(position).BuildingGObject();
    return model ? model->name() : "<none>";
  }
  static std::string LevelModelName(int position) {
    const auto& level = At(position).lvModel;
    return level ? level->name() : "<none>";
  }
  static bool ArrowShown(int position) {
    const auto& arrow = At(position).arrowModel;
    return arrow && arrow->activeSelf();
  }
  // The names of the children of the position node.
  std::vector<std::string> NodeChildren(int position) const {
    std::vector<std::string> names;
    auto node = root->transform().Find(std::to_string(position));
    for (int i = 0; i < node->childCount(); ++i) names.push_back(node->GetChild(i)->name());
    return names;
  }
  static void SetWood(int64_t wood) {
    common::UserResource resource = *GlobalData::Resource();
    resource.set_wood(wood);
    GlobalData::ResourceChange(resource);
  }

  Ref<GameObject> root;
  Ref<CBaseBuildingManager> city;
};

TEST_F(CityBuildingsTest, TheLoginBuildsOneObjectPerPositionInTheSceneWithItsLevelModel) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4), Record(3, 0)}));
  OpenCity();
  EXPECT_EQ(ModelName(1), "castle(Clone)");
  EXPECT_EQ(LevelModelName(1), "BuildingLv_4(Clone)");
  EXPECT_EQ(At(1).lvModel->transform().parent()->name(), "LvPos");
  EXPECT_EQ(ModelName(2), "barracks(Clone)");
  EXPECT_EQ(LevelModelName(2), "BuildingLv_5(Clone)");
  EXPECT_EQ(&At(2).BuildingGObject()->transform().parent()->gameObject(),
            &root->transform().Find("2")->gameObject());
  // An empty position of the open area shows its ground, without a level model.
  EXPECT_EQ(ModelName(3), "plot_field(Clone)");
  EXPECT_EQ(LevelModelName(3), "<none>");
  // The position without a record gets an empty building; its area is locked: nothing shows.
  ASSERT_NE(CBuildingManage::SearchBuilding(4), nullptr);
  EXPECT_EQ(ModelName(4), "<none>");
  EXPECT_EQ(city->cSLGObjectDic.size(), 4u);
  EXPECT_EQ(At(1).GetCSLGObject()->ObjectType(), CObjectType_Citadel);
  EXPECT_EQ(At(2).GetCSLGObject()->ObjectType(), CObjectType_Barracks);
  EXPECT_EQ(At(3).GetCSLGObject()->ObjectType(), CObjectType_Tile);
  EXPECT_EQ(At(2).currentBuildState, BuildingState::BuildingState_Normal);
  EXPECT_FALSE(At(2).m_buildingModel);  // first drawn idle: no effect
}

TEST_F(CityBuildingsTest, ALevelPushRedrawsExactlyThatBuildingWithoutReloadingItsModel) {
  ASSERT_TRUE(
      LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4), Record(3, kBarracks1 + 4)}));
  OpenCity();
  const GameObject* model2 = At(2).BuildingGObject().Get();
  const GameObject* level3 = At(3).lvModel.Get();
  const GameObject* level1 = At(1).lvModel.Get();
  changedPositions.clear();
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 5)));
  Frames(2);
  EXPECT_EQ(changedPositions, (std::vector<int>{2}));
  EXPECT_EQ(At(2).BuildingGObject().Get(), model2);
  EXPECT_EQ(LevelModelName(2), "BuildingLv_6(Clone)");
  EXPECT_EQ(At(3).lvModel.Get(), level3);
  EXPECT_EQ(At(1).lvModel.Get(), level1);
  EXPECT_EQ(LevelModelName(3), "BuildingLv_5(Clone)");
}

TEST_F(CityBuildingsTest, ALoginFillWhileTheCityIsOpenRedrawsEachPositionFromItsNewRecord) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4)}));
  OpenCity();
  CBuilding* before = &At(2);
  RefillWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 6)});  // as after a reconnect
  Frames(2);
  ASSERT_NE(&At(2), before);                    // the pool gave the position another building object
  EXPECT_EQ(before->GetCSLGObject(), nullptr);  // the old object let go of the node
  ASSERT_NE(At(2).GetCSLGObject(), nullptr);
  EXPECT_EQ(LevelModelName(2), "BuildingLv_7(Clone)");
  EXPECT_EQ(At(2).GetCSLGObject()->Building(), &At(2));
  const auto children = NodeChildren(2);
  EXPECT_EQ(std::count(children.begin(), children.end(), "barracks(Clone)"), 1);
  EXPECT_EQ(BuildInfoViewManage::objectDic().count(before), 0u);
  // A position the refill named no record for is in the store again, empty, drawn once.
  ASSERT_NE(CBuildingManage::SearchBuilding(3), nullptr);
  EXPECT_EQ(At(3).GetCSLGObject()->Building(), &At(3));
  const auto ground = NodeChildren(3);
  EXPECT_EQ(std::count(ground.begin(), ground.end(), "plot_field(Clone)"), 1);
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kLumberYard1, false), &At(3));
}

TEST_F(CityBuildingsTest, AnUpgradeShowsItsWorkAndItsEndPlaysTheFinishOnce) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  OpenCity();
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 4, 2, 900)));
  Frames(2);
  ASSERT_TRUE(At(2).m_buildingModel);
  EXPECT_EQ(At(2).m_buildingModel->name(), "BuildIngEffect(Clone)");
  // Drawn again while the work runs: the effect stays, one of it.
  const GameObject* working = At(2).m_buildingModel.Get();
  At(2).ShowBuilding();
  Frames(2);
  EXPECT_EQ(At(2).m_buildingModel.Get(), working);
  EXPECT_EQ(At(2).currentBuildState, BuildingState::BuildingState_Upgrade);
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 5)));
  Frames(2);
  ASSERT_TRUE(At(2).m_buildingModel);
  EXPECT_EQ(At(2).m_buildingModel->name(), "BuildFinish(Clone)");
  const GameObject* finish = At(2).m_buildingModel.Get();
  At(2).ShowBuilding();  // idle drawn again: no second finish
  Frames(2);
  EXPECT_EQ(At(2).m_buildingModel.Get(), finish);
  auto children = NodeChildren(2);
  EXPECT_EQ(std::count(children.begin(), children.end(), "BuildIngEffect(Clone)"), 0);
  EXPECT_EQ(std::count(children.begin(), children.end(), "BuildFinish(Clone)"), 1);
  // The finish plays, then goes; the next upgrade shows its work and its end again.
  for (int i = 0; i < 10; ++i) Frame(0.5);  // a frame's time step is capped at a third of a second
  EXPECT_FALSE(At(2).m_buildingModel);
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 5, 2, 900)));
  Frames(2);
  ASSERT_TRUE(At(2).m_buildingModel);
  EXPECT_EQ(At(2).m_buildingModel->name(), "BuildIngEffect(Clone)");
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 6)));
  Frames(2);
  ASSERT_TRUE(At(2).m_buildingModel);
  EXPECT_EQ(At(2).m_buildingModel->name(), "BuildFinish(Clone)");
}

TEST_F(CityBuildingsTest, ARemovalThatEndedShowsThePositionsGroundAndClearKeepsTheCollider) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  OpenCity();
  ASSERT_TRUE(Pushed(Record(2, 0)));
  Frames(2);
  EXPECT_EQ(ModelName(2), "plot_field(Clone)");
  EXPECT_EQ(At(2).GetCSLGObject()->ObjectType(), CObjectType_Tile);
  At(2).Clear();
  Frames(1);
  EXPECT_EQ(NodeChildren(2), (std::vector<std::string>{"MeshCollider"}));
}

// Runs an action in the end-of-frame phase of its task, among the other tasks in their order.
class FrameEndProbe : public engine::Behaviour {
 public:
  engine::Task AtFrameEnd(std::function<void()> act) {
    co_await engine::WaitForEndOfFrame{};
    act();
  }
};

TEST_F(CityBuildingsTest, RedrawsRunAtTheFrameEndInTheOrderAskedForAmongTheOtherTasks) {
  ASSERT_TRUE(
      LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4), Record(3, kBarracks1 + 4)}));
  OpenCity();
  auto probe = GameObject::Create("probe")->AddComponent<FrameEndProbe>();
  Frames(1);
  // Which of the positions 1 to 3 show their model.
  const auto drawn = [] {
    std::string shown;
    for (int position = 1; position <= 3; ++position) shown += At(position).BuildingGObject() ? '1' : '0';
    return shown;
  };
  std::vector<std::string> notes;  // drawn() as the probe's task saw it
  const auto note = [&] { notes.push_back(drawn()); };
  const auto show = [](int position) { At(position).ShowBuilding(); };
  const auto probeNow = [&](std::function<void()> act) {
    probe->StartCoroutine(probe->AtFrameEnd(std::move(act)));
  };
  struct Row {
    const char* what;
    std::function<void()> ask;  // with no model shown anywhere
    std::vector<std::string> notes;
    std::string afterOneFrame, afterTwo;
  };
  for (const Row& row : std::vector<Row>{
           {"three shown in one go, a task started after them",
            [&] { show(1), show(2), show(3), probeNow(note); },
            {"111"},
            "111",
            "111"},
           {"a task started between the first and the second",
            [&] { show(1), probeNow(note), show(2), show(3); },
            {"100"},
            "111",
            "111"},
           {"two tasks between, one building shown twice",
            [&] { show(3), probeNow(note), show(1), probeNow(note), show(2), show(3); },
            {"001", "101"},
            "111",
            "111"},
           {"shown by a task that runs before them at the frame's end: drawn the next frame",
            [&] {
              probeNow([&] { note(), show(3); });
              show(1), show(2);
            },
            {"000"},
            "110",
            "111"},
           {"a building taken down after it was shown: drawn again from its record",
            [&] { show(1), show(2), show(3), At(2).Clear(), At(2).OnDestory(); },
            {},
            "111",
            "111"},
           {"the UI root deactivated before the frame's end: nothing drawn",
            [&] {
              show(1), show(2), probeNow(note), show(3);
              ui->gameObject().SetActive(false);
            },
            {"000"},
            "000",
            "000"},
       }) {
    SCOPED_TRACE(row.what);
    for (int position = 1; position <= 3; ++position) At(position).OnDestory();
    notes.clear();
    ASSERT_EQ(drawn(), "000");
    row.ask();
    EXPECT_EQ(drawn(), "000");  // nothing before the frame's end
    Frames(1);
    EXPECT_EQ(drawn(), row.afterOneFrame);
    Frames(1);
    EXPECT_EQ(drawn(), row.afterTwo);
    EXPECT_EQ(notes, row.notes);
    ui->gameObject().SetActive(true);
    Frames(1);
  }
  // Drawn once more: each position holds one model, none left over from the rows.
  for (int position = 1; position <= 3; ++position) show(position);
  Frames(2);
  EXPECT_EQ(drawn(), "111");
  for (int position = 1; position <= 3; ++position) {
    const auto children = NodeChildren(position);
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](const std::string& name) {
                              return name.ends_with("(Clone)") && !name.starts_with("Building");
                            }),
              1)
        << position;
  }
}

TEST_F(CityBuildingsTest, ALockedAreaKeepsItsPositionsAsTheyWereUntilItOpens) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1)}));
  OpenCity();
  EXPECT_EQ(ModelName(4), "<none>");  // area 2 waits for campaign 101
  CityAreaManager::LstUserCityArea().push_back(101);
  At(4).ShowBuilding();
  Frames(2);
  EXPECT_EQ(ModelName(4), "plot_field(Clone)");
}

TEST_F(CityBuildingsTest, TheWallsFireBurnsOverEachBuildingWhileItLasts) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1), Record(2, kBarracks1), Record(3, 0)}));
  OpenCity();
  EXPECT_FALSE(At(2).m_buildingFire);
  response::UserWall wall;
  wall.set_health(100);
  wall.set_firetime(static_cast<int>(GlobalData::GetServerTimeSecond() + 60));
  CUserWallManage::UpdateUserWall(wall);
  ASSERT_TRUE(At(1).m_buildingFire);
  EXPECT_EQ(At(1).m_buildingFire->name(), "BuildIngFire(Clone)");
  ASSERT_TRUE(At(2).m_buildingFire);
  EXPECT_FALSE(At(3).m_buildingFire);  // an empty position has no rows
  const GameObject* fire = At(2).m_buildingFire.Get();
  CUserWallManage::UpdateUserWall(wall);  // still burning: the one fire stays
  EXPECT_EQ(At(2).m_buildingFire.Get(), fire);
  ASSERT_TRUE(Pushed(Record(1, 0)));  // the headquarters' position emptied: its fire goes too
  Frames(2);
  EXPECT_FALSE(At(1).m_buildingFire);
  wall.set_firetime(static_cast<int>(GlobalData::GetServerTimeSecond() - 1));
  CUserWallManage::UpdateUserWall(wall);
  Frames(1);
  EXPECT_FALSE(At(2).m_buildingFire);
}

TEST_F(CityBuildingsTest, ArrowsFollowTheNextLevelsConditionsOnTheNextResourceChange) {
  // Every level above the first costs 100 wood; the login gives 8,000.
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4)}));
  OpenCity();
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_TRUE(ArrowShown(2));
  SetWood(99);
  SetWood(50);  // several changes in one frame: one refresh after the frame's updates
  EXPECT_TRUE(ArrowShown(2));
  Frames(2);
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
  SetWood(100);
  Frames(2);
  EXPECT_TRUE(ArrowShown(2));

  // A building upgrade starting blocks every arrow at the next resource change, although no
  // cost was crossed.
  QueueListManage::UpdateAddQueue(Running(31, 1));
  Frames(2);
  EXPECT_TRUE(ArrowShown(2));  // arrows follow the resources, not the queue
  SetWood(101);
  Frames(2);
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
}

TEST_F(CityBuildingsTest, ArrowsTakeTheCostsOfALevelTableLoadedWhileTheCityIsOpen) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4)}));
  OpenCity();
  SetWood(2000);  // above the 100 wood of each next level: both arrows stay
  Frames(2);
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_TRUE(ArrowShown(2));
  // A new level table whose next levels cost 1,000 wood: a change to 500 crosses its costs,
  // though not the old table's.
  std::vector<std::shared_ptr<BuildingData>> levels;
  for (const int first : {kHeadquarters1, kBarracks1, kLumberYard1})
    for (int index = 0; index < 25; ++index) levels.push_back(Level(first + index, index == 0 ? 0 : 1000));
  testsupport::SetTableRows(TableDefine::building, levels);
  SetWood(500);
  Frames(2);
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
  SetWood(1000);
  Frames(2);
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_TRUE(ArrowShown(2));
  // A change of another resource alone crosses no cost; one that moves it and the wood in the
  // same change is checked on the wood.
  common::UserResource resource = *GlobalData::Resource();
  resource.set_silver(resource.silver() + 5);
  GlobalData::ResourceChange(resource);
  Frames(2);
  EXPECT_TRUE(ArrowShown(2));
  resource.set_food(resource.food() + 5);
  resource.set_wood(999);
  GlobalData::ResourceChange(resource);
  Frames(2);
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
}

TEST_F(CityBuildingsTest, TwoArrowRequestsInOneFrameMakeOneArrow) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  SetWood(0);
  OpenCity();
  ASSERT_FALSE(At(2).arrowModel);
  SetWood(500);
  At(2).CreateBuildUpArrow();
  At(2).CreateBuildUpArrow();
  Frames(2);
  ASSERT_TRUE(At(2).arrowModel);
  const auto anchor = At(2).BuildingGObject()->transform().Find("ArrowPos");
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->childCount(), 1);
}

// Position nodes out of order, one position twice and a child that names no position: the
// manager lists the positions in order, the later node of a position in its entry, and a
// building's change redraws the node listed for it.
TEST_F(CityBuildingsTest, ThePositionsAreListedInOrderWithTheLaterNodeOfAPosition) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1), Record(3, kBarracks1)}));
  root = GameObject::Create("Buildings");
  std::vector<Ref<CSLGObject>> nodes;
  for (const char* name : {"3", "1", "Decor", "2", "1"}) {
    auto node = GameObject::Create(name);
    node->transform().SetParent(&root->transform(), false);
    nodes.push_back(node->AddComponent<CSLGObject>());
  }
  {
    engine::LogCapture log;
    city = root->AddComponent<CBaseBuildingManager>();
    EXPECT_TRUE(log.Contains("\"Decor\" is no position id"));
  }
  Frames(2);
  std::vector<std::pair<int, const CSLGObject*>> listed;
  for (const auto& [position, node] : city->cSLGObjectDic) listed.emplace_back(position, node.Get());
  const std::vector<std::pair<int, const CSLGObject*>> expected{
      {1, nodes[4].Get()}, {2, nodes[3].Get()}, {3, nodes[0].Get()}};
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(At(1).GetCSLGObject(), nodes[4].Get());
  EXPECT_EQ(ModelName(3), "barracks(Clone)");
  city->BuildingChange(7);  // no such position: nothing
  Frames(1);
  EXPECT_EQ(ModelName(3), "barracks(Clone)");
}

TEST_F(CityBuildingsTest, LeavingTheCityUnlinksItsBuildingsFromTheGoneNodes) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  OpenCity();
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kBarracks1, false), &At(2));
  engine::Object::Destroy(root);
  Frames(1);
  EXPECT_EQ(At(2).GetCSLGObject(), nullptr);
  // Not shown any more: the search points at the lowest free position that allows a barracks.
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kBarracks1, false), &At(3));
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kBarracks1, true), &At(2));
}

TEST_F(CityBuildingsTest, TheTopLevelShowsNoArrowAndLevelsWithoutARowNoLevelModel) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 24), Record(3, kBarracks1 + 40)}));
  OpenCity();
  EXPECT_EQ(LevelModelName(2), "BuildingLv_25(Clone)");
  EXPECT_FALSE(ArrowShown(2));
  EXPECT_EQ(ModelName(3), "barracks(Clone)");  // the description row is shared by all levels
  EXPECT_EQ(LevelModelName(3), "<none>");
  EXPECT_FALSE(At(3).arrowModel);
}

// ---- status icons and names ----

std::string IconOf(const CBuilding& building) {
  const auto it = BuildInfoViewManage::objectDic().find(const_cast<CBuilding*>(&building));
  if (it == BuildInfoViewManage::objectDic().end() || !it->second) return "<no view>";
  const auto& icon = it->second->m_icon;
  return icon && icon->gameObject().activeSelf() ? icon->spriteName() : "<hidden>";
}

TEST_F(CityBuildingsTest, EachBuildingWithAModelHasAViewWhoseIconFollowsTheQueues) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4), Record(3, 0)}));
  OpenCity();
  EXPECT_EQ(BuildInfoViewManage::objectDic().size(), 3u);
  EXPECT_EQ(IconOf(At(2)), "img_tip_kongxian");  // barracks with nothing training
  EXPECT_EQ(IconOf(At(1)), "<hidden>");
  EXPECT_EQ(IconOf(At(3)), "<hidden>");
  server.Push(ServerPacket::Of(10001, Running(41, 2)));
  ASSERT_TRUE(StepUntil([] { return IconOf(At(2)) == "<hidden>"; }));
}

struct IconCase {
  const char* name;
  int type;
  std::vector<int> queueKinds;  // queues that run
  int64_t wounded;
  std::string icon;  // empty: none shown
};

TEST_F(CityBuildingsTest, TheStatusIconOfEachKind) {
  const IconCase cases[] = {
      {"wall, nothing repaired", 1, {}, 0, "img_tip_yiyuan"},
      {"wall, traps repaired only", 1, {15}, 0, "img_tip_yiyuan"},
      {"wall, walls repaired only", 1, {16}, 0, "img_tip_yiyuan"},
      {"wall, both repaired", 1, {15, 16}, 0, ""},
      {"barracks idle", 4, {}, 0, "img_tip_kongxian"},
      {"barracks training", 4, {2}, 0, ""},
      {"hospital, wounded waiting", 5, {}, 3, "img_tip_yiyuan"},
      {"hospital, no wounded", 5, {}, 0, ""},
      {"hospital healing", 5, {4}, 3, ""},
      {"college idle", 11, {}, 0, "img_tip_kongxian"},
      {"college researching", 11, {8}, 0, ""},
      {"shelter idle", 900, {}, 0, "img_tip_kongxian"},
      {"shelter in use", 900, {10}, 0, ""},
      {"farm", 9, {}, 0, ""},
      {"headquarters", 0, {}, 0, ""},
  };
  ASSERT_TRUE(LogInWith({}));
  const std::array<std::string, 3> sprites{"img_tip_kongxian", "img_tip_suo", "img_tip_yiyuan"};
  for (const IconCase& c : cases) {
    SCOPED_TRACE(c.name);
    QueueListManage::Clear();
    int qid = 100;
    for (int kind : c.queueKinds) QueueListManage::UpdateAddQueue(Running(++qid, kind));
    GlobalData::LstArmy().clear();
    response::UserArmy army;
    army.set_armyid(101);
    army.set_wounded(c.wounded);
    GlobalData::LstArmy().push_back(army);
    CBuilding building;
    building.InitBuilding(Record(5, BuildingId::Of(c.type, 1)));
    int icon = -1;
    const bool shown = BuildInfoViewManage::BuildTypeIcon(building, icon);
    EXPECT_EQ(shown ? sprites[static_cast<std::size_t>(icon)] : "", c.icon);
  }
  CBuilding never;
  int icon = -1;
  EXPECT_FALSE(BuildInfoViewManage::BuildTypeIcon(never, icon));  // no record, no icon
}

TEST_F(CityBuildingsTest, RecycledViewsArePooledUpToTenAndComeBackVisible) {
  ASSERT_TRUE(LogInWith({}));
  std::vector<std::unique_ptr<CBuilding>> buildings;
  for (int i = 0; i < 11; ++i) {
    buildings.push_back(std::make_unique<CBuilding>());
    buildings.back()->InitBuilding(Record(20 + i, kBarracks1));
    BuildInfoViewManage::SetBuilding(buildings.back().get());
  }
  ASSERT_EQ(BuildInfoViewManage::objectDic().size(), 11u);
  const Ref<BuildInfoView> last = BuildInfoViewManage::objectDic()[buildings[10].get()];
  for (auto& building : buildings) BuildInfoViewManage::RecycleBuilding(building.get());
  Frame();
  EXPECT_EQ(BuildInfoViewManage::objectPool().Count(), 10);
  EXPECT_FALSE(last);  // the eleventh was destroyed
  const Ref<GameObject> top = BuildInfoViewManage::objectPool().objectStack.back();
  EXPECT_FALSE(top->activeSelf());
  BuildInfoViewManage::SetBuilding(buildings[0].get());
  EXPECT_EQ(BuildInfoViewManage::objectDic()[buildings[0].get()]->gameObject().GetInstanceID(),
            top->GetInstanceID());
  EXPECT_TRUE(top->activeSelf());
  EXPECT_EQ(BuildInfoViewManage::objectPool().Count(), 9);
  for (auto& building : buildings) BuildInfoViewManage::RecycleBuilding(building.get());
  BuildInfoViewManage::Clear();
}

// The list of views after recycles and a clear: each building listed with its own view, none
// of an earlier city's, and an entry listed without a view takes the new one.
TEST_F(CityBuildingsTest, TheViewsListedAfterRecyclesAndAClearAreEachBuildingsOwn) {
  ASSERT_TRUE(LogInWith({}));
  std::vector<std::unique_ptr<CBuilding>> buildings;
  for (int i = 0; i < 6; ++i) {
    buildings.push_back(std::make_unique<CBuilding>());
    buildings.back()->InitBuilding(Record(40 + i, kBarracks1));
  }
  auto& dic = BuildInfoViewManage::objectDic();
  for (int i = 0; i < 3; ++i) BuildInfoViewManage::SetBuilding(buildings[i].get());
  BuildInfoViewManage::RecycleBuilding(buildings[1].get());
  ASSERT_EQ(dic.size(), 2u);
  EXPECT_FALSE(dic.contains(buildings[1].get()));
  BuildInfoViewManage::Clear();
  Frame();
  EXPECT_TRUE(dic.empty());
  dic[buildings[5].get()];  // listed without a view
  for (int i : {3, 4, 5}) BuildInfoViewManage::SetBuilding(buildings[i].get());
  ASSERT_EQ(dic.size(), 3u);
  std::set<int> ids;
  for (int i : {3, 4, 5}) {
    SCOPED_TRACE(i);
    const auto& view = dic.at(buildings[i].get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_cBuilding, buildings[i].get());
    ids.insert(view->gameObject().GetInstanceID());
  }
  EXPECT_EQ(ids.size(), 3u);  // three views
  const Ref<BuildInfoView> kept = dic.at(buildings[3].get());
  BuildInfoViewManage::SetBuilding(buildings[3].get());  // refreshed, not made again
  EXPECT_EQ(dic.at(buildings[3].get()).Get(), kept.Get());
  EXPECT_EQ(dic.size(), 3u);
  BuildInfoViewManage::Clear();
}

TEST_F(CityBuildingsTest, NamesShowWhileDraggingAndAnUnchangedValueTouchesNoLabel) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4), Record(3, 0)}));
  OpenCity();
  auto view = [](int position) { return BuildInfoViewManage::objectDic()[&At(position)]; };
  auto label = [&](int position) { return view(position)->m_buildName; };
  EXPECT_FALSE(label(2)->gameObject().activeSelf());
  BuildInfoViewManage::ShowBuildName(true);
  EXPECT_TRUE(label(2)->gameObject().activeSelf());
  EXPECT_EQ(label(2)->text(), "Barracks");
  EXPECT_FALSE(label(3)->gameObject().activeSelf());  // no description row: hidden
  label(2)->SetText("touched");
  BuildInfoViewManage::ShowBuildName(true);
  EXPECT_EQ(label(2)->text(), "touched");
  BuildInfoViewManage::ShowBuildName(false);
  EXPECT_FALSE(label(2)->gameObject().activeSelf());
}

}  // namespace
