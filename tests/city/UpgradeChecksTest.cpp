/*
 * Asks CheckBuildingUp whether a building may go up a level, for many states of the player. Given
 * writes a complete state into the tables and the client's stores, so a case never depends on the
 * one before it. By default the player has exactly what the target level asks, and a case then
 * changes as little as it needs to make one check fail. The checks are asked one by one and
 * together, and the remaining tests cover the item text, diamonds, missing rows and the highest
 * level of a type.
 */
#include <gtest/gtest.h>

#include <optional>

#include "city/CheckBuildingUp.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "player/CItemManage.h"
#include "player/QueueListManage.h"
#include "tests/city/BuildingFixture.h"

namespace {

using namespace buildingtest;

// The item texts in this file spell this id out, so the two have to stay the same.
constexpr int kPermit = 220112;
constexpr int kTarget = BuildingId::Of(CObjectType_Farm, 3);  // the level the checks are asked about

// The player's state for one case: resources, owned permits, a queue's seconds left (none when
// unset; negative once ended), its kind and whether it is paused (no start time, its seconds kept
// as the last time), and the barracks and lumber yard levels (0: not built).
struct Player {
  // Each amount equals the cost, so 999 is already too little and a comparison that demanded more
  // than the cost would fail the first case.
  int64_t wood = 1000, stone = 1000, ore = 1000, food = 1000, gold = 100;
  int permits = 3;
  // Unset and 0 are different cases: without a value there is no queue at all, with 0 there is one
  // that has just run out.
  std::optional<int> queueLeft = std::nullopt;
  int queueType = 1;
  bool queuePaused = false;
  int barracks = 6, lumberYard = 4;
};

// The expected answers, one for each check. The last one is true only where the other four are.
struct CheckCase {
  const char* name;
  Player player;
  bool queue, resources, buildings, items, all;
};

class UpgradeChecksTest : public testing::Test, public BuildingFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(LogInWith({})); }

  // Sets the tables (the target costs 1000 of each resource and needs a barracks at level 6, a
  // lumber yard at level 4 and three permits) and the player's state.
  void Given(const Player& p, const std::string& item = "220112|3") {
    // This comes first because the building rows set further down must replace those it may have
    // put in the table.
    SetCityTables();
    // Both types get all 26 levels, with ids counting up from the first level, so index 25 is
    // level 26.
    std::vector<std::shared_ptr<BuildingData>> levels;
    for (const int first : {kBarracks1, kLumberYard1})
      for (int index = 0; index < 26; ++index) levels.push_back(Level(first + index));
    // The required buildings are one text of ids joined by a bar. Level 6 of the barracks is its
    // first id plus 5, and level 4 of the lumber yard is its first id plus 3.
    levels.push_back(Level(kTarget, 1000, 1000, 1000, 1000,
                           std::to_string(kBarracks1 + 5) + "|" + std::to_string(kLumberYard1 + 3), item));
    testsupport::SetTableRows(TableDefine::building, levels);
    common::UserResource resource;
    resource.set_wood(p.wood);
    resource.set_stone(p.stone);
    resource.set_ore(p.ore);
    resource.set_food(p.food);
    resource.set_gold(p.gold);
    GlobalData::ResourceChange(resource);
    common::ItemSpec permit;
    permit.set_itemid(kPermit);
    // The count replaces the one held before: a case with 0 permits after a case with 1 must find
    // none.
    permit.set_itemcount(p.permits);
    CItemManage::OnReceiveItemSpec(permit);
    // Removes the queue of the previous case, which would otherwise still block the upgrade.
    QueueListManage::Clear();
    if (p.queueLeft) {
      const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
      response::UserQueue queue;
      queue.set_qid(5);
      queue.set_type(p.queueType);
      // A running queue began 10 seconds ago. A paused one has start time 0 and keeps its
      // remaining seconds in the last time.
      queue.set_starttime(p.queuePaused ? 0 : now - 10);
      queue.set_endtime(now + *p.queueLeft);
      queue.set_finishtime(now + *p.queueLeft);
      if (p.queuePaused) queue.set_lasttime(*p.queueLeft);
      QueueListManage::UpdateAddQueue(queue);
    }
    std::vector<response::UserBuilding> buildings;
    // The level becomes an id by adding it to the first id less 1, so level 6 is first + 5. The
    // barracks stands at position 2 and the lumber yard at 3. Level 0 adds no record.
    if (p.barracks > 0) buildings.push_back(Record(2, kBarracks1 + p.barracks - 1));
    if (p.lumberYard > 0) buildings.push_back(Record(3, kLumberYard1 + p.lumberYard - 1));
    RefillWith(buildings);
  }
};

