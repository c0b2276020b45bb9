// March times, speeds and the speed bonus, against the constant table and the player's buffs.
#include <gtest/gtest.h>

#include <limits>

#include "core/Global.h"
#include "march/MapManager.h"
#include "player/BufferType.h"
#include "tests/support/TableRows.h"

namespace {

TEST(MarchTime, GetMoveTimeFollowsTheDistanceRule) {
  struct Case {
    const char* factor;  // "distance_para"; nullptr: missing
    int sx, sy, ex, ey;
    float speed;
    int seconds;
  };
  const Case cases[] = {
      {nullptr, 10, 10, 10, 10, 50.0f, 0},                              // a point to itself
      {nullptr, 10, 10, 13, 14, 50.0f, 15},                             // 5 x 150 / 50
      {"0", 10, 10, 13, 14, 50.0f, 15},                                 // 0 reads as 150
      {nullptr, 10, 10, 13, 14, 75.0f, 10},                             // exact: not one more
      {"100", 10, 10, 13, 14, 30.0f, 17},                               // 500 / 30 rounds up
      {nullptr, 10, 10, 13, 14, std::numeric_limits<float>::max(), 1},  // no soldier chosen
      {nullptr, 10, 10, 13, 14, 0.0f, 0},                               // no speed: no time
      {nullptr, 10, 10, 13, 14, -5.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey << " at "
                                    << c.speed);
    Global::DicConstantConfig()["distance_para"] = c.factor ? c.factor : "";
    EXPECT_EQ(MapManager::GetMoveTime(c.sx, c.sy, c.ex, c.ey, c.speed), c.seconds);
  }
}

TEST(MarchTime, ABonusAboveOneDividesAndTruncates) {
  EXPECT_EQ(MapManager::BonusMoveTime(15, 1.0f), 15);
  EXPECT_EQ(MapManager::BonusMoveTime(15, 0.5f), 15);
  EXPECT_EQ(MapManager::BonusMoveTime(15, 1.5f), 10);
  EXPECT_EQ(MapManager::BonusMoveTime(17, 2.0f), 8);
}

TEST(MarchTime, TheSpeedFactorTakesTheBuffsOfTheOrdersMarchKind) {
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(1, static_cast<int>(BufferType::MARCH_SPEED), 10000, "MarchType", 3),
       testsupport::EffectBuff(2, static_cast<int>(BufferType::MARCH_SPEED), 10000, "MarchType", 0)});
  testsupport::GiveBuff(1, 5000);  // gathers +50 %
  testsupport::GiveBuff(2, 2500);  // the plain kinds +25 %
  EXPECT_FLOAT_EQ(MapManager::MarchSpeedFactor(EmCropsType::GATHER), 1.5f);
  EXPECT_FLOAT_EQ(MapManager::MarchSpeedFactor(EmCropsType::BATTLE), 1.25f);
  EXPECT_FLOAT_EQ(MapManager::MarchSpeedFactor(EmCropsType::REINFORCE), 1.0f);
  EXPECT_FLOAT_EQ(MapManager::MarchSpeedFactor(EmCropsType::SCOUT), 1.0f);  // shows no time
}

}  // namespace
