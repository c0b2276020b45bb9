// The wall's state: the fire countdown of at most one 0.1 s step a frame, the local recovery
// while a repair queue runs (held between 0 and the buffs' maximum, which 0 leaves open), the
// maxima from the buffs, and the counts of defending heroes.
#include <gtest/gtest.h>

#include "city/CUserWallManage.h"
#include "core/GlobalData.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Engine.h"
#include "player/BufferType.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kWallFlat = 9201;     // HEALTH_BOOST of the wall, flat
constexpr int kWallPercent = 9202;  // HEALTH_BOOST of the wall, in ten-thousandths
constexpr int kOtherArmy = 9203;    // HEALTH_BOOST of another army type
constexpr int kSlots = 9204;        // HERO_SLOTS, flat

response::UserWall Wall(int health, int64_t fireIn = -100, int recover = 0) {
  response::UserWall wall;
  wall.set_health(health);
  wall.set_firetime(static_cast<int>(GlobalData::GetServerTimeSecond() + fireIn));
  wall.set_recover(recover);
  return wall;
}

class WallStateTest : public testing::Test {
 protected:
  WallStateTest() {
    using testsupport::EffectBuff;
    const int health = static_cast<int>(BufferType::HEALTH_BOOST);
    testsupport::SetEffectBuffs({EffectBuff(kWallFlat, health, 1, "ArmyType", 8),
                                 EffectBuff(kWallPercent, health, 10000, "ArmyType", 8),
                                 EffectBuff(kOtherArmy, health, 1, "ArmyType", 1),
                                 EffectBuff(kSlots, static_cast<int>(BufferType::HERO_SLOTS), 1)});
  }
  // One frame of that length, then the wall's frame step as the frame loop runs it.
  static void Frame(double seconds) {
    engine::Engine::Current().Advance(seconds);
    CUserWallManage::OnFrame();
  }
  static double Left() {
    double left = -1;
    CUserWallManage::IsFire(left);
    return left;
  }
};

TEST_F(WallStateTest, BeforeLoginThereIsNoWall) {
  response::LoginResponse reply;  // no userWall
  CUserWallManage::LoginReceive(reply);
  EXPECT_FALSE(CUserWallManage::UserWall());
  double left = -1;
  EXPECT_FALSE(CUserWallManage::IsFire(left));
  EXPECT_EQ(left, 0.0);
  EXPECT_EQ(CUserWallManage::GetWallHealth(), 0);
  EXPECT_EQ(CUserWallManage::HeroCount(), 0);
  CUserWallManage::HealthTime();  // nothing to recover
  Frame(0.2);
  EXPECT_FALSE(CUserWallManage::UserWall());
}

TEST_F(WallStateTest, TheFireBurnsDownOneStepPerFrameAndTheOvershootIsDropped) {
  int records = 0;
  auto counted = CUserWallManage::UserWallCallBack().Add([&] { ++records; });
  CUserWallManage::UpdateUserWall(Wall(500, 5));
  EXPECT_EQ(records, 1);
  const double start = Left();
  double left = 0;
  EXPECT_TRUE(CUserWallManage::IsFire(left));
  EXPECT_GT(start, 4.0);
  EXPECT_LE(start, 5.0);

  Frame(0.5);  // a long frame: still one step
  EXPECT_NEAR(Left(), start - 0.1, 1e-6);
  Frame(0.05);  // the next step waits for 0.1 s more
  EXPECT_NEAR(Left(), start - 0.1, 1e-6);
  Frame(0.06);
  EXPECT_NEAR(Left(), start - 0.2, 1e-6);

  for (int i = 0; i < 60 && CUserWallManage::IsFire(left); ++i) Frame(0.15);
  EXPECT_FALSE(CUserWallManage::IsFire(left));
  EXPECT_EQ(left, 0.0);
  Frame(0.15);
  EXPECT_EQ(Left(), 0.0);
  EXPECT_EQ(records, 1);  // the countdown raises nothing
}