// A queue blocks only while it is of the upgrade kind and has seconds left, running or paused. One
// that has run out leaves the way free, and so does a science queue.
TEST_F(UpgradeChecksTest, EachCheckOfALevelToReach) {
  const CheckCase cases[] = {
      {"everything met (amounts exactly the costs)", {}, true, true, true, true, true},
      {"a building upgrade running", {.queueLeft = 30}, false, true, true, true, false},
      {"a building upgrade with 0 seconds left", {.queueLeft = 0}, true, true, true, true, true},
      {"a building upgrade ended 5 seconds ago", {.queueLeft = -5}, true, true, true, true, true},
      {"paused, 40 s kept", {.queueLeft = 40, .queuePaused = true}, false, true, true, true, false},
      {"paused, none kept", {.queueLeft = 0, .queuePaused = true}, true, true, true, true, true},
      {"a science queue running", {.queueLeft = 30, .queueType = 8}, true, true, true, true, true},
      {"wood short by one", {.wood = 999}, true, false, true, true, false},
      {"stone short by one", {.stone = 999}, true, false, true, true, false},
      {"ore short by one", {.ore = 999}, true, false, true, true, false},
      {"food short by one", {.food = 999}, true, false, true, true, false},
      {"barracks one level short", {.barracks = 5}, true, true, false, true, false},
      {"no barracks", {.barracks = 0}, true, true, false, true, false},
      {"lumber yard one level short", {.lumberYard = 3}, true, true, false, true, false},
      {"both above the levels asked", {.barracks = 9, .lumberYard = 9}, true, true, true, true, true},
      {"two permits of three", {.permits = 2}, true, true, true, false, false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    Given(c.player);
    EXPECT_EQ(CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding), c.queue);
    EXPECT_EQ(CheckBuildingUp::ResIsEnableUp(kTarget), c.resources);
    EXPECT_EQ(CheckBuildingUp::PreBuildLevelIsEnableUp(kTarget), c.buildings);
    EXPECT_EQ(CheckBuildingUp::PreItemIsEnableUp(kTarget), c.items);
    EXPECT_EQ(CheckBuildingUp::BuildEnableUp(kTarget), c.all);
  }
}

// An entry is an id with an optional count after a bar, and commas separate the entries. So
// 220112|3 asks for three permits, 220112 alone for one, and the empty pieces around the commas in
// ,220112, ask for nothing.
TEST_F(UpgradeChecksTest, ItemEntriesCountOneWithoutACountAndSkipEmptyEntries) {
  const struct {
    const char* item;
    int permits;
    bool met;
  } cases[] = {
      {"220112", 1, true},   {"220112", 0, false},  {"220112|3", 2, false},
      {"220112|3", 3, true}, {",220112,", 1, true}, {"", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Player player;
    player.permits = c.permits;
    Given(player, c.item);
    EXPECT_EQ(CheckBuildingUp::PreItemIsEnableUp(kTarget), c.met);
  }
}

// Covers the limits of the checks. In the last one the text names barracks levels 21 and 3 while
// the player has level 6: only the later id counts, so the condition is met.
TEST_F(UpgradeChecksTest, DiamondsTheTopLevelAndMissingRows) {
  Given({});
  EXPECT_TRUE(CheckBuildingUp::GoldIsEnough(100));  // equal to the price
  EXPECT_FALSE(CheckBuildingUp::GoldIsEnough(101));
  // Level index 25 (level 26) is refused although its row exists; a missing row fails all three.
  ASSERT_TRUE(TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, kBarracks1 + 25));
  EXPECT_FALSE(CheckBuildingUp::PreBuildLevelIsEnableUp(kBarracks1 + 25));
  EXPECT_TRUE(CheckBuildingUp::PreBuildLevelIsEnableUp(kBarracks1 + 24));
  // Given fills the building table with barracks, lumber yard and target rows only, so a market id
  // has no row.
  const int missing = BuildingId::Of(CObjectType_Market, 2);
  EXPECT_FALSE(CheckBuildingUp::ResIsEnableUp(missing));
  EXPECT_FALSE(CheckBuildingUp::PreBuildLevelIsEnableUp(missing));
  EXPECT_FALSE(CheckBuildingUp::PreItemIsEnableUp(missing));
  EXPECT_TRUE(CheckBuildingUp::PreBuildLevelIsEnableUp(std::string_view()));
  // A later id of one type replaces an earlier one.
  EXPECT_TRUE(CheckBuildingUp::PreBuildLevelIsEnableUp(std::to_string(kBarracks1 + 20) + "|" +
                                                       std::to_string(kBarracks1 + 2)));
}

// The level comes back as the result and the building through the second argument. For a type that
// is not built the result is 0 and the pointer is set to null, even though it still held the
// barracks from the call before.
TEST_F(UpgradeChecksTest, TheHighestLevelOfAType) {
  Given({});
  CBuilding* found = nullptr;
  EXPECT_EQ(CheckBuildingUp::MaxLevelBuildType(CObjectType_Barracks, found), 6);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_positionID, 2);
  EXPECT_EQ(CheckBuildingUp::MaxLevelBuildType(CObjectType_College, found), 0);
  EXPECT_EQ(found, nullptr);
  // Level 0 asks for nothing, so it is reached without the building.
  EXPECT_TRUE(CheckBuildingUp::HasBuildReachCondition(CObjectType_College, 0));
  EXPECT_FALSE(CheckBuildingUp::HasBuildReachCondition(CObjectType_College, 1));
  EXPECT_TRUE(CheckBuildingUp::HasBuildReachCondition(CObjectType_Barracks, 6));
  EXPECT_FALSE(CheckBuildingUp::HasBuildReachCondition(CObjectType_Barracks, 7));
}

}  // namespace
