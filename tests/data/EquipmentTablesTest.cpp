// Equipment rows: effects and materials of a piece, the quality group of a material.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/AllianceTables.h"
#include "data/EquipmentTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/EquipBufferData.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

// Text columns of an equipment row other than the two lists.
const std::string kEquipTexts = R"( name="" destroy_payback="" icon="")";

// Copies the entries in iteration order, so comparing with a literal list checks the order as well
// as the contents.
std::vector<std::pair<int, int>> Pairs(const OrderedIdMap<int>& map) {
  return {map.begin(), map.end()};
}

// An entry joins the id and value from the buff text with the rows the effect tables hold for that
// id, so the tables have to be loaded before the first call.
TEST(EquipmentData, BufferEffectsOfTheBuffText) {
  tabletest::LoadSampleTables();
  const auto piece = TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, 110001);
  ASSERT_NE(piece, nullptr);
  const auto& effects = piece->DicBufferEffects();
  ASSERT_EQ(effects.size(), 2u);
  auto entry = effects.begin();
  EXPECT_EQ(entry->first, 101);
  EXPECT_EQ(entry->second.BufferId, 101);
  EXPECT_EQ(entry->second.Value, 500);
  ASSERT_NE(entry->second.EffectData, nullptr);
  EXPECT_EQ(entry->second.EffectData->value_type, 10000);
  ASSERT_NE(entry->second.EffectClient, nullptr);
  EXPECT_EQ(entry->second.EffectClient->name, "buff_name_101");
  ++entry;
  EXPECT_EQ(entry->first, 102);
  EXPECT_EQ(entry->second.Value, 7);
  EXPECT_EQ(&piece->DicBufferEffects(), &effects);  // built once
}

// A piece counts when it has exactly two parts, so "101|5|9" and a lone "102" are dropped while
// their neighbours stay. Entries keep the order of the text (7, 3, 5), not the order of the ids,
// and a repeated id appears once.
TEST(EquipmentData, ListsWithOddPiecesAndEmptyTexts) {
  const struct {
    const char* buff;
    std::vector<int> ids;
  } buffs[] = {
      {"", {}}, {"101|5|9", {}}, {"101|5,102", {101}}, {"7|1,3|2,5|3", {7, 3, 5}}, {"4|1,4|2", {4}},
  };
  for (const auto& c : buffs) {
    // A new piece for each case, because the effects are built on the first call and kept.
    EquipmentData piece;
    piece.buff = c.buff;
    std::vector<int> ids;
    for (const auto& [id, effect] : piece.DicBufferEffects()) {
      ids.push_back(id);
      EXPECT_EQ(effect.EffectData, nullptr);  // no effect tables loaded
    }
    EXPECT_EQ(ids, c.ids) << c.buff;
  }

  const struct {
    const char* cost;
    std::vector<std::pair<int, int>> materials;
  } costs[] = {
      {"2001|3,2002", {{2001, 3}}},
      {"2001|3,2002|1", {{2001, 3}, {2002, 1}}},
      {"9|2", {{9, 2}}},
      {",", {}},
  };
  for (const auto& c : costs) {
    EquipmentData piece;
    piece.create_cost = c.cost;
    const auto* materials = piece.DicCreateMat();
    // A text without a usable pair, such as ",", still gives a map, just an empty one.
    ASSERT_NE(materials, nullptr) << c.cost;
    EXPECT_EQ(Pairs(*materials), c.materials) << c.cost;
  }
  EquipmentData none;
  // An empty cost text gives a null pointer, not an empty map, so callers have to test it before
  // iterating. The effects differ here: they come back as a reference, empty for an empty text.
  EXPECT_EQ(none.DicCreateMat(), nullptr);
}

TEST(EquipmentData, RepeatedIdKeepsTheFirstPairAndWarns) {
  EquipmentData piece;
  piece.id = 5;
  piece.create_cost = "2001|3,2001|9";
  // The capture has to exist before the call below, since the cost text is parsed, and the warning
  // logged, during that call.
  engine::LogCapture capture;
  EXPECT_EQ(Pairs(*piece.DicCreateMat()), (std::vector<std::pair<int, int>>{{2001, 3}}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "equipment 5: create_cost lists 2001 twice"));
}

// The group is five consecutive ids starting at id - quality + 1. Id 3105 with quality 5 starts at
// 3101; with quality 3 it starts at 3103 and runs to 3107, which has no row.
TEST(EquipMaterialData, GroupOfFiveQualities) {
  auto source = tabletest::UseMemoryTables();
  std::string rows;
  for (int id = 3101; id <= 3106; ++id)
    rows += R"(<Data id=")" + std::to_string(id) + R"(" quality=")" + std::to_string(id - 3100) +
            R"(" name="" get_text="" icon=""/>)";
  source->SetTable("equip_material", rows);
  LoadTableData::Instance().LoadAllTable();

  const struct {
    int id;
    int quality;
    std::vector<int> group;  // 0: no row
  } cases[] = {
      {3105, 5, {3101, 3102, 3103, 3104, 3105}},
      {3101, 1, {3101, 3102, 3103, 3104, 3105}},
      {3105, 3, {3103, 3104, 3105, 3106, 0}},
  };
  for (const auto& c : cases) {
    // This material is not in the table; the group follows from its id and quality alone.
    EquipMaterialData material;
    material.id = c.id;
    material.quality = c.quality;
    std::vector<int> ids;
    // An id without a row keeps its place in the group as a null pointer, so callers must check
    // each entry before using it. The test writes it as 0.
    for (const auto& row : material.GroupMaterial()) ids.push_back(row ? row->id : 0);
    EXPECT_EQ(ids, c.group) << c.id << " " << c.quality;
  }

  // Row 3103 has quality 3, so its group starts at 3101 and it stands at index 2. Comparing
  // pointers shows that the group holds the stored row itself, not a copy.
  const auto stored = TableTool<EquipMaterialData>::GetTableDataRow(TableType::EquipMaterialData, 3103);
  EXPECT_EQ(stored->GroupMaterial()[2], stored);  // its own row is one of its group
}

TEST(EquipmentTables, SampleSetsDropsAndAllianceRows) {
  tabletest::LoadSampleTables();
  // List columns such as equip_id, drop and rate stay raw text in the row; reading the table does
  // not split them.
  EXPECT_EQ(TableTool<EquipSuitData>::GetTableDataRow(TableType::EquipSuitData, 1)->equip_id,
            "110001|110002");
  EXPECT_EQ(TableTool<EquipDropData>::GetTableDataRow(TableType::EquipDropData, 1)->drop, "110001|1");
  EXPECT_EQ(TableTool<LeagueGift>::GetTableDataRow(TableType::LeagueGift, 1)->duration, 86400);
  EXPECT_EQ(TableTool<LeagueGiftExp>::GetTableDataRow(TableType::LeagueGiftExp, 2)->rate, "80|20");
  EXPECT_EQ(TableTool<LeagueLanguageData>::GetTableDataRow(TableType::LeagueLanguage, 2)->language, "中文");
  const auto right = TableTool<LeagueRankData>::GetTableDataRow(TableType::LeagueRankData, 1);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->desc, "league_right_invite");
  // Packs the five rank columns into one decimal number, rank5 first, so a single comparison
  // covers them: 11100 means 1 for ranks 5, 4 and 3 and 0 for ranks 2 and 1.
  EXPECT_EQ(
      right->rank5 * 10000 + right->rank4 * 1000 + right->rank3 * 100 + right->rank2 * 10 + right->rank1,
      11100);
}

}  // namespace
