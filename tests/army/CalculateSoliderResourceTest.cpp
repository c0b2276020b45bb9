// The training and repair costs: the most of one kind the resources pay (never above 2147483647)
// and what is left, 64-bit sums of the table's costs, the most each damaged kind the resources
// pay in list order, and the diamond price of every short resource, silver included.
#include <gtest/gtest.h>

#include "army/CalculateSoliderResource.h"
#include "core/GlobalData.h"
#include "data/TableData.h"
#include "net/proto/common.pb.h"
#include "player/MoneyCalculate.h"
#include "tests/city/WallRecords.h"
#include "tests/support/TableRows.h"

namespace {

using walltest::TrapRow;
using Counts = CalculateSoliderResource::Counts;

constexpr int64_t kBig = 3'000'000'000;  // beyond 32 bits
constexpr int64_t kMost = 2147483647;
constexpr int kFoot = 11;   // trains for 10 wood and 7 food
constexpr int kFree = 12;   // costs nothing
constexpr int kPlank = 13;  // trains for 1 wood
constexpr int kMedic = 31;  // heals for 2 wood

// Only the training costs are filled in. Healing fields stay at their defaults, which is why the
// reload test expects a heal time of 0 for three of kFoot.
std::shared_ptr<SoldierClientData> Soldier(int id, int wood, int food) {
  auto row = std::make_shared<SoldierClientData>();
  row->id = id;
  row->type = 1;
  row->wood = wood;
  row->food = food;
  return row;
}

// The 99 gold is put in on purpose: a result that still carried diamonds would show up where the
// tests expect left.gold() to be 0.
common::UserResource Stock(int64_t wood, int64_t stone, int64_t ore, int64_t food, int64_t silver) {
  common::UserResource stock;
  stock.set_wood(wood);
  stock.set_stone(stone);
  stock.set_ore(ore);
  stock.set_food(food);
  stock.set_silver(silver);
  stock.set_gold(99);
  return stock;
}

// gtest builds a new fixture for each test, so the constructor puts the table back even after a
// test has replaced or removed its rows.
class CalculateSoliderResourceTest : public testing::Test {
 protected:
  CalculateSoliderResourceTest() {
    // This row costs silver alone. The TrapRow calls below pass id, wood, stone and heal time, so
    // 5001 costs 3000000000 wood and as many seconds, and 5002 costs 10 wood, 5 stone and 30
    // seconds.
    auto silver = TrapRow(5003);
    silver->heal_silver = 40;
    silver->time_heal = 7;
    auto medic = Soldier(kMedic, 0, 0);
    medic->heal_wood = 2;
    testsupport::SetTableRows(
        TableDefine::soldier_client,
        std::vector{TrapRow(5001, kBig, 0, kBig), TrapRow(5002, 10, 5, 30), silver, Soldier(kFoot, 10, 7),
                    Soldier(kFree, 0, 0), Soldier(kPlank, 1, 0), medic});
  }
  // Sets the player's stock that SoliderGold compares its amounts with. Food and ore are left
  // unset and so count as 0.
  static void Own(int64_t wood, int64_t stone, int64_t silver) {
    common::UserResource own;
    own.set_wood(wood);
    own.set_stone(stone);
    own.set_silver(silver);
    GlobalData::ResourceChange(own);
  }
};

// Two of 5001 and three of 5002 need 6000000000 + 30 wood, a sum that would overflow in 32 bits.
// Id 7777 has no row and adds nothing to the cost.
TEST_F(CalculateSoliderResourceTest, CostsAndTimesAre64BitSums) {
  const common::UserResource cost =
      CalculateSoliderResource::SoliderHealResource({{5001, 2}, {5002, 3}, {7777, 9}});
  EXPECT_EQ(cost.wood(), 2 * kBig + 30);
  EXPECT_EQ(cost.stone(), 15);
  EXPECT_EQ(cost.silver(), 0);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealTime({{5001, 2}, {5002, 3}}), 2 * kBig + 90);
}

// The stock shrinks as the list is walked, so order matters: 5001 takes 3000000000 wood first and
// leaves 25 for 5002. An id that gets nothing still has an entry with 0, which the lookups by id
// below need.
TEST_F(CalculateSoliderResourceTest, EachKindGetsWhatTheResourcesLeftByTheKindsBeforeItPay) {
  common::UserResource own;
  own.set_wood(kBig + 25);
  own.set_stone(12);
  const auto counts =
      CalculateSoliderResource::SoliderHealCount({{5001, 4}, {5002, 9}, {5003, 2}, {7777, 5}}, own);
  EXPECT_EQ(counts.at(5001), 1);  // one at 3e9 wood
  EXPECT_EQ(counts.at(5002), 2);  // 25 wood, 12 stone: two at 10 wood and 5 stone
  EXPECT_EQ(counts.at(5003), 0);  // no silver
  EXPECT_EQ(counts.at(7777), 0);  // no row
}

// The first argument of SoliderGold is silver and the third is wood. Against 100 wood and 10
// silver, the amounts 130 and 50 are short by 30 and 40, and each shortage is priced on its own
// before the two are added. An amount equal to the stock costs nothing.
TEST_F(CalculateSoliderResourceTest, EveryShortResourceIsPricedSilverIncluded) {
  Own(100, 0, 10);
  const MoneyCalculate& money = MoneyCalculate::Instance();
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(0, 0, 100, 0, 0), 0);
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(50, 0, 130, 0, 0),
            money.Calculate(ItemSpeedType::Silver, 40.0f) + money.Calculate(ItemSpeedType::Wood, 30.0f));
  EXPECT_GT(CalculateSoliderResource::SoliderGold(50, 0, 0, 0, 0), 0);
}