TEST_F(WallStateTest, AFireEndInThePastIsNoFire) {
  CUserWallManage::UpdateUserWall(Wall(500, -30));
  double left = 0;
  EXPECT_FALSE(CUserWallManage::IsFire(left));
  EXPECT_LT(left, -29.0);
  Frame(0.2);
  EXPECT_EQ(Left(), 0.0);
}

TEST_F(WallStateTest, MaximaAreTheFlatBuffsTimesTheirPercentTruncated) {
  EXPECT_EQ(CUserWallManage::GetWallMaxHealth(), 0);
  EXPECT_EQ(CUserWallManage::MaxDefendHero(), 0);
  testsupport::GiveBuff(kWallFlat, 1001);
  testsupport::GiveBuff(kWallPercent, 2500);
  testsupport::GiveBuff(kOtherArmy, 7000);  // not the wall's
  testsupport::GiveBuff(kSlots, 3);
  EXPECT_EQ(CUserWallManage::GetWallMaxHealth(), 1251);  // 1001 x 1.25 = 1251.25
  EXPECT_EQ(CUserWallManage::MaxDefendHero(), 3);
}

TEST_F(WallStateTest, RecoveryAddsTheHourlyRateInSteps) {
  testsupport::GiveBuff(kWallFlat, 1000);
  std::vector<int> raised;
  auto recorded =
      CUserWallManage::UserWallHealthCallBack().Add([&](int health) { raised.push_back(health); });
  struct Case {
    int recover;
    std::vector<int> healths;  // after each of four steps
  };
  for (const Case& c :
       {Case{3600, {501, 502, 503, 504}}, Case{1800, {500, 501, 501, 502}}, Case{0, {500, 500, 500, 500}}}) {
    SCOPED_TRACE(c.recover);
    raised.clear();
    CUserWallManage::UpdateUserWall(Wall(500, -1, c.recover));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
      CUserWallManage::HealthTime();
      seen.push_back(static_cast<int>(CUserWallManage::GetWallHealth()));
    }
    EXPECT_EQ(seen, c.healths);
    EXPECT_EQ(raised, c.healths);
  }
}

TEST_F(WallStateTest, RecoveryStaysBetweenZeroAndTheMaximumWhichZeroLeavesOpen) {
  struct Case {
    const char* name;
    int64_t flat;  // the maximum
    int health;
    int recover;
    int after;  // after two steps
  };
  for (const Case& c : {Case{"capped", 501, 500, 3600, 501}, Case{"no maximum", 0, 500, 3600, 502},
                        Case{"never below 0", 1000, 1, -7200, 0}}) {
    SCOPED_TRACE(c.name);
    testsupport::GiveBuff(kWallFlat, c.flat);
    CUserWallManage::UpdateUserWall(Wall(c.health, -1, c.recover));
    CUserWallManage::HealthTime();
    CUserWallManage::HealthTime();
    EXPECT_EQ(CUserWallManage::GetWallHealth(), c.after);
  }
}

TEST_F(WallStateTest, ARecordIsTakenAsTheServerSentItButNeverBelowZero) {
  testsupport::GiveBuff(kWallFlat, 100);
  CUserWallManage::UpdateUserWall(Wall(250));
  EXPECT_EQ(CUserWallManage::GetWallHealth(), 250);  // above the maximum: the server's word
  CUserWallManage::UpdateUserWall(Wall(-40));
  EXPECT_EQ(CUserWallManage::GetWallHealth(), 0);
  auto first = CUserWallManage::UserWall();
  CUserWallManage::UpdateUserWall(Wall(10));
  EXPECT_NE(CUserWallManage::UserWall(), first);  // each record replaces the object
}

TEST_F(WallStateTest, HeroCountCountsOnlyIdsAboveZero) {
  auto wall = Wall(100);
  wall.set_hero1(31);
  wall.set_hero2(0);
  wall.set_hero3(-4);
  wall.set_hero5(77);
  CUserWallManage::UpdateUserWall(wall);
  EXPECT_EQ(CUserWallManage::HeroCount(), 2);
}

}  // namespace
