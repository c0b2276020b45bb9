#include <gtest/gtest.h>

#include "player/ProductBuffInfo.h"
#include "player/ProductBufferManage.h"
#include "tests/support/TableRows.h"

namespace {

using testsupport::EffectBuff;

constexpr int kCapacity = static_cast<int>(BufferType::RESOURCE_CAPACITY);
constexpr int kProtected = static_cast<int>(BufferType::RESOURCE_PROTECTED);
constexpr int kTrainSpeed = static_cast<int>(BufferType::TRAIN_SPEED);

TEST(ProductBufferManage, SumsTheFlatAndThePercentageBuffsUnderTheirKey) {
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
  EXPECT_EQ(ProductBufferManage::SearchByCategory(BufferType::RESOURCE_CAPACITY)->size(), 3u);
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 0, percent, flat),
      2400);

  // No buff under the key.
  EXPECT_EQ(
      ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", 4, percent, flat),
      0);
  EXPECT_FLOAT_EQ(percent, 1.0f);
  EXPECT_EQ(flat, 0);
  EXPECT_EQ(ProductBufferManage::SearchByCategoryAndParam1(BufferType::MARCH_SIZE, "", 0), nullptr);
}

TEST(ProductBufferManage, RoundsHalfToEvenOrTruncatesByForm) {
  struct Case {
    int64_t flat;
    int64_t hundredths;
    int64_t rounded;
    int64_t truncated;
  };
  const Case cases[] = {{3, 50, 4, 4}, {5, 50, 8, 7}, {10, 25, 12, 12}};
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flat);
    const int param = id;
    testsupport::SetEffectBuffs({EffectBuff(id, kCapacity, 1, "Resource", param),
                                 EffectBuff(id + 1, kCapacity, 100, "Resource", param)});
    testsupport::GiveBuff(id, c.flat);
    testsupport::GiveBuff(id + 1, c.hundredths);
    float percent = 0;
    int64_t flat = 0;
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param,
                                                        percent, flat),
              c.rounded);
    EXPECT_EQ(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource", param),
              c.truncated);
    id += 2;
  }
}

TEST(ProductBufferManage, UnrestrictedProtectionCountsOnlyForAResourceWithItsOwnProtection) {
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
  EXPECT_FLOAT_EQ(ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", 0), 0.0f);
  testsupport::GiveBuff(1, 30);
  testsupport::GiveBuff(2, 500);
  EXPECT_FLOAT_EQ(ProductBufferManage::GetBufferPercent(BufferType::TRAIN_SPEED, "ArmyType", 0), 0.05f);
}

TEST(ProductBufferManage, ABuffWithoutARowIsKeptByIdAndCountsNowhere) {
  testsupport::SetEffectBuffs({EffectBuff(1, kCapacity, 1, "Resource", 0)});
  testsupport::GiveBuff(1, 10);
  testsupport::GiveBuff(99, 5000);
  ASSERT_TRUE(ProductBufferManage::GetProductBufferByID(99));
  EXPECT_EQ(ProductBufferManage::GetProductBufferByID(99)->bufferInfo.value(), 5000);
  EXPECT_FALSE(ProductBufferManage::GetProductBufferByID(99)->effectBuffData);
  EXPECT_EQ(ProductBufferManage::SearchByCategory(BufferType::RESOURCE_CAPACITY)->size(), 1u);
  EXPECT_FALSE(ProductBufferManage::GetProductBufferByID(98));
}

}  // namespace
