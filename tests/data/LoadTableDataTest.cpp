/*
 * Follows a table from its file to a typed look-up: an asset source gives the XML text for a path,
 * the loader turns its Data elements into rows of the class registered for the table, and the
 * manager stores the table for TableTool to search. Most tests fill a memory source, call
 * LoadAllTable and read the rows back; a log capture has to exist before the load it watches.
 * Loader and manager are reached through Instance(), so some tests clear the tables or the
 * completion hook themselves. The last test sends the sample content folder down the same path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClientContext.h"
#include "data/LoadTableData.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

using tabletest::UseMemoryTables;

// Every table's asset name in table order.
const char* const kAssetNames[] = {
    "attri_para",
    "building",
    "building_des",
    "character_level",
    "city_area",
    "city_default",
    "data_config",
    "effect_buff_client",
    "effect_buff",
    "equip_drop",
    "equip_material",
    "equipment",
    "equip_suit",
    "event_quest_type",
    "formation_client",
    "item_client",
    "item",
    "league_gift",
    "league_gift_exp",
    "league_language",
    "league_rank",
    "legion_skill_client",
    "level_para",
    "lord",
    "mail",
    "message",
    "military_rank",
    "pve_level_client",
    "pve_chapter_client",
    "pn",
    "quest_client",
    "queue",
    "quality",
    "rank_para",
    "res_tile_client",
    "res_tile",
    "reward_client",
    "science_client",
    "science_type_client",
    "scout",
    "soldier_client",
    "skill_buff",
    "skill",
    "text",
    "trophie",
    "model",
    "rpg_monster",
    "rpg_hero",
    "vip_exp",
    "vip_buff",
    "guide_config",
    "dialog_config",
    "battle_config",
    "special_item_shop",
    "error_code",
    "flag",
    "monster_client",
    "monster_series",
    "gold",
    "colorchange",
};
// The names are indexed by the number of the TableType, so a table added without a name here stops
// the build. This checks the count; the order is checked by the next test.
static_assert(std::size(kAssetNames) == kTableCount);

TEST(TableDefine, AssetNameOfEveryType) {
  for (int i = 0; i < kTableCount; ++i)
    EXPECT_EQ(TableDefine::GetTableName(static_cast<TableType>(i)), kAssetNames[i]) << i;
  // A type that names no table gives an empty name, even for a number outside the enumeration.
  EXPECT_EQ(TableDefine::GetTableName(TableType::None), "");
  EXPECT_EQ(TableDefine::GetTableName(static_cast<TableType>(-1)), "");
}

TEST(TableDefine, GetTableTypeMakesFreshRowsOfTheTablesClass) {
  const RowPtr first = TableDefine::GetTableType("message");
  const RowPtr second = TableDefine::GetTableType("message");
  ASSERT_NE(first, nullptr);
  // Compares the pointers: each call makes a separate row object, so filling one does not touch
  // another. An unknown or empty table name gives null.
  EXPECT_NE(first, second);
  EXPECT_NE(std::dynamic_pointer_cast<MessageData>(first), nullptr);
  EXPECT_EQ(TableDefine::GetTableType("no_such_table"), nullptr);
  EXPECT_EQ(TableDefine::GetTableType(""), nullptr);
}

// The memory source holds no tables here, but it records the paths it is asked for, and that is
// enough to check the order. A missing file does not stop the loader from asking for the next.
TEST(LoadTableData, AsksForEveryTableWithARowClassInTableOrder) {
  auto source = UseMemoryTables();
  LoadTableData::Instance().LoadAllTable();
  std::vector<std::string> expected;
  for (int i = 0; i < kTableCount; ++i)
    if (TableDefine::HasRowClass(static_cast<TableType>(i)))
      expected.push_back(std::string("Table/") + kAssetNames[i] + ".xml");
  // Comparing the whole list also shows that no table is asked for twice.
  EXPECT_EQ(source->asked, expected);
  EXPECT_TRUE(TableDefine::HasRowClass(TableType::TextData));
}

TEST(LoadTableData, TableWithoutRowClassIsSkippedAndReportedOnce) {
  // An empty factory takes the row class away. The file itself is provided below, so the table's
  // absence cannot be blamed on a missing asset.
  TableDefine::SetRowFactory(TableType::Message, {});
  auto source = UseMemoryTables();
  source->SetTable("message", R"(<Data id="1" text="x"/>)");
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "message has no row class"));
  // Clearing the capture leaves just the second load's messages to examine; the loader remembers
  // across loads that it has reported this table.
  capture.Clear();
  LoadTableData::Instance().LoadAllTable();
  EXPECT_FALSE(capture.Contains("message has no row class"));
  // The table is skipped before its file is requested, so the source never sees the path.
  EXPECT_EQ(std::count(source->asked.begin(), source->asked.end(), "Table/message.xml"), 0);
  EXPECT_FALSE(TableDataManager::Instance().GetTableData(TableType::Message).has_value());
  EXPECT_EQ(TableDefine::GetTableType("message"), nullptr);
}

// A replaced row class, the loaded tables and the report of a skipped table belong to the
// client context they were made in: the context before sees none of them.
TEST(LoadTableData, RowClassesTablesAndReportsStayInTheirClientContext) {
  auto source = UseMemoryTables();
  source->SetTable("message", R"(<Data id="1" text="outer"/>)");
  {
    // From here to the end of the block the singletons work on the inner context: the removed
    // factory, the new source and the loaded tables all belong to it.
    ClientContext inner;
    TableDefine::SetRowFactory(TableType::Message, {});
    UseMemoryTables()->SetTable("text", R"(<Data id="k" CN="c" US="u"/>)");
    engine::LogCapture capture;
    LoadTableData::Instance().LoadAllTable();
    EXPECT_TRUE(capture.Contains("message has no row class"));
    EXPECT_NE(TableTool<TextData>::GetTableDataRow(TableType::TextData, "k"), nullptr);
  }
  EXPECT_TRUE(TableDefine::HasRowClass(TableType::Message));
  // The text row loaded inside the block is gone, and the message table has its row class back
  // although nothing restored it by hand.
  EXPECT_EQ(TableTool<TextData>::GetTableDataRow(TableType::TextData, "k"), nullptr);
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  EXPECT_FALSE(capture.Contains("has no row class"));
  // The outer source set before the block is still in place, since the second UseMemoryTables call
  // applied to the inner context.
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1)->text, "outer");
}

// A row is a Data element at any depth, while an element with another name is ignored even if it
// has the right columns.
TEST(LoadTableData, FirstRowWithAKeyWinsAndNestedRowsCount) {
  auto source = UseMemoryTables();
  source->SetTable(
      "message",
      R"(<Data id="1" text="first"/><Data id="1" text="second"/>)"
      R"(<Group><Deeper><Data id="2" text="nested"/></Deeper></Group><Other id="3" text="ignored"/>)");
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1)->text, "first");
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 2)->text, "nested");
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 3), nullptr);
  // A repeated key drops the later row but does not count as a failed load.
  EXPECT_FALSE(capture.Contains("message load failed"));

  const auto all = TableTool<MessageData>::GetTableData(TableType::Message);
  // Three Data elements leave two rows, listed in file order.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 1);
  EXPECT_EQ(all[1]->id, 2);
}

// The name column of data_config is a text key, so "123" stays text and the number 123 does not
// find it. The message id is an int key, so the text "5" finds nothing either.
TEST(LoadTableData, KeyTypeFollowsTheKeyColumnNotItsText) {
  auto source = UseMemoryTables();
  source->SetTable("data_config", R"(<Data name="123" value="a"/><Data name="speed" value="b"/>)");
  source->SetTable("message", R"(<Data id="5" text="x"/>)");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(TableTool<DataConfigData>::GetTableDataRow(TableType::ConstantData, "123")->value, "a");
  EXPECT_EQ(TableTool<DataConfigData>::GetTableDataRow(TableType::ConstantData, 123), nullptr);
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, "5"), nullptr);
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 6), nullptr);
}

// A table is stored whole or not at all: row 1 is valid in the first case, yet it is dropped
// because row 2 lacks its text. The text and error code tables come after message in table order,
// so finding them shows that the load went on past the failure.
TEST(LoadTableData, BrokenTableFailsAloneAndTheOthersLoad) {
  const struct {
    const char* why;
    std::string messageXml;
  } cases[] = {
      {"text column missing", R"(<Root><Data id="1" text="ok"/><Data id="2"/></Root>)"},
      {"not XML", R"(<Root><Data id="1" text="ok"></Root>)"},
  };
  for (const auto& c : cases) {
    auto source = UseMemoryTables();
    // Given as the whole document, root included, so that one of the cases can leave an element
    // unclosed.
    source->files["Table/message.xml"] = c.messageXml;
    source->SetTable("text", R"(<Data id="k" CN="c" US="u"/>)");
    source->SetTable("error_code", R"(<Data id="7" type="1" text="e"/>)");
    engine::LogCapture capture;
    LoadTableData::Instance().LoadAllTable();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "message load failed")) << c.why;
    EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1), nullptr) << c.why;
    EXPECT_FALSE(TableDataManager::Instance().GetTableData(TableType::Message).has_value()) << c.why;
    EXPECT_NE(TableTool<TextData>::GetTableDataRow(TableType::TextData, "k"), nullptr) << c.why;
    EXPECT_NE(TableTool<ErrorCodeData>::GetTableDataRow(TableType::ErroCodeClientDatta, 7), nullptr) << c.why;
  }
}

TEST(LoadTableData, AColumnTheFileLacksIsReportedOncePerTableAndColumn) {
  auto source = UseMemoryTables();
  // "idd" is a misspelt "id": every row would read id 0 unseen. "type" of the error codes is in
  // one row only (neither the first nor the last), which is no lack of the file.
  source->SetTable("message", R"(<Data idd="1" text="a"/><Data idd="2" text="b"/>)");
  source->SetTable("error_code",
                   R"(<Data id="6" text="d"/><Data id="7" type="1" text="e"/><Data id="8" text="f"/>)");
  engine::LogCapture capture;
  // Counts the matching warnings, because the checks below need exactly one, which Contains could
  // not tell from two.
  const auto reports = [&capture](const std::string& text) {
    const auto entries = capture.Entries();
    return std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry.level == engine::LogLevel::Warning && entry.message.find(text) != std::string::npos;
    });
  };
  LoadTableData::Instance().LoadAllTable();
  // The second load meets the same lack again and must not add a second report.
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(reports("message: the rows read the column \"id\", which the table's file lacks"), 1);
  // The wider search also finds one entry, so the error code table's "type", present in one of its
  // three rows, was not reported.
  EXPECT_EQ(reports("the table's file lacks"), 1);
  // Both rows read id 0, so they share one key and the table loads with a single row under it.
  ASSERT_NE(TableTool<MessageData>::GetTableDataRow(TableType::Message, 0), nullptr);  // it still loads
}

TEST(LoadTableData, ColumnsAreFoundByTheirWholeNameInEveryOrder) {
  // Names that begin or extend a column's name, columns out of the file's order, escapes and a
  // last row just before the text's end: the same rows whether the text is parsed in place
  // (the full load) or from a text the loader does not own.
  const std::string rows =
      R"(<Data id="1" text="a"/><Data text="b" id="2"/>)"
      R"(<Data i="0" idx="9" id="3" texts="no" text="c"/><Data ids="8" id="4" tex="x" text="d"/>)"
      R"(<Data id="5" text="&lt;e&gt;"/><Data text="f" i="7" id="6")";
  for (const bool inPlace : {true, false}) {
    auto source = UseMemoryTables();
    engine::LogCapture capture;
    if (inPlace) {
      source->files["Table/message.xml"] = "<Root>" + rows + "/></Root>";
      LoadTableData::Instance().LoadAllTable();
    } else {
      // The joined text is a temporary that ends with this statement, while the rows are read
      // further down, so they cannot refer to it.
      ASSERT_TRUE(LoadTableData::Instance().GetTableData("message", "<Root>" + rows + "/></Root>"));
    }
    const char* const texts[] = {"a", "b", "c", "d", "<e>", "f"};
    // Finding a row checks its id column and the comparison checks its text. Row 3 would show a
    // prefix match at once: its id could come out as 0 from "i" or 9 from "idx", and its text as
    // "no" from "texts".
    for (int id = 1; id <= 6; ++id) {
      const auto row = TableTool<MessageData>::GetTableDataRow(TableType::Message, id);
      ASSERT_NE(row, nullptr) << id << (inPlace ? " in place" : "");
      EXPECT_EQ(row->text, texts[id - 1]) << id;
    }
    // Ids misread as the same number would merge rows, so the count has to be checked as well.
    EXPECT_EQ(TableTool<MessageData>::GetTableData(TableType::Message).size(), 6u);
    EXPECT_FALSE(capture.Contains("the table's file lacks"));
  }
}

// A missing file is a warning, not an error. TableTool returns an empty list for it, so callers
// who must tell an absent table from an empty one need the manager's optional.
TEST(LoadTableData, MissingAssetWarnsAndLeavesTheTableAbsent) {
  UseMemoryTables();
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "message textAsset is null"));
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1), nullptr);
  EXPECT_TRUE(TableTool<MessageData>::GetTableData(TableType::Message).empty());
  EXPECT_FALSE(TableDataManager::Instance().GetTableData(TableType::Message).has_value());
}

TEST(LoadTableData, ReloadReplacesTablesAndDropsVanishedOnes) {
  auto source = UseMemoryTables();
  source->SetTable("message", R"(<Data id="1" text="old"/>)");
  source->SetTable("pn", R"(<Data id="1" type="0" para="2" text="p"/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto kept = TableTool<MessageData>::GetTableDataRow(TableType::Message, 1);

  source->SetTable("message", R"(<Data id="1" text="new"/>)");
  // With its file gone, the table must disappear in the next full load and not linger from the
  // previous one.
  source->files.erase("Table/pn.xml");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1)->text, "new");
  EXPECT_EQ(TableTool<PnData>::GetTableDataRow(TableType::Pn, 1), nullptr);
  EXPECT_EQ(kept->text, "old");  // a row held by a user outlives its table
}

TEST(LoadTableData, ALoadedRowLivesWhileItsOwnHandlesDo) {
  auto source = UseMemoryTables();
  // The text is long enough to need memory of its own outside the string object, so the check at
  // the end covers that storage as well as the row.
  source->SetTable("message", R"(<Data id="1" text="a text longer than a string holds in place"/>
                                  <Data id="2" text="b"/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto kept = TableTool<MessageData>::GetTableDataRow(TableType::Message, 1);
  // The handle returned here lives until the end of the statement, which leaves the table as the
  // sole owner of row 2.
  const std::weak_ptr<MessageData> watched = TableTool<MessageData>::GetTableDataRow(TableType::Message, 2);
  ASSERT_FALSE(watched.expired());
  TableDataManager::Instance().RemoveAllTableData();
  // Row 2 goes with its table although row 1 of the same table is still held: a look-up cached
  // by a weak handle finds it gone and asks the table again.
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(kept->text, "a text longer than a string holds in place");
}

// Without a source the loader treats each file as missing and warns, so loading before a source is
// set does not crash.
TEST(LoadTableData, NoSourceMeansEveryTableIsMissing) {
  LoadTableData::Instance().SetAssetSource(nullptr);
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "text textAsset is null"));
}

TEST(TableTool, WrongRowClassIsAnInvalidCast) {
  auto source = UseMemoryTables();
  source->SetTable("message", R"(<Data id="1" text="x"/>)");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_THROW(TableTool<PnData>::GetTableDataRow(TableType::Message, 1), InvalidCastException);
  EXPECT_THROW(TableTool<PnData>::GetTableData(TableType::Message), InvalidCastException);
  // The class is checked on a row that was found, so a key without a row gives null even when the
  // row class is wrong.
  EXPECT_EQ(TableTool<PnData>::GetTableDataRow(TableType::Message, 2), nullptr);
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::None, 1), nullptr);
}

// The look-ups in a table found once give what the look-ups by type give, row for row.
TEST(TableTool, RowsOfAFoundTableAreTheRowsOfItsType) {
  auto source = UseMemoryTables();
  source->SetTable("message", R"(<Data id="1" text="x"/><Data id="3" text="y"/>)");
  LoadTableData::Instance().LoadAllTable();
  // TableOf returns a plain pointer that does not keep the table alive, so it is taken after the
  // load and used before anything replaces the table.
  const TableData* messages = TableDataManager::Instance().TableOf(TableType::Message);
  ASSERT_NE(messages, nullptr);
  // Keys 1 and 3 exist; 2 and -1 do not, so for them the comparison requires null from all the
  // look-ups alike.
  for (int key : {1, 2, 3, -1}) {
    const auto byType = TableTool<MessageData>::GetTableDataRow(TableType::Message, key);
    EXPECT_EQ(TableTool<MessageData>::GetRowIn(messages, key), byType) << key;
    EXPECT_EQ(TableTool<MessageData>::FindRowIn(messages, key), byType.get()) << key;
    EXPECT_EQ(TableTool<MessageData>::FindTableDataRow(TableType::Message, key), byType.get()) << key;
  }
  EXPECT_EQ(TableTool<MessageData>::GetRowIn(nullptr, 1), nullptr);  // a table not loaded
  EXPECT_EQ(TableTool<MessageData>::FindRowIn(nullptr, 1), nullptr);
  // The class check also applies to a table passed in, and again needs a row to be found: key 2
  // has none and gives null below.
  EXPECT_THROW(TableTool<PnData>::GetRowIn(messages, 1), InvalidCastException);
  EXPECT_THROW(TableTool<PnData>::FindRowIn(messages, 3), InvalidCastException);
  EXPECT_EQ(TableTool<PnData>::FindRowIn(messages, 2), nullptr);
}

// Int and text keys are added in turn, yet the list puts the int rows first. Within each kind the
// order added holds, so 9 comes before 3 and "b" before "a".
TEST(TableData, AllRowsListIntKeysThenTextKeysInOrderAdded) {
  TableData table;
  auto row = [](int id) {
    auto r = std::make_shared<MessageData>();
    r->id = id;
    return r;
  };
  auto named = [](const std::string& name) {
    auto r = std::make_shared<DataConfigData>();
    r->name = name;
    return r;
  };
  table.AddRowData("b", named("b"));
  table.AddRowData(9, row(9));
  table.AddRowData(3, row(3));
  table.AddRowData("a", named("a"));
  // The key is passed apart from the row, so id 99 can mark the second row filed under 9. The list
  // must still show 9, the first one.
  table.AddRowData(9, row(99));
  const auto all = table.GetAllData();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(std::dynamic_pointer_cast<MessageData>(all[0])->id, 9);
  EXPECT_EQ(std::dynamic_pointer_cast<MessageData>(all[1])->id, 3);
  EXPECT_EQ(std::dynamic_pointer_cast<DataConfigData>(all[2])->name, "b");
  EXPECT_EQ(std::dynamic_pointer_cast<DataConfigData>(all[3])->name, "a");
}

TEST(TableData, RowsListInOrderAddedWhileTheDictionariesGrow) {
  // Rows added with no room made first, so that both dictionaries grow many times: the list of
  // all rows keeps the order added, and it, the look-ups and the held handles are one row each.
  TableData table;
  constexpr int kRows = 3000;
  for (int i = 0; i < kRows; ++i) {
    auto message = std::make_shared<MessageData>();
    // 7919 and 3000 share no factor, so the ids run through 0 to 2999 once each in scattered
    // order: 0, 1919, 838 and so on. A list sorted by id would therefore fail the order check.
    message->id = (i * 7919) % kRows;
    table.AddRowData(message->id, message);
    auto config = std::make_shared<DataConfigData>();
    config->name = "n" + std::to_string(i);
    table.AddRowData(config->name, config);
  }
  auto first = std::make_shared<MessageData>();
  // Key 0 was taken by the very first row, where i is 0.
  table.AddRowData(0, first);  // a key already present: dropped
  const auto all = table.GetAllData();
  ASSERT_EQ(all.size(), 2u * kRows);
  for (int i = 0; i < kRows; ++i) {
    const int id = (i * 7919) % kRows;
    EXPECT_EQ(std::dynamic_pointer_cast<MessageData>(all[i])->id, id);
    // The look-ups return the same row in three forms: a shared handle, a pointer to the handle
    // stored in the table and a plain pointer. They must still agree after the table has grown.
    EXPECT_EQ(table.GetData(id), all[i]);
    ASSERT_NE(table.FindHandle(id), nullptr);
    EXPECT_EQ(*table.FindHandle(id), all[i]);
    EXPECT_EQ(table.FindData(id), all[i].get());
    const std::string name = "n" + std::to_string(i);
    // Text rows follow all the int rows, so the one added in round i stands at kRows + i.
    EXPECT_EQ(std::dynamic_pointer_cast<DataConfigData>(all[kRows + i])->name, name);
    EXPECT_EQ(table.GetData(name), all[kRows + i]);
  }
  EXPECT_NE(table.GetData(0), first);
  // The local variable is the only owner left, so the table kept no hidden handle to the row it
  // refused.
  EXPECT_EQ(first.use_count(), 1);
}

// The hook depends on how many tables have been added in total, not on how many are stored. The
// first 59 additions are silent, the sixtieth raises it, and so does the next one even though the
// tables were removed in between.
TEST(TableDataManager, CompletionHookFiresFromTheSixtiethTableOn) {
  int raised = 0;
  TableDataManager::loadTableComplete() = [&raised] { ++raised; };
  auto& manager = TableDataManager::Instance();
  for (int i = 0; i < kTableCount - 1; ++i)
    manager.AddTableData(kAssetNames[i], std::make_shared<TableData>());
  EXPECT_EQ(raised, 0);
  manager.AddTableData(kAssetNames[kTableCount - 1], std::make_shared<TableData>());
  EXPECT_EQ(raised, 1);
  manager.RemoveAllTableData();
  manager.AddTableData("text", std::make_shared<TableData>());  // the count is never reset
  EXPECT_EQ(raised, 2);
  // The hook refers to a local counter of this test, so it must be cleared before that variable
  // goes out of scope.
  TableDataManager::loadTableComplete() = nullptr;
}

TEST(TableDataManager, EveryAdditionReplacementAndRemovalRaisesTheChangeCount) {
  auto& manager = TableDataManager::Instance();
  const struct {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and get the manager as
    // their argument.
    void (*change)(TableDataManager&);
  } cases[] = {
      {"a table added", [](TableDataManager& m) { m.AddTableData("text", std::make_shared<TableData>()); }},
      {"the same name replaced",
       [](TableDataManager& m) { m.AddTableData("text", std::make_shared<TableData>()); }},
      {"a name of no type",
       [](TableDataManager& m) { m.AddTableData("not_a_table", std::make_shared<TableData>()); }},
      {"every table removed", [](TableDataManager& m) { m.RemoveAllTableData(); }},
      {"removed again, none left", [](TableDataManager& m) { m.RemoveAllTableData(); }},
  };
  // The cases run in the listed order on one manager: the second replaces the table the first
  // added, and the last removal finds nothing left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = manager.ChangeCount();
    c.change(manager);
    // The count has to rise, by whatever amount, even when the change touches no table a type can
    // reach.
    EXPECT_GT(manager.ChangeCount(), before);
  }
}

TEST(TableDataManager, EachTypeFindsOnlyTheTableStoredUnderItsAssetName) {
  auto& manager = TableDataManager::Instance();
  manager.RemoveAllTableData();
  auto message = [](int id) {
    auto row = std::make_shared<MessageData>();
    row->id = id;
    return row;
  };
  std::vector<RowPtr> rows;
  for (int i = 0; i < kTableCount; ++i) {
    auto table = std::make_shared<TableData>();
    rows.push_back(message(i));
    // Given no key, the table files the row under the row's own key, here its id i. Each table
    // thus holds one row that no other table has.
    table->AddRowData(rows.back());
    manager.AddTableData(kAssetNames[i], table);
  }
  auto stray = std::make_shared<TableData>();
  stray->AddRowData(message(1000));
  manager.AddTableData("not_a_table", stray);  // stored, but no type names it

  for (int i = 0; i < kTableCount; ++i) {
    const auto type = static_cast<TableType>(i);
    EXPECT_EQ(manager.GetTableData(type, i), rows[static_cast<std::size_t>(i)]) << kAssetNames[i];
    // The next table's id must not be found here, which would reveal types mapped to a
    // neighbouring table.
    EXPECT_EQ(manager.GetTableData(type, (i + 1) % kTableCount), nullptr) << kAssetNames[i];
    EXPECT_EQ(manager.GetTableData(type, 1000), nullptr) << kAssetNames[i];
    ASSERT_TRUE(manager.GetTableData(type).has_value()) << kAssetNames[i];
    EXPECT_EQ(manager.GetTableData(type)->size(), 1u) << kAssetNames[i];
  }
  // The stray table does hold a row 1000, so null shows that a table stored under an unknown name
  // cannot be reached by type.
  EXPECT_EQ(manager.GetTableData(TableType::None, 1000), nullptr);
  EXPECT_EQ(manager.GetTableData(static_cast<TableType>(-1), 0), nullptr);

  manager.RemoveAllTableData();
  // After the removal not even the empty tables remain: the optional has no value for any type.
  for (int i = 0; i < kTableCount; ++i) {
    EXPECT_EQ(manager.GetTableData(static_cast<TableType>(i), i), nullptr) << kAssetNames[i];
    EXPECT_FALSE(manager.GetTableData(static_cast<TableType>(i)).has_value()) << kAssetNames[i];
  }
}

// The loader's GetTableData parses one text and stores it as the named table, returning whether
// that worked.
TEST(LoadTableData, OneTableLoadReplacesItsTableAndAFailedOneKeepsIt) {
  TableDataManager::Instance().RemoveAllTableData();
  auto& loader = LoadTableData::Instance();
  ASSERT_TRUE(loader.GetTableData("message", std::string_view(R"(<Root><Data id="1" text="old"/></Root>)")));
  // The cached row keeps what it found between calls, so it has to notice when the table behind it
  // is replaced.
  CachedRow cached;
  EXPECT_EQ(cached.Get<MessageData>(TableType::Message, 1)->text, "old");

  ASSERT_TRUE(loader.GetTableData("message", std::string_view(R"(<Root><Data id="1" text="new"/></Root>)")));
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1)->text, "new");
  EXPECT_EQ(cached.Get<MessageData>(TableType::Message, 1)->text, "new");  // the old row is gone

  engine::LogCapture capture;
  // Malformed text and no text at all both return false and leave the stored table alone. A full
  // load differs: it drops a table whose file is gone.
  EXPECT_FALSE(loader.GetTableData("message", std::string_view(R"(<Root><Data id="1" text="x">)")));
  EXPECT_FALSE(loader.GetTableData("message", std::nullopt));
  EXPECT_EQ(TableTool<MessageData>::GetTableDataRow(TableType::Message, 1)->text, "new");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "message load failed"));
  TableDataManager::Instance().RemoveAllTableData();
}

TEST(FolderTableAssetSource, ReadsBelowItsFolderOnly) {
  FolderTableAssetSource source(tabletest::ContentFolder());
  EXPECT_TRUE(source.LoadText("Table/text.xml").has_value());
  EXPECT_FALSE(source.LoadText("Table/absent.xml").has_value());
  EXPECT_FALSE(source.LoadText("../content/Table/text.xml").has_value());
  EXPECT_FALSE(source.LoadText("Table/../../content/Table/text.xml").has_value());
  // This is the absolute path of the file that loaded in the first check, so it is refused for its
  // form and not because nothing is there.
  EXPECT_FALSE(source.LoadText((tabletest::ContentFolder() / "Table/text.xml").string()).has_value());
  EXPECT_FALSE(source.LoadText("").has_value());
}

// The sample content folder, recording the paths asked for.
class RecordingFolderSource : public FolderTableAssetSource {
 public:
  using FolderTableAssetSource::FolderTableAssetSource;
  // Records the path before reading, so a file that cannot be read still appears in the list.
  std::optional<std::string> LoadText(const std::string& path) override {
    asked.push_back(path);
    return FolderTableAssetSource::LoadText(path);
  }
  std::vector<std::string> asked;
};

TEST(SampleContent, AllSixtyTablesLoadCleanlyInTableOrder) {
  int completions = 0;
  TableDataManager::loadTableComplete() = [&completions] { ++completions; };
  auto source = std::make_shared<RecordingFolderSource>(tabletest::ContentFolder());
  LoadTableData::Instance().SetAssetSource(source);
  engine::LogCapture capture;
  LoadTableData::Instance().LoadAllTable();

  // An entry above Info fails the test, so the sample files may not miss a file, a row class or a
  // column their rows read.
  for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
  std::vector<std::string> expected;
  for (const char* name : kAssetNames) expected.push_back(std::string("Table/") + name + ".xml");
  // Unlike the memory test, nothing is filtered out here, so this also requires each table to have
  // a row class.
  EXPECT_EQ(source->asked, expected);
  for (int i = 0; i < kTableCount; ++i) {
    const auto rows = TableDataManager::Instance().GetTableData(static_cast<TableType>(i));
    ASSERT_TRUE(rows.has_value()) << kAssetNames[i];
    // A file that loads but yields no rows fails too, so each sample table needs at least one.
    EXPECT_FALSE(rows->empty()) << kAssetNames[i];
  }
  EXPECT_EQ(completions, 1);  // on the sixtieth table

  LoadTableData::Instance().LoadAllTable();  // the second load raises it for each of its tables
  // The count of added tables goes on from sixty, so all sixty additions of the second load raise
  // the hook, giving 1 + 60 = 61.
  EXPECT_EQ(completions, 1 + kTableCount);
  // The hook refers to the local counter and would outlive it, so it is cleared here.
  TableDataManager::loadTableComplete() = nullptr;
}

}  // namespace
