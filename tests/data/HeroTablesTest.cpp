// Rank, quality, trophy and march-skill rows and their derived values.
#include <gtest/gtest.h>

#include <string>

#include "data/HeroTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

// The buff column stays raw text, while the HP attribute comes through GetAttribute, which parses
// the rank's value list when asked.
TEST(HeroTables, SampleRowsReadTheirColumns) {
  tabletest::LoadSampleTables();
  const auto rank = TableTool<MilitaryRankData>::GetTableDataRow(TableType::MilitaryRankData, 100102);
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->item6, 3006);
  EXPECT_EQ(rank->buff, "1|800");
  EXPECT_FLOAT_EQ(rank->GetAttribute(AttribValue_HP), 150.0f);
  const auto quality = TableTool<QualityData>::GetTableDataRow(TableType::QualityData, 100101);
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->medal_num, 10);
  EXPECT_EQ(TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, 3002)->need_material, "3001|2");
  EXPECT_EQ(TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, 3001)->need_silver, 0);
}

// The type is a zero-based index into 20 values. A shorter list is filled up with zeros, so index
// 3 of "7|8|9" gives 0, and pieces beyond the twentieth are ignored. An index outside 0 to 19
// gives 0 even when the text has a piece there, as index 20 would in a longer list.
TEST(MilitaryRankData, AttributesOfTheRankValueList) {
  std::string many;
  // The separator goes before each number but the first, so the list has exactly 25 pieces and no
  // empty one.
  for (int i = 1; i <= 25; ++i) many += (i > 1 ? "|" : "") + std::to_string(i);
  const struct {
    std::string rankValue;
    int type;
    float value;
  } cases[] = {
      {"", 0, 0.0f},       {"", 19, 0.0f},      {"7|8|9", 0, 7.0f}, {"7|8|9", 2, 9.0f},
      {"7|8|9", 3, 0.0f},  {"7|8|9", 19, 0.0f}, {many, 19, 20.0f},  {many, 0, 1.0f},
      {"7|8|9", 20, 0.0f}, {"7|8|9", -1, 0.0f}, {"2.5", 0, 2.5f},
  };
  for (const auto& c : cases) {
    MilitaryRankData rank;
    rank.rank_value = c.rankValue;
    EXPECT_FLOAT_EQ(rank.GetAttribute(c.type), c.value) << c.rankValue << " " << c.type;
  }

  // Attributes stays empty until the first GetAttribute, which fills all 20 entries at once. Later
  // changes to rank_value are not seen, so a row needs its text before anyone asks for an
  // attribute.
  MilitaryRankData kept;
  kept.rank_value = "5";
  EXPECT_TRUE(kept.Attributes.empty());
  EXPECT_FLOAT_EQ(kept.GetAttribute(0), 5.0f);
  EXPECT_EQ(kept.Attributes.size(), 20u);
  kept.rank_value = "6";
  EXPECT_FLOAT_EQ(kept.GetAttribute(0), 5.0f);  // parsed on first use only
}

// The bad piece keeps its place as 0, so the 6 is still found at index 2 and does not move up to
// 1.
TEST(MilitaryRankData, PieceThatIsNotANumberCountsAsZeroWithAWarning) {
  MilitaryRankData rank;
  rank.rank_value = "4|x|6";
  engine::LogCapture capture;
  EXPECT_FLOAT_EQ(rank.GetAttribute(1), 0.0f);
  EXPECT_FLOAT_EQ(rank.GetAttribute(2), 6.0f);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "rank_value: \"x\" is not a number"));
}

// Ranks count from 1. A rank above the number of values takes the last one, so rank 7 of
// "150|250|300" gives 300 / 100 = 3.0, and "75" gives 0.75 at rank 4. Rank 0, a negative rank and
// an empty text give 0.
TEST(LegionSkillClientDataExtend, RankValueInHundredths) {
  const struct {
    const char* buffValue;
    int rank;
    float value;
  } cases[] = {
      {"150|250|300", 1, 1.5f}, {"150|250|300", 2, 2.5f},  {"150|250|300", 3, 3.0f}, {"150|250|300", 7, 3.0f},
      {"150|250|300", 0, 0.0f}, {"150|250|300", -3, 0.0f}, {"75", 4, 0.75f},         {"", 1, 0.0f},
  };
  for (const auto& c : cases) {
    LegionSkillClientData row;
    row.buff_value = c.buffValue;
    EXPECT_FLOAT_EQ(LegionSkillClientDataExtend::GetRankValue(row, c.rank), c.value)
        << c.buffValue << " " << c.rank;
  }
}

}  // namespace
