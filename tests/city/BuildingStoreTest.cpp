#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "city/BuildingDataExtend.h"
#include "city/CheckBuildingUp.h"
#include "city/CityAreaManager.h"
#include "city/EffectBuffClientExtend.h"
#include "core/GlobalData.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "quest/CMissionManage.h"
#include "tests/city/BuildingFixture.h"
#include "ui/ProgressServices.h"

namespace {

using namespace buildingtest;

class BuildingStoreTest : public testing::Test, public BuildingFixture {
 public:
  // The login reply's quest record announces its change after a delay of game time, and the
  // login's frames ran for as long as its answer took in real time (20 ms of game time each), so
  // that announcement may still be due: a test that counts the announcements after the login
  // steps the clock past it first.
  void LetTheLoginsQuestNoticePass() {
    Frame(CMissionManage::kChangeDelaySeconds);
    Frame();
  }
};

std::vector<int> WalkPositions() {
  std::vector<int> positions;
  for (const CBuilding* building : CBuildingManage::GetAllBuilding())
    positions.push_back(building->m_positionID);
  return positions;
}

TEST_F(BuildingStoreTest, TheLoginFillsOneBuildingPerPositionAndRaisesEachChangeWithoutMessages) {
  ViewMessagePanel::Show();
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1 + 4), Record(2, kBarracks1 + 2), Record(3, 0)}));
  EXPECT_EQ(changedPositions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(WalkPositions(), (std::vector<int>{3, 2, 1}));  // the most recently added first
  const CBuilding* barracks = CBuildingManage::SearchBuilding(2);
  ASSERT_NE(barracks, nullptr);
  EXPECT_EQ(barracks->m_buildID, kBarracks1 + 2);
  ASSERT_TRUE(barracks->GetBuildingData());
  EXPECT_EQ(barracks->GetBuildingData()->id, kBarracks1 + 2);
  ASSERT_TRUE(barracks->GetBuildingDesData());
  EXPECT_EQ(barracks->GetBuildingDesData()->name, "Barracks");
  ASSERT_TRUE(barracks->CityDefault());
  EXPECT_EQ(barracks->CityDefault()->id, 2);
  EXPECT_FALSE(CBuildingManage::SearchBuilding(3)->GetBuildingData());
  EXPECT_EQ(CBuildingManage::SearchBuilding(9), nullptr);
  EXPECT_TRUE(Toasts().empty());

  // A second login (a reconnect) empties the store first: only its positions are found, each
  // with its new record; a reply without buildings leaves the store empty.
  changedPositions.clear();
  RefillWith({Record(4, kBarracks1 + 1), Record(2, kBarracks1 + 3)});
  EXPECT_EQ(changedPositions, (std::vector<int>{4, 2}));
  EXPECT_EQ(WalkPositions(), (std::vector<int>{2, 4}));
  for (const int position : {1, 3, 9})
    EXPECT_EQ(CBuildingManage::SearchBuilding(position), nullptr) << position;
  ASSERT_NE(CBuildingManage::SearchBuilding(2), nullptr);
  EXPECT_EQ(CBuildingManage::SearchBuilding(2)->m_buildID, kBarracks1 + 3);
  ASSERT_NE(CBuildingManage::SearchBuilding(4), nullptr);
  EXPECT_EQ(CBuildingManage::SearchBuilding(4)->m_buildID, kBarracks1 + 1);
  changedPositions.clear();
  RefillWith({});
  EXPECT_TRUE(changedPositions.empty());
  EXPECT_TRUE(CBuildingManage::GetAllBuilding().empty());
  EXPECT_EQ(CBuildingManage::SearchBuilding(2), nullptr);
}

// One push after the login's barracks at level 5 (position 2) and an empty position 3.
struct PushCase {
  const char* name;
  response::UserBuilding before;  // pushed first, when its position is set
  response::UserBuilding push;
  std::vector<std::string> toasts;
};

