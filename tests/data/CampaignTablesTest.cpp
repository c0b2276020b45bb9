// City-area battle, campaign and monster rows: the leading hero of a battle.
#include <gtest/gtest.h>

#include <string>

#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

TEST(CampaignTables, SampleRowsReadTheirColumns) {
  tabletest::LoadSampleTables();
  const auto stage = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, 10101);
  // Stops the test here on a missing row, since the next lines dereference it.
  ASSERT_NE(stage, nullptr);
  EXPECT_FLOAT_EQ(stage->boss_scale, 1.5f);
  EXPECT_EQ(stage->copy_map_config, "Stage_10101");
  EXPECT_FLOAT_EQ(
      TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, 10102)->boss_scale,
      0.0f);  // column absent
  EXPECT_EQ(TableTool<PveChapterClientData>::GetTableDataRow(TableType::PveChapterClient, 2)->preMap, 1);
  EXPECT_EQ(TableTool<MonsterClientData>::GetTableDataRow(TableType::MonsterClientData, 1)->character, 5001);
  EXPECT_EQ(TableTool<MonsterSeriesData>::GetTableDataRow(TableType::MonsterSeriesData, 1)->para, 5);

  // A locked city area finds its battle, and the battle its leading hero.
  const auto area = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 2);
  ASSERT_NE(area, nullptr);
  // Follows the links between tables: the area row leads to its battle row, and the battle's hero
  // key leads to the hero whose name is checked below.
  const auto battle = area->BattleData();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->wall_hp, 5000);
  EXPECT_EQ(battle->LeaderName(), "hero_name_1001");
}

TEST(BattleConfigData, MainHeroOfTheKeyText) {
  // The key must have exactly three parts separated by '|', and all of them must be numbers.
  // Otherwise all three results are -1, even where the id alone was readable, as in "1001|x|4".
  // Spaces around a number and negative numbers are accepted.
  const struct {
    const char* key;
    int id;
    int level;
    int quality;
  } cases[] = {
      {"1001|30|4", 1001, 30, 4}, {"", -1, -1, -1},         {"1001|30", -1, -1, -1},
      {"1|2|3|4", -1, -1, -1},    {"1001|x|4", -1, -1, -1}, {" 7 |1|-2", 7, 1, -2},
  };
  for (const auto& c : cases) {
    BattleConfigData battle;
    battle.key_black_hero = c.key;
    // Must come before the two checks below: this call parses the key and fills MainHeroLev and
    // MainHeroQuality, which are plain fields.
    EXPECT_EQ(battle.MainHeroId(), c.id) << c.key;
    EXPECT_EQ(battle.MainHeroLev, c.level) << c.key;
    EXPECT_EQ(battle.MainHeroQuality, c.quality) << c.key;
  }

  // One row has its key changed between reads. Only a successful read is stored, so after
  // "1002|5|1" has been parsed, later changes to the text have no effect.
  BattleConfigData retried;
  retried.key_black_hero = "1001|30";
  EXPECT_EQ(retried.MainHeroId(), -1);
  retried.key_black_hero = "1002|5|1";
  EXPECT_EQ(retried.MainHeroId(), 1002);  // a failed read is tried again
  retried.key_black_hero = "9|9|9";
  EXPECT_EQ(retried.MainHeroId(), 1002);  // a good one is kept
}

TEST(BattleConfigData, BadKeyTextIsReported) {
  BattleConfigData battle;
  battle.id = 12;
  battle.key_black_hero = "a|b|c";
  // The capture has to exist before the call that logs the warning.
  engine::LogCapture capture;
  EXPECT_EQ(battle.MainHeroId(), -1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "battle 12: key_black_hero \"a|b|c\""));
}

TEST(BattleConfigData, LeaderIsLookedUpUntilFound) {
  auto source = tabletest::UseMemoryTables();
  // No hero table is supplied yet. The key "1001|30|4" is readable, but hero 1001 cannot be found,
  // which must give a null leader and an empty name.
  source->SetTable("battle_config",
                   R"(<Data id="1" name="" key_black_hero="1001|30|4" black_hero="" soldiers="" trap="")"
                   R"( advise=""/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto battle = TableTool<BattleConfigData>::GetTableDataRow(TableType::CampaignData, 1);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->Leader(), nullptr);
  EXPECT_EQ(battle->LeaderName(), "");

  source->SetTable(
      "rpg_hero",
      R"(<Data id="1001" name="hero_name" title="" description="" icon="" model="" shootEffect="")"
      R"( bleastEffect="" AttackAnimSlogan=""/>)");
  // The battle row fetched before this reload is used again after it. It finds its leader now, so
  // the earlier miss was not remembered.
  LoadTableData::Instance().LoadAllTable();
  ASSERT_NE(battle->Leader(), nullptr);
  EXPECT_EQ(battle->Leader()->id, 1001);
  EXPECT_EQ(battle->LeaderName(), "hero_name");
}

}  // namespace
