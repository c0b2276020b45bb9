#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/Global.h"
#include "data/BuildingTables.h"
#include "data/ItemTables.h"
#include "data/TableDefine.h"
#include "platform/engine/Debug.h"
#include "player/CalculateSum.h"
#include "player/MoneyCalculate.h"
#include "tests/support/TableRows.h"

namespace {

struct PriceCase {
  ItemSpeedType type;
  float amount;
  int64_t price;
};

// The worked values, the floor of one diamond and the kinds without a price.
TEST(MoneyCalculate, PricesEachKindOnItsCurve) {
  const PriceCase cases[] = {
      {ItemSpeedType::Time, 1, 1},        {ItemSpeedType::Time, 60, 6},
      {ItemSpeedType::Time, 3600, 137},   {ItemSpeedType::Time, 86400, 1582},
      {ItemSpeedType::Time, 0.5f, 1},     {ItemSpeedType::Time, 0, 0},
      {ItemSpeedType::Time, -30, 0},      {ItemSpeedType::Wood, 1000, 5},
      {ItemSpeedType::Wood, 100000, 306}, {ItemSpeedType::Stone, 1000, 5},
      {ItemSpeedType::Iron, 1000, 5},     {ItemSpeedType::Food, 1000, 3},
      {ItemSpeedType::Silver, 1000, 15},  {ItemSpeedType::Gold, 1000, 0},
      {ItemSpeedType::Gold, 1e9f, 0},     {ItemSpeedType::Wood, 1, 1},
      {ItemSpeedType::Food, 0.001f, 1},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.amount);
    EXPECT_EQ(MoneyCalculate::Instance().Calculate(c.type, c.amount), c.price);
  }
}

// Power, product and ceiling in single precision: amounts whose price in double precision of
// the decimals lies on the other side of a whole number (double: 225, 168, 34, 537).
TEST(MoneyCalculate, RoundsUpTheSinglePrecisionProduct) {
  const PriceCase cases[] = {
      {ItemSpeedType::Time, 6826, 224},
      {ItemSpeedType::Wood, 51344, 169},
      {ItemSpeedType::Food, 24539, 35},
      {ItemSpeedType::Silver, 67293, 538},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(MoneyCalculate::Instance().Calculate(c.type, c.amount), c.price);
  }
}

// An amount that is not a finite number has no price (and never reaches a conversion to int).
TEST(MoneyCalculate, ANonFiniteAmountCostsNothingAndIsLogged) {
  for (float amount : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    engine::LogCapture capture;
    EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, amount), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no finite number"));
  }
}

// A price beyond the 64-bit range is the largest 64-bit value, never an undefined conversion.
TEST(MoneyCalculate, APriceBeyondTheRangeIsTheLargestValue) {
  EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, std::numeric_limits<float>::max()),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Silver, 1e30f),
            std::numeric_limits<int64_t>::max());
}

TEST(MoneyCalculate, AQueueWithAFreeAllowanceLosesItBeforeTheCurve) {
  auto queue = [](int id, int ifFree) {
    auto row = std::make_shared<QueueData>();
    row->id = id;
    row->if_free = ifFree;
    return row;
  };
  testsupport::SetTableRows(TableDefine::queue, std::vector{queue(1, 1), queue(2, 0)});
  Global::DicConstantConfig()["queue_free_speedup"] = "300";
  struct Case {
    int queueType;
    float left;
    float priced;  // the seconds the curve prices
  };
  const Case cases[] = {{1, 250, 0},     {1, 300, 0},   {1, 360, 60}, {1, -5, 0},
                        {1, 3900, 3600}, {2, 250, 250}, {9, 250, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.queueType << " " << c.left);
    EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, c.left, c.queueType),
              MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, c.priced));
  }
  EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 360, 1), 6);
  EXPECT_EQ(MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, 250, 2), 18);
}

std::vector<std::shared_ptr<ItemData>> Items(std::vector<float> strengths) {
  std::vector<std::shared_ptr<ItemData>> items;
  int id = 1;
  for (float s : strengths) {
    auto row = std::make_shared<ItemData>();
    row->id = id++;
    row->para2 = s;
    items.push_back(row);
  }
  return items;
}

TEST(CalculateSum, CoversWithTheStrongestItemThatFitsThenTheWeakest) {
  struct Case {
    float amount;
    std::vector<float> strengths;
    std::vector<int> result;
  };
  const Case cases[] = {
      {350, {60, 300, 3600}, {1, 0}},
      {7500, {60, 300, 3600}, {2, 2, 1}},
      {30, {60, 300, 3600}, {0}},
      {0, {60, 300}, {}},
      {-4, {60}, {}},
      {500, {}, {}},
      {120, {60}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(CalculateSum::Instance().ResultList(c.amount, Items(c.strengths)), c.result);
  }
}

// An item of no strength would be chosen again and again without covering anything.
TEST(CalculateSum, AnItemOfNoStrengthEndsTheCover) {
  engine::LogCapture capture;
  EXPECT_EQ(CalculateSum::Instance().ResultList(50, Items({0, 10000})), std::vector<int>{});
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no strength"));
  EXPECT_EQ(CalculateSum::Instance().ResultList(150, Items({-1, 100, 10000})), std::vector<int>{1});
}

// In single precision 1e12 - 60 is 1e12 again: the cover would append index 0 for ever.
TEST(CalculateSum, AnItemTooWeakToLessenTheAmountEndsTheCover) {
  engine::LogCapture capture;
  EXPECT_EQ(CalculateSum::Instance().ResultList(1e12f, Items({60})), std::vector<int>{});
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "does not shrink"));
  // 2^24 + 2 less 2 is still exact: the cover goes on.
  EXPECT_EQ(CalculateSum::Instance().ResultList(16777218.0f, Items({2, 16777216.0f})),
            (std::vector<int>{1, 0}));
}

}  // namespace