TEST_F(BuildingStoreTest, APushShowsTheLevelUpMessageOnlyForALevelGainedOrANewBuilding) {
  const PushCase cases[] = {
      {"an upgrade starts: no message", {}, Record(2, kBarracks1 + 4, 2, 999), {}},
      {"an upgrade ends: the new level",
       Record(2, kBarracks1 + 4, 2, 999),
       Record(2, kBarracks1 + 5),
       {"Barracks reached Lv 6"}},
      {"a building on an empty position", {}, Record(3, kBarracks1), {"Barracks reached Lv 1"}},
      {"the same id again", {}, Record(2, kBarracks1 + 4), {}},
      {"the same level-1 id again", Record(3, kBarracks1), Record(3, kBarracks1), {}},
      {"two levels at once", {}, Record(2, kBarracks1 + 6), {}},
      {"a position the store does not hold", {}, Record(4, kBarracks1), {}},
      {"a removal that ended (no description row)", {}, Record(2, 0), {}},
  };
  ASSERT_TRUE(LogInWith({}));
  ViewMessagePanel::Show();
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    RefillWith({Record(2, kBarracks1 + 4), Record(3, 0)});
    if (c.before.has_position()) {
      ASSERT_TRUE(Pushed(c.before));
    }
    const std::size_t shown = Toasts().size();
    ASSERT_TRUE(Pushed(c.push));
    const auto toasts = Toasts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + static_cast<std::ptrdiff_t>(shown), toasts.end()),
              c.toasts);
    const CBuilding* building = CBuildingManage::SearchBuilding(c.push.position());
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->m_buildID, c.push.itemid());
    EXPECT_EQ(building->GetBuildingState(), c.push.state());
  }
}

TEST_F(BuildingStoreTest, APushMovesExactlyThatBuildingAndRaisesEachEventOnce) {
  ASSERT_TRUE(
      LogInWith({Record(1, kHeadquarters1 + 3), Record(2, kBarracks1 + 4), Record(3, kBarracks1 + 4)}));
  LetTheLoginsQuestNoticePass();
  int might = 0, missions = 0;
  std::vector<MightType> mightTypes;
  auto mightSub = GlobalData::onChangeMight().Add([&](MightType type) {
    ++might;
    mightTypes.push_back(type);
  });
  auto missionSub = CMissionManage::ReceiveMissionCallBack().Add([&] { ++missions; });
  changedPositions.clear();
  ASSERT_TRUE(Pushed(Record(3, kBarracks1 + 5)));
  Settle();
  EXPECT_EQ(changedPositions, (std::vector<int>{3}));
  EXPECT_EQ(mightTypes, (std::vector<MightType>{MightType::Build}));
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(CBuildingManage::SearchBuilding(3)->m_buildID, kBarracks1 + 5);
  EXPECT_EQ(CBuildingManage::SearchBuilding(2)->m_buildID, kBarracks1 + 4);
  EXPECT_EQ(CBuildingManage::SearchBuilding(1)->m_buildID, kHeadquarters1 + 3);
  EXPECT_EQ(CBuildingManage::GetAllBuilding().size(), 3u);
}

// Positions are the city's own (its position table holds 1 to 4): a record for any other,
// at login or pushed, is refused with a log line and raises nothing.
TEST_F(BuildingStoreTest, ARecordForAPositionTheCityDoesNotHaveIsRefusedWithALogLine) {
  engine::LogCapture log;
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4), Record(9, kBarracks1), Record(-1, kBarracks1)}));
  EXPECT_EQ(changedPositions, (std::vector<int>{2}));
  EXPECT_EQ(WalkPositions(), (std::vector<int>{2}));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "position 9, which the city does not have, is refused"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "position -1, which the city does not have, is refused"));

  LetTheLoginsQuestNoticePass();
  int might = 0, missions = 0;
  auto mightSub = GlobalData::onChangeMight().Add([&](MightType) { ++might; });
  auto missionSub = CMissionManage::ReceiveMissionCallBack().Add([&] { ++missions; });
  changedPositions.clear();
  for (const int position : {8, 100000, 2147483647}) {
    server.Push(ServerPacket::Of(kBuildingPush, Record(position, kBarracks1, 3, 500)));
  }
  ASSERT_TRUE(Pushed(Record(3, kBarracks1)));  // pushed after them: they were all handled
  EXPECT_EQ(changedPositions, (std::vector<int>{3}));
  EXPECT_EQ(might, 1);
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(WalkPositions(), (std::vector<int>{3, 2}));
  EXPECT_EQ(CBuildingManage::SearchBuilding(8), nullptr);
  EXPECT_EQ(CBuildingManage::GetDeleteingBuild(), nullptr);  // a refused removal is not kept either
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "position 2147483647, which the city does not have"));
}

