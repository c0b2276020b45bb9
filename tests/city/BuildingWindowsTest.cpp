/*
 * Opens the resource, cellar and effect views on buildings placed in the test and reads their
 * labels back as text. SetUp fills the level and description tables, Buff() adds player bonuses,
 * and the windows turn both into rows when shown. A frame must pass between showing a window and
 * reading it, and again after closing it. The last test leaves the windows aside and drives a
 * single effect row directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingWindowFixture.h"
#include "city/BuffEffectItem.h"
#include "city/BuildInfoRows.h"
#include "city/BuildingWindows.h"
#include "city/ViewCastleResBuild.h"
#include "core/GlobalData.h"
#include "player/BufferType.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;

// Four comma-separated entries of two parts each; the second part becomes the row's label, so the
// third row reads "k2".
constexpr const char* kFourRows = "i0|k0,i1|k1,i2|k2,i3|k3";

class BuildingWindowsTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    Start({Level(CObjectType_Farm, 3, "x|5000"), Level(CObjectType_LumberYard, 2, "x|4000"),
           Level(CObjectType_Quarry, 2, "4000"), Level(CObjectType_Cellar, 2)},
          {Description(CObjectType_Farm, kFourRows), Description(CObjectType_LumberYard, kFourRows),
           Description(CObjectType_Quarry, kFourRows), Description(CObjectType_Cellar, kFourRows)});
  }
  // Gives a buff of a category for a resource: flat (value type 1) or a percentage.
  void Buff(int id, BufferType type, int valueType, int resource, int64_t value) {
    // The list grows over the calls and is handed over whole each time, so the table still holds
    // the earlier buffs' rows when a new one is given.
    buffs.push_back(testsupport::EffectBuff(id, static_cast<int>(type), valueType, "Resource", resource));
    testsupport::SetEffectBuffs(buffs);
    testsupport::GiveBuff(id, value);
  }
  template <class View>
  std::vector<std::string> RowValues(M id) {
    std::vector<std::string> values;
    auto window = Window<View>(id);
    // A window that was not made gives an empty list, which then fails the caller's comparison
    // instead of crashing here.
    if (!window) return values;
    for (const auto& row : window->baseInfoTrList) values.push_back(TextAt(*row, "Count_Label"));
    return values;
  }
  // Shows the window for one kind, reads its rows and closes it again, so that the next call
  // starts with new rows. Farms are placed at level 3 and the others at level 2 because those are
  // the level rows SetUp made.
  std::vector<std::string> ResourceRows(int type) {
    ViewCastleResBuild::ShowViewCastleRes(
        Place(30 + type, BuildingId::Of(type, type == CObjectType_Farm ? 3 : 2)));
    Frame();
    auto values = RowValues<ViewCastleResBuild>(M::UIMANAGE_MUTEX_ViewCastleResBuild);
    ViewCastleResBuild::CloseCastleResBuild();
    Frame();
    return values;
  }

  std::vector<std::shared_ptr<EffectBuffData>> buffs;
};

// The base capacity is the second part of para1, so "x|5000" gives 5000. The farm has an upkeep
// row in second place, which the lumber yard lacks, and the same bonus therefore stands in
// different rows for the two kinds.
TEST_F(BuildingWindowsTest, ResourceRowsShowCapacityUpkeepAndOutputByPlace) {
  const std::string upkeep = "[FF0000FF]-" + std::to_string(GlobalData::GetArmyConsumeProvisions()) + "[-]";
  EXPECT_EQ(ResourceRows(CObjectType_Farm), (std::vector<std::string>{"5000", upkeep, "0", "0"}));
  EXPECT_EQ(ResourceRows(CObjectType_LumberYard), (std::vector<std::string>{"4000", "0", "0", "0"}));
  // A para1 without a second part leaves the capacity empty.
  EXPECT_EQ(ResourceRows(CObjectType_Quarry)[0], "");

  const int food = static_cast<int>(ResourceType::FOOD), wood = static_cast<int>(ResourceType::WOOD);
  Buff(1, BufferType::RESOURCE_CAPACITY, 1, food, 1000);
  Buff(2, BufferType::RESOURCE_CAPACITY, 10000, food, 5000);  // +50 %
  Buff(3, BufferType::RESOURCE_OUTPUT, 1, food, 360);
  Buff(4, BufferType::RESOURCE_CAPACITY, 1, wood, 200);
  Buff(5, BufferType::RESOURCE_OUTPUT, 1, wood, 90);
  // The 50 % bonus raises the base from 5000 to 7500 and the flat 1000 to 1500, which has its own
  // row. It is given for food only, so wood keeps 4000 and a plain 200.
  EXPECT_EQ(ResourceRows(CObjectType_Farm), (std::vector<std::string>{"7500", upkeep, "1500", "360"}));
  EXPECT_EQ(ResourceRows(CObjectType_LumberYard), (std::vector<std::string>{"4000", "200", "90", "90"}));
}

// Only stone has a buff, so its value in the second row proves the order as well as the grouping
// by thousands.
TEST_F(BuildingWindowsTest, CellarRowsTakeFoodStoneWoodOreGroupedByThousands) {
  Buff(1, BufferType::RESOURCE_PROTECTED, 1, static_cast<int>(ResourceType::STONE), 1234567);
  ViewCellarBuild::ShowViewCellarBuild(Place(5, BuildingId::Of(CObjectType_Cellar, 2)));
  Frame();
  EXPECT_EQ(RowValues<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView),
            (std::vector<std::string>{"0", "1,234,567", "0", "0"}));
  auto window = Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView);
  std::vector<ResourceType> kinds;
  for (const auto& row : window->baseInfoTrList)
    kinds.push_back(row->gameObject().GetComponent<BuildInfoCellarItem>()->m_resType);
  EXPECT_EQ(kinds, (std::vector<ResourceType>{ResourceType::FOOD, ResourceType::STONE, ResourceType::WOOD,
                                              ResourceType::ORE}));
  EXPECT_EQ(TextAt(*window->baseInfoTrList[2], "Lab_Des"), "k2");
  EXPECT_EQ(TextAt(window->transform(), "Info/ResDesc/Lab_ResDesc"), "function_2");
}

TEST_F(BuildingWindowsTest, RowsAreMadeAgainWithFreshValuesAtEachShow) {
  CSLGObject* cellar = Place(5, BuildingId::Of(CObjectType_Cellar, 2));
  ViewCellarBuild::ShowViewCellarBuild(cellar);
  Frame();
  auto window = Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView);
  ASSERT_EQ(window->baseInfoTrList.size(), 4u);
  // A reference to the row object itself; it turns false once the object is destroyed, which tells
  // a row made again from one merely refilled.
  auto first = window->baseInfoTrList[0];
  window->CloseView();
  Frame();
  EXPECT_TRUE(window->baseInfoTrList.empty());
  EXPECT_FALSE(first);

  // Given between the two shows, so 700 can only appear if the second show reads the buffs again.
  Buff(1, BufferType::RESOURCE_PROTECTED, 1, static_cast<int>(ResourceType::FOOD), 700);
  ViewCellarBuild::ShowViewCellarBuild(cellar);
  Frame();
  EXPECT_EQ(RowValues<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView),
            (std::vector<std::string>{"700", "0", "0", "0"}));
}

TEST_F(BuildingWindowsTest, AKindWithoutRowEntriesShowsNoRows) {
  auto des = Description(CObjectType_Cellar);
  // Replaces the descriptions from SetUp before the window opens. The window must still come up,
  // as the check below reads its row list directly.
  testsupport::SetTableRows(TableDefine::building_des, std::vector{des});
  ViewCellarBuild::ShowViewCellarBuild(Place(5, BuildingId::Of(CObjectType_Cellar, 2)));
  Frame();
  EXPECT_TRUE(Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView)->baseInfoTrList.empty());
}

TEST_F(BuildingWindowsTest, EffectRowsWriteTheGainByValueType) {
  auto effect = [](int id, int valueType, std::string name, std::string special = "") {
    auto row = std::make_shared<EffectBuffClientData>();
    row->id = id;
    row->value_type = valueType;
    row->icon = "icon_" + std::to_string(id);
    row->name = std::move(name);
    row->special_name = std::move(special);
    return row;
  };
  testsupport::SetTableRows(TableDefine::effect_buff_client,
                            std::vector{effect(700001, 10000, "gain_pct"), effect(700002, 1, "gain_flat"),
                                        effect(800001, 1, "gain_special", "sp_first|sp_second"),
                                        effect(800002, 1, "gain_plain"), effect(700003, 5, "gain_other")});
  struct Case {
    int buff, index;
    int64_t value;
    const char* text;
    const char* icon;
  };
  // A value type of 10000 counts in hundredths of a percent and is cut to whole ones: 250 gives
  // 2.5, shown as "+2%". Type 1 is written as it is. For the 8xxxxx ids the index picks a part of
  // the special name, so 1 takes "sp_second", and without a special name the plain name stands
  // alone. Id 123 has no table row and leaves label and icon alone.
  const Case cases[] = {
      {0, 0, 1200, "JZty_0011200", "pow_icon"},
      {700001, 1, 250, "gain_pct +2%", "icon_700001"},
      {700002, 2, 300, "gain_flat +300", "icon_700002"},
      {800001, 1, 5, "sp_second", "icon_800001"},
      {800002, 1, 5, "gain_plain", "icon_800002"},
      {700003, 1, 5, "", "icon_700003"},
      {123, 1, 5, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    auto row = GlobalData::NEWUI<BuffEffectItem>(ui->CenterAnchor());
    ASSERT_TRUE(row);
    // Label and icon are blanked first, so an expected "" means that the row wrote nothing there.
    row->m_desLabel->SetText("");
    row->m_icon->SetSpriteName("");
    row->Init(c.buff, c.index, c.value, nullptr);
    row->RefreshUI();
    EXPECT_EQ(row->m_desLabel->text(), c.text);
    EXPECT_EQ(row->m_icon->spriteName(), c.icon);
  }
}

}  // namespace
