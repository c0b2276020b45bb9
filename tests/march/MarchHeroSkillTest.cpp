// The march skill texts of a hero: a legion skill's effect value by quality and value kind, and
// the effect lines of the skills a hero's rank unlocks that act on the march.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/LoadTableData.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "march/ViewSelectMarchHero.h"
#include "tests/data/TableFixture.h"
#include "tests/hero/HeroRows.h"

namespace {

using namespace herotest;

std::shared_ptr<EffectBuffData> EffectRow(int id, int valueType) {
  auto row = std::make_shared<EffectBuffData>();
  row->id = id;
  row->value_type = valueType;
  return row;
}

class MarchHeroSkillTest : public testing::Test {
 protected:
  void SetUp() override {
    tabletest::UseSampleTablesInMemory();
    LoadTableData::Instance().LoadAllTable();
    testsupport::SetTableRows(TableDefine::effect_buff,
                              std::vector{EffectRow(1, 100), EffectRow(2, 10000), EffectRow(3, 1)});
    for (int number = 1; number <= 4; ++number)
      Global::DicConstantConfig()["hero_legion_skill_unlock_" + std::to_string(number)] =
          std::to_string(2 * number);
  }
};

TEST_F(MarchHeroSkillTest, TheQualityPicksTheValueAndTheKindItsForm) {
  struct Case {
    const char* values;
    int effect;
    int quality;
    const char* text;
  };
  const Case cases[] = {
      {"100|200|300|400|500", 1, 3, "3%"},  // kind 100: whole hundredths
      {"100|200|300|400|500", 1, 7, "5%"},  // a quality past the list takes the last
      {"100|200|300", 1, 0, "1%"},          // a quality of 0 takes the first, never before it
      {"100|200|300", 1, -2, "1%"},
      {"150|250", -1, 2, "2%"},  // no effect row: a whole percentage
      {"150|250", 99, 2, "2%"},  // an effect id without a row, likewise
      {"250", 2, 1, "2.5%"},     // kind 10000: a percentage with decimals
      {"1550", 2, 1, "15.5%"},
      {"1550", 1, 1, "15%"},
      {"300", 2, 1, "3%"},
      {"250", 3, 1, "250"},  // any other kind: the plain number
      {"", 1, 3, ""},        // no values: no value text
  };
  for (const auto& c : cases) {
    const auto row = LegionRow(1, c.values, c.effect);
    EXPECT_EQ(ViewSkillMarchInfoItem::ValueText(c.quality, *row), c.text) << c.values << " @" << c.quality;
    EXPECT_EQ(ViewSelectMarchHero::GetSkillValue(c.quality, 9, *row),
              "legion_des_1\t+" + std::string(c.text));
  }
  EXPECT_FALSE(ViewSkillMarchInfoItem::ValueText(1, *LegionRow(1, "x|2", 1)));
}

TEST_F(MarchHeroSkillTest, EffectLinesTakeTheUnlockedMarchSkillsTwoToFour) {
  auto hero = HeroRow(7);
  hero->corpsSkillType1 = 71;  // never an effect line
  hero->corpsSkillType2 = 72;
  hero->corpsSkillType3 = 73;  // skill type 1: not a march skill
  hero->corpsSkillType4 = 74;  // unlocked at rank 8
  testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
  std::vector<std::shared_ptr<MilitaryRankData>> ranks;
  for (int rank = 1; rank <= 8; ++rank) ranks.push_back(RankRow(7000 + rank));
  testsupport::SetTableRows(TableDefine::military_rank, ranks);
  testsupport::SetTableRows(TableDefine::legion_skill,
                            std::vector{LegionRow(71, "100", 1), LegionRow(72, "100|200", 1),
                                        LegionRow(73, "300", 1, "1"), LegionRow(74, "400", 1)});
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(Hero(7, 1, 6, 2)), "legion_des_72\t+2%\n");
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(Hero(7, 1, 8, 1)), "legion_des_72\t+1%\nlegion_des_74\t+4%\n");
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(Hero(7, 1, 3, 1)), "");  // below rank 4
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(Hero(7, 1, 9, 1)), "");  // no rank row
  testsupport::SetTableRows(TableDefine::legion_skill,
                            std::vector{LegionRow(72, "1|x", 1), LegionRow(74, "400", 1, "two")});
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(Hero(7, 1, 8, 2)), "");  // unreadable: skipped
  EXPECT_EQ(ViewSelectMarchHero::GetSkillDesc(nullptr), "");
}

}  // namespace