TEST_F(BuildingStoreTest, AnEmptyPushIsIgnoredAndNeverClearsTheStore) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  changedPositions.clear();
  server.Push(ServerPacket{kBuildingPush, 0, {}});
  Settle();
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 5)));  // the next push shows the first one was taken
  EXPECT_EQ(changedPositions, (std::vector<int>{2}));
  EXPECT_EQ(CBuildingManage::SearchBuilding(2)->m_buildID, kBarracks1 + 5);
  EXPECT_EQ(CBuildingManage::GetAllBuilding().size(), 1u);
}

// Logins one after another, each with the positions listed (a position twice takes its later
// record): after each, the walk holds each listed position once, the most recently added first,
// each found by position with its last record, and no other position is found, whether the
// login before held more positions, fewer, the same in another order or none.
TEST_F(BuildingStoreTest, EachLoginFindsExactlyItsOwnPositionsWhateverTheLoginBeforeHeld) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1)}));
  constexpr int kPositions = 70;
  std::vector<std::shared_ptr<CityDefaultData>> rows;
  for (int id = 1; id <= kPositions; ++id) rows.push_back(Position(id, "100400|100600", 1, "plot_field"));
  testsupport::SetTableRows(TableDefine::city_default, rows);
  std::vector<int> many, reversed;
  for (int position = 1; position <= 60; ++position) many.push_back(position);
  reversed.assign(many.rbegin(), many.rend());
  const std::vector<std::vector<int>> logins = {many, {3}, reversed, {}, {5, 7, 5, 9, 7}, many, {60, 1}};
  for (std::size_t login = 0; login < logins.size(); ++login) {
    std::vector<response::UserBuilding> records;
    std::map<int, int> lastId;
    std::vector<int> walk;
    for (std::size_t i = 0; i < logins[login].size(); ++i) {
      const int position = logins[login][i];
      const int id = kBarracks1 + static_cast<int>((i + login) % 20);
      records.push_back(Record(position, id));
      if (lastId.count(position) == 0) walk.insert(walk.begin(), position);
      lastId[position] = id;
    }
    RefillWith(records);
    EXPECT_EQ(WalkPositions(), walk) << "login " << login;
    for (int position = 1; position <= kPositions; ++position) {
      const CBuilding* building = CBuildingManage::SearchBuilding(position);
      const auto last = lastId.find(position);
      if (last == lastId.end()) {
        EXPECT_EQ(building, nullptr) << "login " << login << ", position " << position;
        continue;
      }
      ASSERT_NE(building, nullptr) << "login " << login << ", position " << position;
      EXPECT_EQ(building->m_positionID, position);
      EXPECT_EQ(building->m_buildID, last->second) << "login " << login << ", position " << position;
    }
  }
}

// Each building holds the rows of its own record (its level row, its kind's description row and
// its position's row, each the very row the tables give, or none) whatever the building held
// before: the pool hands a login's buildings out in turn, so each login's positions come to
// buildings that held other positions, other ids or no rows, and tables are replaced between
// logins.
struct RowsLogin {
  const char* name;
  std::vector<std::pair<int, int>> records;  // position, building id
  int replaced = 0;  // 1: the level table, 2: the position table, 3: every table removed
};

