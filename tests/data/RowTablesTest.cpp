// Row classes read from the sample content, and the derived values that refer to other rows.
#include <gtest/gtest.h>

#include "data/BuildingTables.h"
#include "data/ItemTables.h"
#include "data/MailMapTables.h"
#include "data/MightTables.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "tests/data/TableFixture.h"

namespace {

TEST(RowTables, SampleRowsReadTheirColumns) {
  // Reads the sample content folder, so the expected values below are tied to the sample files and
  // change with them.
  tabletest::LoadSampleTables();
  const auto building = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, 100103);
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->level, 3);
  // The ids in pre_build and the pair in item are kept as text; nothing is split or converted at
  // this point.
  EXPECT_EQ(building->pre_build, "100302");
  EXPECT_EQ(building->item, "200001|1");

  const auto science = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, 10202);
  ASSERT_NE(science, nullptr);
  EXPECT_EQ(science->wood, 5000000000LL);  // beyond 32 bits
  EXPECT_EQ(science->stone, 0);

  const auto lord = TableTool<LordData>::GetTableDataRow(TableType::LordData, 2);  // keyed by lv
  ASSERT_NE(lord, nullptr);
  EXPECT_EQ(lord->max_hero_lv, 12);

  const auto colour = TableTool<ColorChangeData>::GetTableDataRow(TableType::ColorChange, 1);
  ASSERT_NE(colour, nullptr);
  EXPECT_FLOAT_EQ(colour->RimRange, 0.75f);

  EXPECT_FLOAT_EQ(TableTool<RankParaData>::GetTableDataRow(TableType::RankParaData, 3)->para, 1.2f);
  EXPECT_EQ(TableTool<AttriParaData>::GetTableData(TableType::AttriParaData).size(), 17u);  // types 0 to 16
  EXPECT_EQ(TableTool<GuideConfigData>::GetTableDataRow(TableType::GuideConfigData, 1000)->offsety, -40);
}

// Three price columns are given, yet the dictionary must hold nine keys. Text that is not a
// number, as in gold_3="x", and a column that is absent, such as gold_5, both come out as 0 under
// their own key.
TEST(RowTables, GoldPricesAlwaysHoldNineKeys) {
  // A memory source starts empty and answers nullopt for paths it does not hold, so loading all
  // tables has to get through with a single asset present.
  auto source = tabletest::UseMemoryTables();
  source->SetTable(
      "gold", R"(<Data id="1" country="US" gold_0="0.99" gold_8="99.5" gold_3="x" code="USD" money="$"/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto row = TableTool<GoldClientData>::GetTableDataRow(TableType::Gold, 1);
  ASSERT_NE(row, nullptr);
  // at() throws on an absent key, so the size is asserted before the values are looked at.
  ASSERT_EQ(row->goldDict.size(), 9u);
  EXPECT_FLOAT_EQ(row->goldDict.at("gold_0"), 0.99f);
  EXPECT_FLOAT_EQ(row->goldDict.at("gold_3"), 0.0f);
  EXPECT_FLOAT_EQ(row->goldDict.at("gold_5"), 0.0f);
  EXPECT_FLOAT_EQ(row->goldDict.at("gold_8"), 99.5f);
}

// The column holds "3_4" but the field must stay empty: starting to read it would change what
// users of the row see, and this test would fail.
TEST(RowTables, BuildingDescriptionOffsetStaysEmpty) {
  auto source = tabletest::UseMemoryTables();
  source->SetTable(
      "building_des",
      R"(<Data id="1" shape="" name="n" icon="" building="" des_new="" des_data="" des_fuction="")"
      R"( des_upgrade_effect="" des_more="" des_more_data="" des_extra_reward="" des_static="" offset="3_4"/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto row = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->offset, "");
}

TEST(DialogConfigData, NextDialogIsLookedUpKeptAndRetriedWhileMissing) {
  auto source = tabletest::UseMemoryTables();
  // 1 -> 2 -> 1 is a circle; 3 names a row that is not there yet; 4 ends the dialogue.
  source->SetTable("dialog_config",
                   R"(<Data id="1" dialog="a" next="2"/><Data id="2" dialog="b" next="1"/>)"
                   R"(<Data id="3" dialog="c" next="9"/><Data id="4" dialog="d" next="0"/>)");
  LoadTableData::Instance().LoadAllTable();
  // next is an id, not a handle. NextDialog turns it into a row: 1 gives row 2, and 0 gives null
  // because the dialogue ends there.
  const auto first = TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, 1);
  const auto second = first->NextDialog();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->dialog, "b");
  // Handles compare by address, so the circle has to lead back to the very same row object and not
  // to an equal copy.
  EXPECT_EQ(second->NextDialog(), first);
  EXPECT_EQ(first->NextDialog(), second);
  EXPECT_EQ(TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, 4)->NextDialog(),
            nullptr);

  const auto third = TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, 3);
  EXPECT_EQ(third->NextDialog(), nullptr);
  // SetTable replaces the asset's whole text. The handle in third dates from the first load and
  // its next is still 9, so it is the old row that has to find the new one.
  source->SetTable("dialog_config", R"(<Data id="9" dialog="late" next="0"/>)");
  LoadTableData::Instance().LoadAllTable();
  ASSERT_NE(third->NextDialog(), nullptr);  // the failed look-up is tried again
  EXPECT_EQ(third->NextDialog()->dialog, "late");
}

// Stands in for the campaign row class in the look-up of a city area's campaign.
struct CampaignRow : ClientDataExt {
  int id = 0;
  std::string name;
  // Takes just the two columns the test needs; a column that is absent from a row is no concern
  // here, as the test supplies both.
  void Init(const pugi::xml_node& node) override {
    const RowReader row(node);
    row.Read("id", id);
    row.Read("name", name);
  }
  // The key is what look-ups compare with, so campaign_id 101 finds the row whose id is 101. It
  // has its value only once Init has run.
  RowKey Key() const override { return id; }
};

TEST(CityAreaData, BattleDataIsLookedUpByCampaignIdAndKept) {
  // Done ahead of both loads, so that campaign rows are built as CampaignRow, the class BattleData
  // is asked for below.
  TableDefine::Register<CampaignRow>(TableType::CampaignData);
  auto source = tabletest::UseMemoryTables();
  source->SetTable("city_area",
                   R"(<Data id="2" type="2" castle="5" campaign_id="101" name="east" start_dialogue_id="")"
                   R"( end_dialogue_id=""/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto area = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 2);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->BattleData<CampaignRow>(), nullptr);  // campaign table not there

  // Rows of TableType::CampaignData come from the asset named battle_config; the names of type and
  // asset differ.
  source->SetTable("battle_config", R"(<Data id="101" name="East gate"/>)");
  LoadTableData::Instance().LoadAllTable();
  // The area is fetched again after the second load, unlike the dialogue test, which goes on with
  // its old row. The check therefore covers a look-up on the current row, not a retry on the
  // earlier one.
  const auto again = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 2);
  const auto campaign = again->BattleData<CampaignRow>();
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->name, "East gate");
  // A second call must return the same object, again compared by address.
  EXPECT_EQ(again->BattleData<CampaignRow>(), campaign);
}

}  // namespace
