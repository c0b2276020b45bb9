// The repair costs of a choice of traps: 64-bit sums of the table's costs, the most each
// damaged kind the resources pay in list order, and the diamond price of every short resource,
// silver included.
#include <gtest/gtest.h>

#include "army/CalculateSoliderResource.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "player/MoneyCalculate.h"
#include "tests/city/WallRecords.h"
#include "tests/support/TableRows.h"

namespace {

using walltest::TrapRow;
using Counts = CalculateSoliderResource::Counts;

constexpr int64_t kBig = 3'000'000'000;  // beyond 32 bits

class CalculateSoliderResourceTest : public testing::Test {
 protected:
  CalculateSoliderResourceTest() {
    auto silver = TrapRow(5003);
    silver->heal_silver = 40;
    silver->time_heal = 7;
    testsupport::SetTableRows(TableDefine::soldier_client,
                              std::vector{TrapRow(5001, kBig, 0, kBig), TrapRow(5002, 10, 5, 30), silver});
  }
  static void Own(int64_t wood, int64_t stone, int64_t silver) {
    common::UserResource own;
    own.set_wood(wood);
    own.set_stone(stone);
    own.set_silver(silver);
    GlobalData::ResourceChange(own);
  }
};

TEST_F(CalculateSoliderResourceTest, CostsAndTimesAre64BitSums) {
  const common::UserResource cost =
      CalculateSoliderResource::SoliderHealResource({{5001, 2}, {5002, 3}, {7777, 9}});
  EXPECT_EQ(cost.wood(), 2 * kBig + 30);
  EXPECT_EQ(cost.stone(), 15);
  EXPECT_EQ(cost.silver(), 0);
  EXPECT_EQ(CalculateSoliderResource::SoliderHealTime({{5001, 2}, {5002, 3}}), 2 * kBig + 90);
}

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

TEST_F(CalculateSoliderResourceTest, EveryShortResourceIsPricedSilverIncluded) {
  Own(100, 0, 10);
  const MoneyCalculate& money = MoneyCalculate::Instance();
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(0, 0, 100, 0, 0), 0);
  EXPECT_EQ(CalculateSoliderResource::SoliderGold(50, 0, 130, 0, 0),
            money.Calculate(ItemSpeedType::Silver, 40.0f) + money.Calculate(ItemSpeedType::Wood, 30.0f));
  EXPECT_GT(CalculateSoliderResource::SoliderGold(50, 0, 0, 0, 0), 0);
}

}  // namespace