TEST_F(BuildingStoreTest, EachBuildingHoldsTheRowsOfItsOwnRecordWhateverItHeldBefore) {
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1)}));
  const auto positionTable = [] {
    std::vector<std::shared_ptr<CityDefaultData>> rows;
    for (int id = 1; id <= 50; ++id) rows.push_back(Position(id, "100400|100600", 1, "plot_field"));
    testsupport::SetTableRows(TableDefine::city_default, rows);
  };
  positionTable();
  std::vector<std::pair<int, int>> many, shifted;
  for (int position = 1; position <= 40; ++position) {
    const int kinds[] = {kHeadquarters1, kBarracks1, kLumberYard1};
    many.emplace_back(position, kinds[position % 3] + position % 25);
    shifted.emplace_back(position, kinds[(position + 1) % 3] + (position + 7) % 25);
  }
  const RowsLogin logins[] = {
      {"forty buildings", many},
      {"the same forty again, on other buildings", many},
      {"other ids on the same positions", shifted},
      {"empty positions, an id without a level row, one without a description",
       {{1, 0}, {2, kBarracks1 + 30}, {3, BuildingId::Of(77, 1)}, {4, kBarracks1}}},
      {"forty again after them", many},
      {"the level table replaced", many, 1},
      {"the position table replaced", shifted, 2},
      {"a position twice", {{5, kBarracks1}, {6, kLumberYard1 + 2}, {5, kLumberYard1 + 4}}},
      {"no tables: every record kept, without rows", {{2, kBarracks1}, {77, kLumberYard1}}, 3},
  };
  for (const RowsLogin& login : logins) {
    SCOPED_TRACE(login.name);
    if (login.replaced == 1) SetCityTables();  // fresh level rows (and the rest of the city's)
    if (login.replaced == 1 || login.replaced == 2) positionTable();
    if (login.replaced == 3) TableDataManager::Instance().RemoveAllTableData();
    std::vector<response::UserBuilding> records;
    for (const auto& [position, id] : login.records) records.push_back(Record(position, id));
    RefillWith(records);
    std::map<int, int> lastId;
    for (const auto& [position, id] : login.records) lastId[position] = id;
    ASSERT_EQ(CBuildingManage::GetAllBuilding().size(), lastId.size());
    for (const auto& [position, id] : lastId) {
      SCOPED_TRACE(position);
      const CBuilding* building = CBuildingManage::SearchBuilding(position);
      ASSERT_NE(building, nullptr);
      EXPECT_EQ(building->m_buildID, id);
      EXPECT_EQ(building->GetBuildingData().get(),
                TableTool<BuildingData>::FindTableDataRow(TableType::BuildingData, id));
      EXPECT_EQ(
          building->GetBuildingDesData().get(),
          TableTool<BuildingDesData>::FindTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(id)));
      EXPECT_EQ(building->CityDefault().get(),
                TableTool<CityDefaultData>::FindTableDataRow(TableType::CityDefault, position));
      if (login.replaced != 3) {
        EXPECT_NE(building->CityDefault(), nullptr);
      }
    }
  }
  // A building given its record outside the store finds its rows in the same way.
  SetCityTables();
  for (const auto& [position, id] :
       std::vector<std::pair<int, int>>{{2, kBarracks1 + 3}, {9, 0}, {3, kLumberYard1}}) {
    SCOPED_TRACE(position);
    CBuilding building;
    building.InitBuilding(Record(position, id));
    EXPECT_EQ(building.GetBuildingData().get(),
              TableTool<BuildingData>::FindTableDataRow(TableType::BuildingData, id));
    EXPECT_EQ(building.GetBuildingDesData().get(), TableTool<BuildingDesData>::FindTableDataRow(
                                                       TableType::BuildingDesData, BuildingId::DesIdOf(id)));
    EXPECT_EQ(building.CityDefault().get(),
              TableTool<CityDefaultData>::FindTableDataRow(TableType::CityDefault, position));
  }
}

TEST_F(BuildingStoreTest, TheLastRemovalRecordIsKeptUntilTheNextLogin) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4), Record(3, kLumberYard1)}));
  EXPECT_EQ(CBuildingManage::GetDeleteingBuild(), nullptr);
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 4, 3, 500)));
  ASSERT_TRUE(Pushed(Record(2, 0)));
  ASSERT_TRUE(Pushed(Record(3, kLumberYard1 + 1)));
  const auto* deleting = CBuildingManage::GetDeleteingBuild();
  ASSERT_NE(deleting, nullptr);
  EXPECT_EQ(deleting->position(), 2);
  EXPECT_EQ(deleting->finishtime(), 500);
  RefillWith({Record(2, kBarracks1 + 4)});
  EXPECT_EQ(CBuildingManage::GetDeleteingBuild(), nullptr);
}

TEST_F(BuildingStoreTest, LookupsByTypeSkipEmptyPositionsWhoseIdAlsoReadsAsTheHeadquarters) {
  ASSERT_TRUE(LogInWith(
      {Record(3, 0), Record(1, kHeadquarters1 + 2), Record(2, kBarracks1 + 1), Record(4, kBarracks1 + 7)}));
  EXPECT_EQ(CBuildingManage::GetBuildCountByType(CObjectType_Citadel), 1);
  EXPECT_EQ(CBuildingManage::GetBuildCountByType(CObjectType_Barracks), 2);
  EXPECT_EQ(CBuildingManage::GetBuildCountByType(CObjectType_Farm), 0);
  const auto* headquarters = CBuildingManage::GetUserBuildingByType(CObjectType_Citadel);
  ASSERT_NE(headquarters, nullptr);
  EXPECT_EQ(headquarters->position(), 1);
  // The first of the type in the order the positions entered the store, not the walk order.
  EXPECT_EQ(CBuildingManage::GetUserCBuildingByType(CObjectType_Barracks)->m_positionID, 2);
  EXPECT_EQ(CBuildingManage::GetUserBuildingByType(CObjectType_Farm), nullptr);
  EXPECT_EQ(CBuildingManage::GetUserCBuildingByType(CObjectType_Farm), nullptr);
}