TEST_F(CalculateSoliderResourceTest, TheTrainCountIsTheWishWhenPaidElseTheMostPaid) {
  const common::UserResource stock = Stock(1000, 1000, 0, 500, 0);
  struct Case {
    int id;
    int64_t desired;
    common::UserResource stock;
    int64_t count;
  };
  // With 1000 wood and 500 food, kFoot is held by food: 1000 / 10 is 100 but 500 / 7 is 71. A wish
  // of 0 or below asks for the most. A kind that costs nothing, or a stock that pays for more,
  // stops at kMost; a negative stock and an unknown id give 0.
  for (const Case& c :
       {Case{kFoot, 50, stock, 50}, Case{kFoot, 0, stock, 71}, Case{kFoot, -1, stock, 71},
        Case{kFoot, 100, stock, 71}, Case{kFoot, 71, stock, 71}, Case{kFree, 0, stock, kMost},
        Case{kFree, kBig, stock, kMost}, Case{kPlank, 0, Stock(10'000'000'000, 0, 0, 0, 0), kMost},
        Case{kFoot, 0, Stock(-50, 0, 0, 500, 0), 0}, Case{7777, 5, stock, 0}}) {
    SCOPED_TRACE(testing::Message() << c.id << " x " << c.desired);
    common::UserResource left;
    EXPECT_EQ(CalculateSoliderResource::SoliderTrainCount(c.id, c.desired, c.stock, left), c.count);
    EXPECT_EQ(left.gold(), 0);  // a copy has no diamonds
  }
}

// Training 71 takes 710 wood and 497 food, so 290 and 3 remain, and the kinds of resource that
// kFoot doesn't need keep their amounts.
TEST_F(CalculateSoliderResourceTest, TheLeftStockIsTheCopyLessWhatTheCountCosts) {
  common::UserResource left;
  ASSERT_EQ(CalculateSoliderResource::SoliderTrainCount(kFoot, 0, Stock(1000, 1000, 0, 500, 0), left), 71);
  EXPECT_EQ(left.wood(), 290);
  EXPECT_EQ(left.stone(), 1000);
  EXPECT_EQ(left.ore(), 0);
  EXPECT_EQ(left.food(), 3);
  EXPECT_EQ(left.silver(), 0);
  EXPECT_EQ(left.gold(), 0);

  // The same `left` is passed again, so the call has to overwrite what the first one put there.
  // With no row nothing is spent and the whole copy comes back, silver included.
  ASSERT_EQ(CalculateSoliderResource::SoliderTrainCount(7777, 5, Stock(1, 2, 3, 4, 5), left), 0);
  EXPECT_EQ(left.SerializeAsString(),
            CalculateSoliderResource::CopyResource(Stock(1, 2, 3, 4, 5)).SerializeAsString());
  EXPECT_EQ(left.silver(), 5);
}

// A cost remembered from the first call would give 71 again. The new row costs 100 wood, so 1000
// wood pays for 10. Without a table the count is 0 and the stock comes back whole.
TEST_F(CalculateSoliderResourceTest, ReloadedOrRemovedTablesAreReadAfresh) {
  common::UserResource left;
  const common::UserResource stock = Stock(1000, 0, 0, 500, 0);
  ASSERT_EQ(CalculateSoliderResource::SoliderTrainCount(kFoot, 0, stock, left), 71);
  testsupport::SetTableRows(TableDefine::soldier_client, std::vector{Soldier(kFoot, 100, 7)});
  EXPECT_EQ(CalculateSoliderResource::SoliderTrainCount(kFoot, 0, stock, left), 10);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealTime({{kFoot, 3}}), 0);
  TableDataManager::Instance().RemoveAllTableData();
  EXPECT_EQ(CalculateSoliderResource::SoliderTrainCount(kFoot, 0, stock, left), 0);
  EXPECT_EQ(left.wood(), 1000);
}

// At 2 wood each, 10 healed leave 10 of 30 wood, and a wish of 20 is cut to 15. In the repeated
// list the first entry spends 20 wood, so the second finds 10 and gets 5.
TEST_F(CalculateSoliderResourceTest, TheHealCountIsTheSmallerOfTheWishAndTheMostPaid) {
  common::UserResource left;
  EXPECT_EQ(CalculateSoliderResource::SoliderHealCount(kMedic, 10, Stock(30, 0, 0, 0, 0), left), 10);
  EXPECT_EQ(left.wood(), 10);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealCount(kMedic, 20, Stock(30, 0, 0, 0, 0), left), 15);
  EXPECT_EQ(left.wood(), 0);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealCount(kFree, kBig, Stock(0, 0, 0, 0, 0), left), kMost);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealCount(kMedic, -3, Stock(30, 0, 0, 0, 0), left), 0);
  EXPECT_EQ(left.wood(), 30);  // a count below 0 gives nothing back
  // The list: the first occurrence of a repeated id takes its share, the last count is kept.
  EXPECT_EQ(CalculateSoliderResource::SoliderHealCount({{kMedic, 10}, {kMedic, 10}}, Stock(30, 0, 0, 0, 0))
                .at(kMedic),
            5);
}

// Silver is the one stock at 0 here, so 100 of it is priced in full. In the second call each
// amount equals what is owned, and an exact match is no shortage.
TEST_F(CalculateSoliderResourceTest, OnlyTheSilverShortIsPriced) {
  common::UserResource own = Stock(1000, 1000, 0, 500, 0);
  GlobalData::ResourceChange(own);
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(100, 0, 0, 0, 0), 3);  // ceil(0.04 x 100^0.855)
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(0, 500, 1000, 1000, 0), 0);
}

}  // namespace
