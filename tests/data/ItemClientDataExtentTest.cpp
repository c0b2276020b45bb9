/*
 * Checks the helpers that derive display names and tab membership from an item row. Names go
 * through the text table in the current language, so those tests load tables and set the language
 * before calling. Quality and type names depend on a second row, the item's rule, which is either
 * passed in or, for a null argument, looked up for the item.
 */
#include <gtest/gtest.h>

#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/EngineException.h"
#include "tests/data/TableFixture.h"

namespace {

TEST(ItemClientDataExtent, ShieldIsOneItemId) {
  EXPECT_TRUE(ItemClientDataExtent::IsShield(220003));
  EXPECT_FALSE(ItemClientDataExtent::IsShield(220004));
  EXPECT_FALSE(ItemClientDataExtent::IsShield(0));
}

// The row's name is a text key, and the text found is a format whose {0} takes text_para1. A
// format that cannot be filled gives an empty string and no exception. A key without a text row
// stands for itself, and having no placeholder it drops the parameter.
TEST(ItemClientDataExtent, NameIsTheLocalisedFormatWithTheFirstTextParameter) {
  auto source = tabletest::UseMemoryTables();
  source->SetTable(
      "text", R"(<Data id="speed" CN="{0}加速" US="{0} Speed-up"/><Data id="broken" CN="{1}" US="{1}"/>)");
  LoadTableData::Instance().LoadAllTable();
  // Set explicitly, because the language starts as Chinese and the first case would then read the
  // CN format.
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
  const struct {
    const char* name;
    const char* para;
    const char* expected;
  } cases[] = {
      {"speed", "5m", "5m Speed-up"},
      {"broken", "5m", ""},  // "{1}" with one argument is not a valid format
      {"plain_key", "5m", "plain_key"},
  };
  for (const auto& c : cases) {
    ItemClientData row;
    row.name = c.name;
    row.text_para1 = c.para;
    EXPECT_EQ(ItemClientDataExtent::GetName(&row), c.expected) << c.name;
  }
  // A null row is allowed and gives an empty name.
  EXPECT_EQ(ItemClientDataExtent::GetName(nullptr), "");
}

// The type is reduced to its low five bits before the test: 33 and -31 both become bit 1, and -32
// becomes bit 0. The value 0b10110 has bits 1, 2 and 4 set. With tab -1 all bits are set, so bit
// 31, the sign bit, counts as well.
TEST(ItemClientDataExtent, IsTypeTestsOneBitOfTheTabsModulo32) {
  const struct {
    int tab;
    int type;
    bool expected;
  } cases[] = {
      {0b10110, 1, true},  {0b10110, 2, true},     {0b10110, 4, true},      {0b10110, 0, false},
      {0b10110, 3, false}, {0b10110, 33, true},    {0b10110, -31, true},    {0b10110, -32, false},
      {-1, 31, true},      {0x40000000, 30, true}, {0x40000000, 31, false},
  };
  for (const auto& c : cases) {
    ItemClientData row;
    row.tab = c.tab;
    EXPECT_EQ(ItemClientDataExtent::IsType(row, c.type), c.expected) << c.tab << " bit " << c.type;
  }
}

// Null as the rule makes the helper find the item's own rule row, and an item without one yields
// "none". Type 10 gives a quality and a localised type name; type 1 gives no quality and its own
// number as the name.
TEST(ItemClientDataExtent, QualityAndTypeNamesFollowTheRuleRow) {
  tabletest::LoadSampleTables();
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
  const auto hero =
      TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, 230001);  // rule type 10
  const auto speedup =
      TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, 200001);  // type 1
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(speedup, nullptr);
  ItemClientData orphan;  // no rule row
  orphan.id = 777;

  EXPECT_EQ(ItemClientDataExtent::GetQualityName(*hero, nullptr), "4");
  EXPECT_EQ(ItemClientDataExtent::GetQualityName(*speedup, nullptr), "");
  EXPECT_EQ(ItemClientDataExtent::GetQualityName(orphan, nullptr), "none");
  EXPECT_EQ(ItemClientDataExtent::GetTypeName(*hero, nullptr), "Hero EXP");
  EXPECT_EQ(ItemClientDataExtent::GetTypeName(*speedup, nullptr), "1");
  EXPECT_EQ(ItemClientDataExtent::GetTypeName(orphan, nullptr), "none");

  // A rule passed in is used as it is.
  const struct {
    int type;
    const char* typeName;
  } rules[] = {{0, "0"}, {9, "9"}, {11, "11"}, {14, "14"}};
  for (const auto& r : rules) {
    ItemData rule;
    rule.type = r.type;
    EXPECT_EQ(ItemClientDataExtent::GetTypeName(orphan, &rule), r.typeName);
    // The hero item's own rule gave quality "4" above, so the empty result shows that the passed
    // rule takes precedence over the stored one.
    EXPECT_EQ(ItemClientDataExtent::GetQualityName(*hero, &rule), "");
  }
  // The valid rule types run from 0 to 14. The values just outside throw, where a missing rule row
  // gives "none".
  for (int bad : {-1, 15}) {
    ItemData rule;
    rule.type = bad;
    EXPECT_THROW(ItemClientDataExtent::GetTypeName(orphan, &rule), engine::EngineException) << bad;
  }
}

}  // namespace