TEST_F(BuildingStoreTest, TheBuildStateOfAQueueIsThatOfTheBuildingEndingWithIt) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4, 2, 700), Record(3, kLumberYard1, 3, 800)}));
  auto state = [](int finish) {
    response::UserQueue queue;
    queue.set_finishtime(finish);
    return CBuildingManage::GetBuildState(&queue);
  };
  EXPECT_EQ(CBuildingManage::GetBuildState(nullptr), BuildingState::BuildingState_Normal);
  EXPECT_EQ(state(700), BuildingState::BuildingState_Upgrade);
  EXPECT_EQ(state(800), BuildingState::BuildingState_Delete);
  EXPECT_EQ(state(900), BuildingState::BuildingState_Normal);
}

// The HUD bars' removal service is the store's answer with its count of record changes: every
// change that can move a queue's build state (a login's records, a push, a login emptying the
// store) moves the count, and the answer is the store's build state at each.
TEST_F(BuildingStoreTest, EveryRecordChangeMovesTheRemovalServicesCount) {
  const auto& service = ProgressServices::Current().IsBuildingRemoved;
  ASSERT_TRUE(service);
  ASSERT_EQ(service.changes(), &CBuildingManage::RecordChanges);
  response::UserQueue queue;
  queue.set_finishtime(800);
  auto removed = [&] {
    return CBuildingManage::GetBuildState(&queue) == BuildingState::BuildingState_Delete;
  };
  std::uint64_t before = CBuildingManage::RecordChanges();
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4, 2, 700), Record(3, kLumberYard1, 3, 800)}));
  const struct {
    const char* what;
    std::function<void()> change;
    bool removedAfter;
  } cases[] = {
      {"the login", [] {}, true},
      {"pushed out of removal", [&] { ASSERT_TRUE(Pushed(Record(3, kLumberYard1, 0, 800))); }, false},
      {"pushed into removal again", [&] { ASSERT_TRUE(Pushed(Record(3, kLumberYard1, 3, 800))); }, true},
      {"another building ends with it", [&] { RefillWith({Record(2, kBarracks1 + 4, 3, 800)}); }, true},
      {"its end moved", [&] { ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 4, 3, 900))); }, false},
      {"the store emptied", [&] { RefillWith({}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_GT(CBuildingManage::RecordChanges(), before);
    before = CBuildingManage::RecordChanges();
    EXPECT_EQ(removed(), c.removedAfter);
    EXPECT_EQ(service(queue), c.removedAfter);
  }
}

TEST_F(BuildingStoreTest, TheHighestOfTwoEqualBuildingsIsTheOneThatEnteredLast) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4), Record(3, kBarracks1 + 4), Record(1, kBarracks1 + 1)}));
  CBuilding* highest = nullptr;
  EXPECT_EQ(CheckBuildingUp::MaxLevelBuildType(CObjectType_Barracks, highest), 5);
  ASSERT_NE(highest, nullptr);
  EXPECT_EQ(highest->m_positionID, 3);
}

TEST_F(BuildingStoreTest, ABuildingIdIsFoundWhereItsKindStandsOrOnTheLowestFreePositionThatAllowsIt) {
  // Position 4 lies in the locked area 2; 2 and 3 are free positions of the open home area.
  ASSERT_TRUE(LogInWith({Record(1, kHeadquarters1), Record(3, 0), Record(2, 0), Record(4, 0)}));
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kBarracks1, false)->m_positionID, 2);
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kHeadquarters1 + 1, true)->m_positionID, 1);
  // Not shown by any scene: only the fuzzy search takes it.
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kHeadquarters1 + 1, false), nullptr);
  ASSERT_TRUE(Pushed(Record(2, kBarracks1 + 3)));
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kBarracks1, true)->m_positionID, 2);
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kLumberYard1, false)->m_positionID, 3);
  ASSERT_TRUE(Pushed(Record(3, kLumberYard1)));
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(kLumberYard1 + 30, false),
            nullptr);  // no row, no match
  EXPECT_EQ(CBuildingManage::SearchBuildingWithBuildID(BuildingId::Of(CObjectType_Farm, 1), false), nullptr);
}

