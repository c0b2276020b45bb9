// The hero level table: what each level needs, the level a gain reaches, the bounds under the
// lord's level cap, and levels the table has no next row for.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "data/LoadTableData.h"
#include "hero/UserHeroManager.h"
#include "net/proto/response.pb.h"
#include "player/CUserGeneralManage.h"
#include "tests/data/TableFixture.h"

namespace {

// Levels 1 to 6 needing 0, 100, 200, 300, 400 and 500; lord level 1 caps heroes at 3, level 2
// at 100 (above the constant hero_max_lv 60 of the sample constants).
class HeroLevelsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto tables = tabletest::UseSampleTablesInMemory();
    std::string rows;
    for (int level = 1; level <= 6; ++level)
      rows +=
          "<Data level=\"" + std::to_string(level) + "\" xp=\"" + std::to_string((level - 1) * 100) + "\"/>";
    tables->SetTable("character_level", rows);
    tables->SetTable("lord",
                     "<Data lv=\"1\" exp=\"0\" power=\"1\" talent_point=\"0\" max_hero_lv=\"3\"/>"
                     "<Data lv=\"2\" exp=\"9\" power=\"1\" talent_point=\"0\" max_hero_lv=\"100\"/>");
    LoadTableData::Instance().LoadAllTable();
    SetLord(1);
    UserHeroManager().InitAllHero({});
  }
  static void SetLord(int level) {
    response::UserGeneral general;
    general.set_level(level);
    CUserGeneralManage::UserGeneral() = general;
  }
  static constexpr int64_t kNoNext = std::numeric_limits<int64_t>::max();
};

TEST_F(HeroLevelsTest, TheTableAndLimitsComeFromTheTablesAndConstants) {
  ASSERT_EQ(UserHeroManager::llstLevelData().size(), 6u);
  EXPECT_EQ(UserHeroManager::lstExpLevel(), (std::vector<int64_t>{0, 100, 300, 600, 1000, 1500}));
  EXPECT_EQ(UserHeroManager::MaxLev(), 60);
  EXPECT_EQ(UserHeroManager::MaxRank(), 10);
  EXPECT_EQ(UserHeroManager::MaxQuality(), 6);
  EXPECT_EQ(UserHeroManager::GetMaxLevLimit(), 3);
  SetLord(2);
  EXPECT_EQ(UserHeroManager::GetMaxLevLimit(), 60);  // the smaller of the two
  CUserGeneralManage::UserGeneral().reset();
  EXPECT_EQ(UserHeroManager::GetMaxLevLimit(), 60);  // no lord known: no lower cap
}

TEST_F(HeroLevelsTest, EachLevelNeedsTheXpOfTheNextRow) {
  struct Case {
    int level;
    int64_t need;
  };
  for (const Case c : {Case{1, 100}, Case{2, 200}, Case{5, 500}, Case{6, kNoNext}, Case{0, kNoNext}}) {
    EXPECT_EQ(UserHeroManager::GetUpLevNeedExp(c.level), c.need) << c.level;
  }
  EXPECT_FALSE(UserHeroManager::GetCurLevelNode(6));  // the top row is no node
  EXPECT_EQ(UserHeroManager::GetCurLevelNode(2), 1u);
}

TEST_F(HeroLevelsTest, AGainLevelsUpEachTimeTheNextNeedIsMetOrPassed) {
  SetLord(2);  // cap 60
  struct Case {
    int level;
    int64_t exp, up;
    int reached;
    int64_t expAfter;
  };
  const Case cases[] = {
      {1, 30, 70, 2, 0},    // exactly what is left: the next level, empty
      {1, 30, 69, 1, 99},   // one less: the same level
      {1, 0, 350, 3, 50},   // 100 + 200, then 50 into level 3
      {2, 10, 0, 2, 10},    // nothing added
      {2, 10, -5, 2, 10},   // nor a negative gain
      {4, 0, 5000, 60, 0},  // past the table's end: MaxLev
      {6, 40, 100, 6, 40},  // the top row has no next level: kept as it is
  };
  for (const Case& c : cases) {
    int64_t exp = c.exp;
    EXPECT_EQ(UserHeroManager::GetTargetLev(c.level, exp, c.up), c.reached) << c.level << "+" << c.up;
    EXPECT_EQ(exp, c.expAfter) << c.level << "+" << c.up;
  }
}

TEST_F(HeroLevelsTest, AHeroAtTheCapStaysThereWhateverItGains) {
  int64_t exp = 7;
  EXPECT_EQ(UserHeroManager::GetTargetLev(3, exp, 100000), 3);
  EXPECT_EQ(exp, 7);
}

TEST_F(HeroLevelsTest, TheMostExperienceStopsJustShortOfPassingTheCap) {
  // Rows of levels 2 to 4 need 100, 200 and 300: just under 600.
  EXPECT_EQ(UserHeroManager::GetMaxExpNeed(1, 3), 599);
  // The table ends before cap + 1: the rest of it plus 1.
  EXPECT_EQ(UserHeroManager::GetMaxExpNeed(3, 10), 300 + 400 + 500 + 1);
  EXPECT_EQ(UserHeroManager::GetMaxExpNeed(6, 10), 0);  // nothing more to take at the top row
}

TEST_F(HeroLevelsTest, TheCappedLevelOfAGain) {
  struct Case {
    int level, cap;
    int64_t exp, add;
    int reached;
    int64_t expAfter;
  };
  const Case cases[] = {
      {1, 3, 0, 150, 2, 50},    // below the bound: 100 to level 2, 50 into it
      {1, 3, 20, 80, 2, 0},     // exactly to the next level
      {1, 3, 0, 599, 3, 299},   // at the bound: the cap, one short of the row of cap + 1
      {1, 3, 0, 9999, 3, 299},  // far above it
      {3, 10, 0, 9999, 10, 0},  // no rows above cap + 1: the cap with nothing inside it
      {6, 10, 40, 100, 6, 40},  // the top row: kept as it is
  };
  for (const Case& c : cases) {
    int64_t exp = c.exp;
    EXPECT_EQ(UserHeroManager::GetCanUpMaxLev(c.level, c.cap, exp, c.add), c.reached)
        << c.level << "+" << c.add;
    EXPECT_EQ(exp, c.expAfter) << c.level << "+" << c.add;
  }
  int64_t rest = -1;
  EXPECT_EQ(UserHeroManager::GetMaxExpCanEat(1, 3, rest), 599);
  EXPECT_EQ(rest, 299);
}

TEST_F(HeroLevelsTest, ANewLoginRebuildsTheTable) {
  auto tables = tabletest::UseSampleTablesInMemory();
  LoadTableData::Instance().LoadAllTable();
  UserHeroManager().InitAllHero({});
  EXPECT_EQ(UserHeroManager::llstLevelData().size(), 3u);  // the sample table's three rows
  EXPECT_EQ(UserHeroManager::GetUpLevNeedExp(2), 250);
}

}  // namespace
