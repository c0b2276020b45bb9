/*
 * Checks how stored food and wood grow over time from hourly output, army upkeep and capacity.
 * Buffs and upkeep are set first, production is started, and the engine is then advanced by hand
 * so that a behaviour steps the shared producer once a frame. Whole units go into the global
 * resource record, while the remainder waits in the producer's slot for the next step. Because the
 * producer, the buff values and the army list outlive a single case, each case sets them again
 * before it counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GlobalData.h"
#include "data/SoldierTables.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/ProductBufferManage.h"
#include "player/ResourceProduct.h"
#include "tests/support/TableRows.h"

namespace {

using testsupport::EffectBuff;

constexpr int kOutput = static_cast<int>(BufferType::RESOURCE_OUTPUT);
constexpr int kCapacity = static_cast<int>(BufferType::RESOURCE_CAPACITY);

// Steps the producer in every frame, as the buff store's frame step does.
class Producing : public engine::Behaviour {
 protected:
  void Update() override { ProductBufferManage::resourceProduct().Update(); }
};

// One soldier stack eating `perHour` food an hour.
void Upkeep(int perHour) {
  // The row id and the army id must match, since the upkeep is looked up by it. With a single free
  // soldier the stack's upkeep equals perHour exactly, and assigning the list drops the stack of
  // an earlier case.
  auto soldier = std::make_shared<SoldierClientData>();
  soldier->id = 101;
  soldier->upkeep = perHour;
  testsupport::SetTableRows(TableDefine::soldier_client, std::vector{soldier});
  response::UserArmy army;
  army.set_armyid(101);
  army.set_freecount(1);
  GlobalData::LstArmy() = {army};
}

class ResourceProductTest : public testing::Test {
 protected:
  void SetUp() override {
    // Frame time is capped at this maximum. It is raised to 10 s so that the 2.3 s stall below
    // reaches the producer in one piece.
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::GameObject::Create("Producer")->AddComponent<Producing>();
    eng.Advance(0.01);  // Awake and the first frame
    // A new record starts with all amounts at 0, so nothing carries over from another test.
    GlobalData::Resource() = std::make_shared<common::UserResource>();
  }
  // Food and wood output, capacity of both, upkeep; then production starts.
  void Give(int foodPerHour, int woodPerHour, int capacity, int upkeepPerHour) {
    testsupport::SetEffectBuffs(
        {EffectBuff(1, kOutput, 1, "Resource", 0), EffectBuff(2, kOutput, 1, "Resource", 1),
         EffectBuff(3, kCapacity, 1, "Resource", 0), EffectBuff(4, kCapacity, 1, "Resource", 1)});
    // Every buff is given, 0 included: a value replaces the one an earlier case gave.
    testsupport::GiveBuff(1, foodPerHour);
    testsupport::GiveBuff(2, woodPerHour);
    testsupport::GiveBuff(3, capacity);
    testsupport::GiveBuff(4, capacity);
    Upkeep(upkeepPerHour);
    // Started last, once the output, capacity and upkeep it works with are in place.
    ProductBufferManage::resourceProduct().StartResBuffCal();
  }
  void Steps(int count, double seconds = 0.75) {
    for (int i = 0; i < count; ++i) eng.Advance(seconds);
  }

  engine::Engine eng;
};

TEST_F(ResourceProductTest, AmountsGrowByWholeUnitsWithinTheirCapacity) {
  struct Case {
    const char* what;
    int foodPerHour, woodPerHour, capacity, upkeepPerHour;
    int64_t food, wood;            // before
    int64_t foodAfter, woodAfter;  // after four steps of 0.75 s
  };
  // Rates are per hour, so 3600 is one unit a second and four steps make 3 s. In the first case
  // 3600 - 7200 loses one food a second: 500 becomes 497. In the fourth, 998 + 3 would be 1001 and
  // stops at 1000. In the last, 1440 an hour gives 0.3 a step, 1.2 in all, so one unit is added
  // and 0.2 is kept.
  const Case cases[] = {
      {"food at a loss while some food output exists", 3600, 0, 100000, 7200, 500, 0, 497, 0},
      {"no food output: the upkeep takes nothing", 0, 3600, 100000, 7200, 500, 0, 500, 3},
      {"above its capacity the store stays", 0, 3600, 1000, 0, 0, 2000, 0, 2000},
      {"below it never passes it", 0, 3600, 1000, 0, 0, 998, 0, 1000},
      {"without a capacity buff nothing grows", 0, 3600, 0, 0, 0, 10, 0, 10},
      {"0.4 a second adds a unit once the fraction reaches 1", 0, 1440, 1000, 0, 0, 10, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new producer drops the fraction the case before may have left, which could otherwise add a
    // unit too early.
    ProductBufferManage::resourceProduct() = ResourceProduct();
    Give(c.foodPerHour, c.woodPerHour, c.capacity, c.upkeepPerHour);
    GlobalData::Resource()->set_food(c.food);
    GlobalData::Resource()->set_wood(c.wood);
    Steps(4);
    EXPECT_EQ(GlobalData::Resource()->food(), c.foodAfter);
    EXPECT_EQ(GlobalData::Resource()->wood(), c.woodAfter);
  }
}

TEST_F(ResourceProductTest, AStallAddsItsWholeProductionInOneStepAndKeepsTheFraction) {
  Give(0, 3600, 1000, 0);
  GlobalData::Resource()->set_wood(10);
  int changes = 0;
  auto sub = GlobalData::ResourceChangeCallBack().Add([&] { ++changes; });
  // At one wood a second, 2.3 s make 2.3 units: 10 becomes 12 and 0.3 stays in slot 1, the wood
  // slot. Listeners hear of it once, not once per unit.
  Steps(1, 2.3);
  EXPECT_EQ(GlobalData::Resource()->wood(), 12);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(ProductBufferManage::resourceProduct().GetSlot(1).addFloatValue, 0.3f, 1e-4f);
  // Refreshing the slot discards the fraction that was waiting in it.
  ProductBufferManage::resourceProduct().RefreshBuffProcess(1);
  EXPECT_FLOAT_EQ(ProductBufferManage::resourceProduct().GetSlot(1).addFloatValue, 0.0f);
}

TEST_F(ResourceProductTest, EachStepGrowsWithinTheCapacityTheBuffsGiveAtThatStep) {
  // 3600 wood an hour: three units in four steps of 0.75 s. The capacity buff moves between the
  // rounds, up, down below the store and up again, and each round's steps meet the new one.
  Give(0, 3600, 1000, 0);
  GlobalData::Resource()->set_wood(998);
  struct Round {
    int capacity;
    int64_t woodAfter;
  };
  // Each round offers 3 units to the amount the last one left: 998 stops at 1000, then grows to
  // 1003 under 2000. A capacity of 500 neither adds nor cuts, so 1003 stays, and under 1005 only 2
  // of the 3 fit.
  for (const Round& r : {Round{1000, 1000}, Round{2000, 1003}, Round{500, 1003}, Round{1005, 1005}}) {
    SCOPED_TRACE(r.capacity);
    // Only the wood capacity changes here. Production is not started again, so the running
    // producer has to notice the new value by itself.
    testsupport::GiveBuff(4, r.capacity);
    Steps(4);
    EXPECT_EQ(GlobalData::Resource()->wood(), r.woodAfter);
    EXPECT_EQ(ResourceProduct::getResourceMaxNumber(ResourceType::WOOD), r.capacity);
  }
}

TEST_F(ResourceProductTest, NothingIsProducedBeforeTheStart) {
  testsupport::SetEffectBuffs(
      {EffectBuff(2, kOutput, 1, "Resource", 1), EffectBuff(4, kCapacity, 1, "Resource", 1)});
  // 36000 an hour would be 30 wood in these 3 s, far below the capacity of 1000, so neither a low
  // rate nor a full store can explain the 0.
  testsupport::GiveBuff(2, 36000);
  testsupport::GiveBuff(4, 1000);
  Steps(4);
  EXPECT_EQ(GlobalData::Resource()->wood(), 0);
}

}  // namespace