// The requests as they go on the wire.
TEST_F(BuildingStoreTest, TheRequestsCarryThePositionTheTargetAndForFinishingAtOnceTheStocks) {
  ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4)}));
  common::UserResource stocks;
  stocks.set_wood(11);
  stocks.set_stone(22);
  stocks.set_ore(33);
  stocks.set_food(44);
  stocks.set_silver(55);
  stocks.set_gold(66);
  GlobalData::ResourceChange(stocks);
  auto& manage = CBuildingManage::Instance();
  ASSERT_TRUE(Sent(101, [&] { manage.SendBuildUp(Record(2, kBarracks1 + 5), false, 0); }));
  ASSERT_TRUE(Sent(101, [&] { manage.SendBuildUp(Record(2, kBarracks1 + 5), true, 17); }));
  ASSERT_TRUE(Sent(100, [&] { manage.SendBuildCreate(Record(3, kLumberYard1), false, 0); }));
  ASSERT_TRUE(Sent(102, [&] { manage.SendBuildingRemove(Record(2, kBarracks1 + 4), 220050, true); }));

  const auto normal = Decode<request::BuildingReq>(Packets(101)[0]);
  EXPECT_EQ(normal.position(), 2);
  EXPECT_EQ(normal.item1().itemid(), kBarracks1 + 5);
  EXPECT_FALSE(normal.item1().has_itemcount());
  EXPECT_FALSE(normal.isimmediately());
  EXPECT_EQ(normal.costres().gold(), 0);
  EXPECT_FALSE(normal.costres().has_wood());
  const auto atOnce = Decode<request::BuildingReq>(Packets(101)[1]);
  EXPECT_TRUE(atOnce.isimmediately());
  EXPECT_EQ(atOnce.costres().gold(), 17);
  EXPECT_EQ(atOnce.costres().wood(), 11);
  EXPECT_EQ(atOnce.costres().stone(), 22);
  EXPECT_EQ(atOnce.costres().ore(), 33);
  EXPECT_EQ(atOnce.costres().food(), 44);
  EXPECT_FALSE(atOnce.costres().has_silver());
  const auto create = Decode<request::BuildingReq>(Packets(100)[0]);
  EXPECT_EQ(create.position(), 3);
  EXPECT_EQ(create.item1().itemid(), kLumberYard1);
  const auto remove = Decode<request::BuildingReq>(Packets(102)[0]);
  EXPECT_EQ(remove.position(), 2);
  EXPECT_EQ(remove.item1().itemid(), 220050);
  EXPECT_EQ(remove.item1().itemcount(), 1);
  EXPECT_TRUE(remove.isimmediately());
  EXPECT_FALSE(remove.has_costres());
}

TEST(BuildingRows, ExtraValuesMoreDataAndSpecialNames) {
  BuildingData level;
  EXPECT_EQ(BuildingDataExtend::GetExtra(nullptr), "");
  EXPECT_EQ(BuildingDataExtend::GetExtra(&level), "");
  level.para_extra = "extra_key";
  EXPECT_EQ(BuildingDataExtend::GetExtra(&level), "extra_key");  // the key's text: no text row here
  level.para_extra = "x|1500";
  EXPECT_EQ(BuildingDataExtend::GetExtra(&level), "15%");
  level.para_extra = "x|1599";
  EXPECT_EQ(BuildingDataExtend::GetExtra(&level), "15%");

  BuildingDesData des;
  des.des_more_data = "a|b";
  EXPECT_TRUE(BuildingDesDataExtend::DesMoreDataArr(des).empty());
  des.des_more = "more";
  EXPECT_EQ(BuildingDesDataExtend::DesMoreDataArr(des), (std::vector<std::string>{"a", "b"}));

  EffectBuffClientData buff;
  EXPECT_EQ(EffectBuffClientExtend::SpecialName(buff, true), "");
  buff.special_name = "one";
  EXPECT_EQ(EffectBuffClientExtend::SpecialName(buff, false), "one");
  buff.special_name = "one|two";
  EXPECT_EQ(EffectBuffClientExtend::SpecialName(buff, true), "one");
  EXPECT_EQ(EffectBuffClientExtend::SpecialName(buff, false), "two");
}

}  // namespace
