/*
 * Checks how buffs, stored by id, are summed under a key of category and two parameters, and how
 * production buffs reach the resource producer. A table row gives a buff its key and value type, a
 * record gives it its value, so each test sets the rows before it gives the buffs. The
 * five-argument sum rounds and also hands out the factor and the flat amount; the three-argument
 * one truncates and leaves out the unrestricted protection. The store is reached through static
 * calls, so cases that share a test use their own ids and keys where they must not mix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/engine/Debug.h"
#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "player/ResourceProduct.h"
#include "tests/support/TableRows.h"

namespace {

using testsupport::EffectBuff;

// The rows take the category as a number while the sums take the enum, so each is cast once here.
constexpr int kCapacity = static_cast<int>(BufferType::RESOURCE_CAPACITY);
constexpr int kProtected = static_cast<int>(BufferType::RESOURCE_PROTECTED);
constexpr int kTrainSpeed = static_cast<int>(BufferType::TRAIN_SPEED);
constexpr int kOutput = static_cast<int>(BufferType::RESOURCE_OUTPUT);
constexpr int kEnergy = static_cast<int>(BufferType::ACTION_ENERGY_RECOVERY);

common::BuffInfo Buff(int id, int64_t value) {
  common::BuffInfo info;
  info.set_buffid(id);
  info.set_value(value);
  return info;
}

TEST(ProductBufferManage, SumsTheFlatAndThePercentageBuffsUnderTheirKey) {
  // The arguments are id, category, value type and the two key parameters. Type 1 adds the value
  // as it stands, type 100 counts it in hundredths: 1000 * (1 + 20 / 100) = 1200. Buff 3 differs
  // only in its last parameter, so its 7 has to stay out of this sum.
  testsupport::SetEffectBuffs({EffectBuff(1, kCapacity, 1, "Resource", 0),
                               EffectBuff(2, kCapacity, 100, "Resource", 0),
                               EffectBuff(3, kCapacity, 1, "Resource", 1)});
  testsupport::GiveBuff(1, 1000);
  testsupport::GiveBuff(2, 20);
  testsupport::GiveBuff(3, 7);

  float percent = 0;
  int64_t flat = 0;
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 0, percent, flat),
      1200);
  EXPECT_FLOAT_EQ(percent, 1.2f);
  EXPECT_EQ(flat, 1000);
  EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 0), 1200);

  // A push for a known id changes every sum without a second entry.
  testsupport::GiveBuff(1, 2000);
  EXPECT_EQ(
      ProductBufferManage::SearchByCategoryAndParam1(BufferType::RESOURCE_CAPACITY, "Resource", 0)->size(),
      2u);
  // The category index also holds buff 3, which the key above leaves out.
  EXPECT_EQ(ProductBufferManage::SearchByCategory(BufferType::RESOURCE_CAPACITY)->size(), 3u);
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 0, percent, flat),
      2400);

  // No buff under the key.
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 4, percent, flat),
      0);
  // percent is a factor, so its neutral value is 1 and not 0. Both outputs still hold 1.2 and 2000
  // from the call before, so they must be written even when nothing is found.
  EXPECT_FLOAT_EQ(percent, 1.0f);
  EXPECT_EQ(flat, 0);
  // With nothing under the key the search gives a null pointer, not an empty list, so a caller has
  // to test it before use.
  EXPECT_EQ(ProductBufferManage::SearchByCategoryAndParam1(BufferType::MARCH_SIZE, "", 0), nullptr);
}

// The product is exact in both forms, rounded half to even or truncated; amounts past 2^24 keep
// every unit (float sums would give 20,000,000 for a capacity of 20,000,001).
TEST(ProductBufferManage, RoundsHalfToEvenOrTruncatesByFormAndKeepsEveryUnit) {
  struct Case {
    int64_t flat1, flat2, hundredths;
    // What the five-argument and the three-argument form give, in that order.
    int64_t rounded, truncated;
  };
  // The halves show the rounding: 3 * 1.5 = 4.5 goes to the even 4, 5 * 1.5 = 7.5 to the even 8,
  // 10 * 1.25 = 12.5 to 12. The last row is past what a double can hold, since near 9 * 10^18
  // doubles lie 1024 apart and the final 1 would be lost.
  const Case cases[] = {
      {3, 0, 50, 4, 4},
      {5, 0, 50, 8, 7},
      {10, 0, 25, 12, 12},
      {20000001, 0, 0, 20000001, 20000001},
      {16777217, 16777217, 0, 33554434, 33554434},  // two flats, each just past 2^24
      {20000001, 0, 50, 30000002, 30000001},        // 30,000,001.5
      {20000001, 0, -10, 18000001, 18000000},       // 18,000,000.9
      {9000000000000000001, 0, 0, 9000000000000000001, 9000000000000000001},
  };
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounded);
    // The first id of the case doubles as its key parameter, so buffs of earlier cases stay in the
    // store without entering this sum.
    const int param = id;
    testsupport::SetEffectBuffs({EffectBuff(id, kCapacity, 1, "Resource", param),
                                 EffectBuff(id + 1, kCapacity, 1, "Resource", param),
                                 EffectBuff(id + 2, kCapacity, 100, "Resource", param)});
    testsupport::GiveBuff(id, c.flat1);
    testsupport::GiveBuff(id + 1, c.flat2);
    testsupport::GiveBuff(id + 2, c.hundredths);
    float percent = 0;
    int64_t flat = 0;
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param,
                                                        percent, flat),
              c.rounded);
    EXPECT_EQ(flat, c.flat1 + c.flat2);
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param),
              c.truncated);
    // Each case uses three ids: 100 to 102, then 103 to 105.
    id += 3;
  }
}

// A store past 2^24 grows to its real capacity.
TEST(ProductBufferManage, AStorePastTwoToTheTwentyFourthReachesItsRealCapacity) {
  testsupport::SetEffectBuffs({EffectBuff(1, kCapacity, 1, "Resource", 1)});
  testsupport::GiveBuff(1, 20000001);
  EXPECT_EQ(ResourceProduct::getResourceMaxNumber(ResourceType::WOOD), 20000001);
  // 19999999 + 5 = 20000004 is past the capacity, so the result is cut to 20000001.
  EXPECT_EQ(ResourceProduct::getFinalResourceNumber(19999999, 5, ResourceType::WOOD), 20000001);
}

TEST(ProductBufferManage, UnrestrictedProtectionCountsOnlyForAResourceWithItsOwnProtection) {
  // Row 2 has an empty first parameter and so is tied to no resource. Resource 1 gets 1000 * (1 +
  // 10 / 100) = 1100; resource 2 has nothing under its own key and stays at 0.
  auto rows = std::vector{EffectBuff(1, kProtected, 1, "Resource", 1), EffectBuff(2, kProtected, 100, "", 0)};
  testsupport::SetEffectBuffs(rows);
  testsupport::GiveBuff(1, 1000);
  testsupport::GiveBuff(2, 10);
  float percent = 0;
  int64_t flat = 0;
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_PROTECTED, "Resource", 1, percent, flat),
      1100);
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_PROTECTED, "Resource", 2, percent, flat),
      0);
  // The three-argument form leaves the extra out.
  EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_PROTECTED, "Resource", 1), 1000);
}

TEST(ProductBufferManage, ThePercentCountsTenThousandthsOnly) {
  testsupport::SetEffectBuffs(
      {EffectBuff(1, kTrainSpeed, 100, "ArmyType", 0), EffectBuff(2, kTrainSpeed, 10000, "ArmyType", 0)});
  // Here nothing found means 0, not 1: GetBufferPercent gives the bare fraction, while the percent
  // output of the sums is a factor.
  EXPECT_FLOAT_EQ(ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", 0), 0.0f);
  testsupport::GiveBuff(1, 30);
  testsupport::GiveBuff(2, 500);
  // 500 / 10000 = 0.05. The 30 of value type 100 would add 0.30 if it were counted.
  EXPECT_FLOAT_EQ(ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", 0), 0.05f);
}

TEST(ProductBufferManage, ABuffWithoutARowIsKeptByIdAndCountsNowhere) {
  testsupport::SetEffectBuffs({EffectBuff(1, kCapacity, 1, "Resource", 0)});
  testsupport::GiveBuff(1, 10);
  // Without a row there is no category and no key to index the buff by, so only the search by id
  // finds it, and its effectBuffData is null.
  testsupport::GiveBuff(99, 5000);
  ASSERT_TRUE(ProductBufferManage::GetProductBufferByID(99));
  EXPECT_EQ(ProductBufferManage::GetProductBufferByID(99)->bufferInfo.value(), 5000);
  EXPECT_FALSE(ProductBufferManage::GetProductBufferByID(99)->effectBuffData);
  EXPECT_EQ(ProductBufferManage::SearchByCategory(BufferType::RESOURCE_CAPACITY)->size(), 1u);
  EXPECT_FALSE(ProductBufferManage::GetProductBufferByID(98));
}

// Adding, replacing and removing (a push of value 0: the server ends a buff by its new value)
// move every index, and each push raises the change event once with its record.
TEST(ProductBufferManage, EachPushMovesEveryIndexAndRaisesTheChangeOnce) {
  testsupport::SetEffectBuffs(
      {EffectBuff(1, kCapacity, 1, "Resource", 0), EffectBuff(2, kCapacity, 100, "Resource", 0)});
  std::vector<std::pair<int, int64_t>> raised;
  auto sub = ProductBufferManage::onBuffChange().Add(
      [&](const common::BuffInfo& info) { raised.emplace_back(info.buffid(), info.value()); });
  struct Step {
    common::BuffInfo push;
    int64_t capacity;          // five-argument sum of 16Resource0 afterwards
    std::size_t keyed;         // entries under the key
    int64_t valueThroughType;  // the value of buff 1 as the type index sees it
  };
  // Each step builds on the one before: 1000, then 1000 * 1.5 = 1500, then 2000 * 1.5 = 3000.
  // Value 0 makes the factor 1 again, giving 2000, but the entry stays in the index, so keyed
  // remains 2.
  const Step steps[] = {
      {Buff(1, 1000), 1000, 1, 1000},  // added
      {Buff(2, 50), 1500, 2, 1000},    // a percentage joins
      {Buff(1, 2000), 3000, 2, 2000},  // replaced in place
      {Buff(2, 0), 2000, 2, 2000},     // ended by value 0
      {Buff(77, 9), 2000, 2, 2000},    // no row: kept by id, in no sum
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& step = steps[i];
    ProductBufferManage::OnReceiveBuff(step.push);
    // The event is raised inside OnReceiveBuff, so the count can be read at once. This has to be
    // an ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(raised.size(), i + 1);
    EXPECT_EQ(raised.back(), std::make_pair(step.push.buffid(), step.push.value()));
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(step.push.buffid())->bufferInfo.value(),
              step.push.value());
    float percent = 0;
    int64_t flat = 0;
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 0, percent,
                                                        flat),
              step.capacity);
    EXPECT_EQ(
        ProductBufferManage::SearchByCategoryAndParam1(BufferType::RESOURCE_CAPACITY, "Resource", 0)->size(),
        step.keyed);
    // Buff 1 was stored first and is replaced in place, so it stays at the front of the category's
    // list through all steps.
    EXPECT_EQ(
        ProductBufferManage::SearchByCategory(BufferType::RESOURCE_CAPACITY)->front()->bufferInfo.value(),
        step.valueThroughType);
  }
}

// The login feeds buffs through UpdateProductBuffer, which raises nothing.
TEST(ProductBufferManage, StoringABuffOutsideAPushRaisesNothing) {
  testsupport::SetEffectBuffs({EffectBuff(1, kCapacity, 1, "Resource", 0)});
  int raised = 0;
  auto sub = ProductBufferManage::onBuffChange().Add([&](const common::BuffInfo&) { ++raised; });
  testsupport::GiveBuff(1, 10);
  EXPECT_EQ(raised, 0);
}

// A value type none of 1, 100 and 10000 (0 included) counts as nothing in every sum, logged.
TEST(ProductBufferManage, AnUnknownValueTypeIsNeutralAndLogged) {
  int id = 0;  // each case its own ids: a kept id keeps its first row
  for (int valueType : {0, 7, -100}) {
    SCOPED_TRACE(valueType);
    // The keys become 10, 17 and -90, so no case sees the buffs of another.
    const int param = 10 + valueType;
    id += 10;
    testsupport::SetEffectBuffs({EffectBuff(id + 1, kCapacity, 1, "Resource", param),
                                 EffectBuff(id + 2, kCapacity, valueType, "Resource", param),
                                 EffectBuff(id + 3, kProtected, 1, "Resource", param),
                                 EffectBuff(id + 4, kProtected, valueType, "", 0),
                                 EffectBuff(id + 5, kTrainSpeed, valueType, "ArmyType", param)});
    // Started after the rows are set and asked before any sum, so the warning has to come from
    // storing the buff.
    engine::LogCapture capture;
    // The unknown types carry 70 beside a flat 100. Taken as a flat amount or as hundredths, the
    // 70 would make 170 in either case, so 100 shows that it was left out.
    const int64_t values[] = {100, 70, 100, 70, 70};
    for (int k = 0; k < 5; ++k) testsupport::GiveBuff(id + 1 + k, values[k]);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "value type " + std::to_string(valueType)));
    float percent = 0;
    int64_t flat = 0;
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param,
                                                        percent, flat),
              100);
    EXPECT_FLOAT_EQ(percent, 1.0f);
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param),
              100);
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_PROTECTED, "Resource", param,
                                                        percent, flat),
              100);
    EXPECT_FLOAT_EQ(ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", param), 0.0f);
  }
}

// A sum beyond the 64-bit range takes the nearest bound instead of an undefined conversion.
TEST(ProductBufferManage, AnAmountBeyondTheRangeSaturates) {
  testsupport::SetEffectBuffs(
      {EffectBuff(1, kCapacity, 1, "Resource", 0), EffectBuff(2, kCapacity, 100, "Resource", 0),
       EffectBuff(3, kCapacity, 1, "Resource", 1), EffectBuff(4, kCapacity, 100, "Resource", 1)});
  // Half as much again on top of each limit leaves the range on both sides: upward under parameter
  // 0, downward under parameter 1.
  testsupport::GiveBuff(1, std::numeric_limits<int64_t>::max());
  testsupport::GiveBuff(2, 50);
  testsupport::GiveBuff(3, std::numeric_limits<int64_t>::min());
  testsupport::GiveBuff(4, 50);
  float percent = 0;
  int64_t flat = 0;
  for (int param : {0, 1}) {
    SCOPED_TRACE(param);
    const int64_t bound =
        param == 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param,
                                                        percent, flat),
              bound);
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param),
              bound);
  }
}

// Production buffs reach the producer by value type, on arrival and on every later value.
TEST(ProductBufferManage, ProductionBuffsSetTheRatesOfTheirSlot) {
  testsupport::SetEffectBuffs({EffectBuff(1, kOutput, 1, "Resource", 2),
                               EffectBuff(2, kOutput, 100, "Resource", 2),
                               EffectBuff(3, kOutput, 10000, "Resource", 2), EffectBuff(4, kEnergy, 1, "", 0),
                               EffectBuff(5, kOutput, 1, "Resource", 9)});
  testsupport::GiveBuff(1, 3600);
  testsupport::GiveBuff(2, 50);
  testsupport::GiveBuff(3, 2500);
  testsupport::GiveBuff(4, 7200);
  testsupport::GiveBuff(5, 3600);  // no such resource: ignored
  // The reference is kept over the later pushes, so the same producer shows each new rate.
  const ResourceProduct& producer = ProductBufferManage::resourceProduct();
  // A flat value is divided by 3600: 3600 gives a base speed of 1, and 7200 gives 2 for the energy
  // slot.
  EXPECT_FLOAT_EQ(producer.GetSlot(2).baseSpeed, 1.0f);
  // The percentages are added before they multiply: 1 * (1 + 0.50 + 0.25) = 1.75, where
  // multiplying one after the other would give 1.875. With buff 2 at 0 only the 0.25 is left.
  EXPECT_FLOAT_EQ(producer.GetSlot(2).speed, 1.75f);
  EXPECT_FLOAT_EQ(producer.GetSlot(ResourceProduct::kEnergySlot).speed, 2.0f);
  testsupport::GiveBuff(2, 0);
  EXPECT_FLOAT_EQ(producer.GetSlot(2).speed, 1.25f);
  EXPECT_FLOAT_EQ(producer.GetSlot(0).speed, 0.0f);
  // Setting rates does not start the producer; RefreshResource does.
  EXPECT_FALSE(producer.Started());
  ProductBufferManage::RefreshResource();
  EXPECT_TRUE(producer.Started());
}

}  // namespace
