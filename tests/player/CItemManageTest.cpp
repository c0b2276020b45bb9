#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemTables.h"
#include "data/TableData.h"
#include "data/TableDefine.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<ItemClientData> ClientRow(int id, int tab = 1) {
  auto row = std::make_shared<ItemClientData>();
  row->id = id;
  row->tab = tab;
  return row;
}
std::shared_ptr<ItemData> RuleRow(int id, int type) {
  auto row = std::make_shared<ItemData>();
  row->id = id;
  row->type = type;
  return row;
}
common::ItemSpec Spec(int id, int count) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  spec.set_itemcount(count);
  return spec;
}
response::LoginResponse Login(std::vector<common::ItemSpec> items) {
  response::LoginResponse reply;
  for (const auto& item : items) *reply.mutable_items()->add_items() = item;
  return reply;
}

class CItemManageTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::SetTableRows(
        TableDefine::item_client,
        std::vector{ClientRow(1, 1 << 2), ClientRow(2, 1 << 2 | 1 << 3), ClientRow(3, 1 << 3)});
    changes = CItemManage::ItemChangeCallBack().Add([this] { ++changed; });
    posts = CItemManage::GoodsCostPosted().Add([this](const BiGoodsCost& record) {
      records.push_back(record);
      changedWhenPosted.push_back(changed);
    });
  }
  int changed = 0;
  std::vector<BiGoodsCost> records;
  std::vector<int> changedWhenPosted;  // the change events raised before each record
  engine::Subscription changes, posts;
};

TEST_F(CItemManageTest, TheLoginFillsTheBagWithTheItemsThatHaveADisplayRow) {
  CItemManage::LoginReceive(Login({Spec(1, 5), Spec(99, 7), Spec(2, 1)}));
  EXPECT_EQ(CItemManage::GetItemCount(1), 5);
  EXPECT_EQ(CItemManage::GetItemCount(2), 1);
  EXPECT_EQ(CItemManage::SearchItemCell(99), nullptr);
  EXPECT_EQ(CItemManage::GetItemCount(99), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(records.empty());
  // Newest first; by tab.
  std::vector<int> all, tab3;
  for (const CItemCell* cell : CItemManage::GetAllItemData()) all.push_back(cell->m_id);
  for (const CItemCell* cell : CItemManage::GetTypeItemData(0, 3)) tab3.push_back(cell->m_id);
  EXPECT_EQ(all, (std::vector{2, 1}));
  EXPECT_EQ(tab3, (std::vector{2}));
}

// Each push changes exactly the counts it names and reports each change of a count.
TEST_F(CItemManageTest, EachPushChangesTheCountsItNamesAndReportsEachChange) {
  CItemManage::LoginReceive(Login({Spec(1, 5), Spec(2, 1)}));
  CItemManage::OnReceiveItemSpec(Spec(3, 4));  // not in the bag: added
  EXPECT_EQ(CItemManage::GetItemCount(3), 4);
  EXPECT_EQ(changed, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (BiGoodsCost{3, 0, 4, 0, 4}));

  CItemManage::OnReceiveItemSpec(Spec(1, 0));  // count 0: the cell stays
  ASSERT_NE(CItemManage::SearchItemCell(1), nullptr);
  EXPECT_EQ(CItemManage::GetItemCount(1), 0);
  EXPECT_EQ(records.back(), (BiGoodsCost{1, 1, 5, 5, 0}));

  CItemManage::OnReceiveItemSpec(Spec(2, 1));  // unchanged count: no record
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(records.size(), 2u);

  records.clear();
  changedWhenPosted.clear();
  response::UserItems list;
  for (const auto& spec : {Spec(1, 2), Spec(2, 9), Spec(3, 1)}) *list.add_items() = spec;
  CItemManage::OnReceiveItemListInfo(list);
  EXPECT_EQ(changed, 4);  // once for the list
  EXPECT_EQ(records, (std::vector<BiGoodsCost>{{1, 0, 2, 0, 2}, {2, 0, 8, 1, 9}, {3, 1, 3, 4, 1}}));
  EXPECT_EQ(changedWhenPosted, (std::vector{4, 4, 4}));  // the records go after the event
  EXPECT_EQ(CItemManage::GetItemCount(1), 2);
  EXPECT_EQ(CItemManage::GetItemCount(2), 9);
  EXPECT_EQ(CItemManage::GetItemCount(3), 1);
}

// The server is the authority on counts: a pushed item without a display row is kept, logged.
TEST_F(CItemManageTest, APushedItemWithoutARowKeepsItsCountAndIsLogged) {
  CItemManage::LoginReceive(Login({Spec(77, 3)}));
  EXPECT_EQ(CItemManage::SearchItemCell(77), nullptr);
  engine::LogCapture capture;
  CItemManage::OnReceiveItemSpec(Spec(77, 3));
  EXPECT_EQ(CItemManage::GetItemCount(77), 3);
  EXPECT_EQ(CItemManage::SearchItemCell(77)->GetItemData(), nullptr);
  EXPECT_FALSE(CItemManage::SearchItemCell(77)->IsAviliType(0, 2));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "item 77 has no item_client row"));
  response::UserItems list;
  *list.add_items() = Spec(78, 6);
  CItemManage::OnReceiveItemListInfo(list);
  EXPECT_EQ(CItemManage::GetItemCount(78), 6);
}

// After a reconnection login a pooled cell shows the row of the item it now holds.
TEST_F(CItemManageTest, ACellReusedFromThePoolShowsItsNewItem) {
  std::vector<std::shared_ptr<ItemClientData>> rows;
  for (int id = 1; id <= 50; ++id) rows.push_back(ClientRow(id));
  testsupport::SetTableRows(TableDefine::item_client, rows);
  std::vector<common::ItemSpec> first, second;
  for (int id = 1; id <= 25; ++id) first.push_back(Spec(id, id));
  for (int id = 26; id <= 50; ++id) second.push_back(Spec(id, id));
  CItemManage::LoginReceive(Login(first));
  std::set<const CItemCell*> used;
  for (const CItemCell* cell : CItemManage::GetAllItemData()) used.insert(cell);
  CItemManage::LoginReceive(Login(second));
  int reused = 0;
  for (const CItemCell* cell : CItemManage::GetAllItemData()) {
    reused += used.count(cell) ? 1 : 0;
    ASSERT_TRUE(cell->GetItemData());
    EXPECT_EQ(cell->GetItemData()->id, cell->m_id);
    EXPECT_EQ(cell->ItemCount(), cell->m_id);
  }
  EXPECT_GT(reused, 0);
  EXPECT_EQ(CItemManage::SearchItemCell(1), nullptr);
  CItemManage::RemoveItemCell(30);
  EXPECT_EQ(CItemManage::GetItemCount(30), 0);
  EXPECT_EQ(CItemManage::GetAllItemData().size(), 24u);
}

// Logins one after another (the same bag again, reordered, with an id twice, partly new, after
// the table is loaded anew with other row objects of the same ids): each time every cell holds
// the row object its table holds now, with the count of the id's last record, newest first; a
// login with the bag of the last one gives each item the cell it had.
TEST_F(CItemManageTest, EachLoginsCellsHoldTheRowsOfTheTableAsItIsNow) {
  auto table = [](int reload) {
    std::vector<std::shared_ptr<ItemClientData>> rows;
    for (int id = 1; id <= 30; ++id) rows.push_back(ClientRow(id, reload));
    return rows;
  };
  auto bag = [](std::vector<int> ids, int count) {
    std::vector<common::ItemSpec> specs;
    for (const int id : ids) specs.push_back(Spec(id, count * 100 + id));
    return specs;
  };
  struct Step {
    const char* name;
    bool reload;
    std::vector<common::ItemSpec> items;
    std::vector<int> newestFirst;
    bool sameCells;
  };
  const std::vector<Step> steps = {
      {"first", false, bag({1, 2, 3, 40, 4}, 1), {4, 3, 2, 1}, false},
      {"the same bag", false, bag({1, 2, 3, 40, 4}, 2), {4, 3, 2, 1}, true},
      {"reordered", false, bag({4, 3, 2, 1}, 3), {1, 2, 3, 4}, false},
      {"an id twice", false, bag({5, 6, 5, 7}, 4), {7, 6, 5}, false},
      {"partly new", false, bag({5, 8, 7, 9, 10, 11}, 5), {11, 10, 9, 7, 8, 5}, false},
      {"table loaded anew", true, bag({5, 8, 7, 9, 10, 11}, 6), {11, 10, 9, 7, 8, 5}, true},
  };
  std::vector<std::shared_ptr<ItemClientData>> rows = table(0);
  testsupport::SetTableRows(TableDefine::item_client, rows);
  std::vector<const CItemCell*> lastCells;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.reload) {
      rows = table(1);
      testsupport::SetTableRows(TableDefine::item_client, rows);
    }
    CItemManage::LoginReceive(Login(step.items));
    std::vector<int> ids;
    std::vector<const CItemCell*> cells;
    for (const CItemCell* cell : CItemManage::GetAllItemData()) {
      ids.push_back(cell->m_id);
      cells.push_back(cell);
      EXPECT_EQ(CItemManage::SearchItemCell(cell->m_id), cell);
      EXPECT_EQ(cell->GetItemData(), rows[static_cast<std::size_t>(cell->m_id) - 1]);
      int count = 0;  // the count of the id's last record
      for (const auto& item : step.items)
        if (item.itemid() == cell->m_id) count = item.itemcount();
      EXPECT_EQ(cell->ItemCount(), count) << "id " << cell->m_id;
    }
    EXPECT_EQ(ids, step.newestFirst);
    EXPECT_EQ(CItemManage::SearchItemCell(40), nullptr);  // no display row
    if (step.sameCells) {
      EXPECT_EQ(cells, lastCells);
    }
    lastCells = cells;
  }
}

// Logins whose bags are the last one's, or differ from it near the end, in the order or around
// cells taken outside the index: each leaves the bag newest first in the reply's order, every
// id in the cell that first held it, and the cells outside the index idle.
TEST_F(CItemManageTest, ALoginWithTheLastOnesBagOrCloseToItKeepsEachItemsCell) {
  testsupport::SetTableRows(TableDefine::item_client, std::vector{ClientRow(1), ClientRow(2), ClientRow(3),
                                                                  ClientRow(4), ClientRow(5)});
  struct Step {
    const char* name;
    std::vector<int> ids;          // the reply's items, in order (40 has no display row)
    std::vector<int> newestFirst;  // the bag after the login
    int outside;     // before the login: 1 a cell taken, 2 an id's cell replaced, 3 a cell's record
                     // changed to another id's, 4 an item taken out and put back, 5 a cell's
                     // record changed to an id the bag does not have
    bool cellsKept;  // each id in the cell that held it at the last login
  };
  const std::vector<Step> steps = {
      {"first", {1, 2, 3, 4}, {4, 3, 2, 1}, 0, true},
      {"the same bag", {1, 2, 3, 4}, {4, 3, 2, 1}, 0, true},
      {"an item without a row among them", {1, 40, 2, 3, 4}, {4, 3, 2, 1}, 0, true},
      {"the last left out", {1, 2, 3}, {3, 2, 1}, 0, true},
      {"the last back", {1, 2, 3, 4}, {4, 3, 2, 1}, 0, true},
      {"one more", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, 0, true},
      {"reordered", {2, 1, 3, 4}, {4, 3, 1, 2}, 0, false},
      {"the same after a cell was taken", {2, 1, 3, 4}, {4, 3, 1, 2}, 1, true},
      {"the same after an id's cell was replaced", {2, 1, 3, 4}, {4, 3, 1, 2}, 2, true},
      {"an id twice", {2, 1, 1, 3, 4}, {4, 3, 1, 2}, 0, true},
      {"the same after a cell's record was changed to another id's", {2, 1, 3, 4}, {4, 3, 1, 2}, 3, true},
      {"the same again", {2, 1, 3, 4}, {4, 3, 1, 2}, 0, true},
      {"the same after an item was taken out and put back", {2, 1, 3, 4}, {4, 3, 1, 2}, 4, false},
      {"the same after a cell's record was changed to a new id", {2, 1, 3, 4}, {4, 3, 1, 2}, 5, true},
      {"the changed id in the reply", {5, 1, 3, 4}, {4, 3, 1, 5}, 5, false},
      {"empty", {}, {}, 0, true},
      {"after the empty one", {2, 1, 3, 4}, {4, 3, 1, 2}, 0, true},
  };
  std::map<int, const CItemCell*> cellOf;  // the cell that held each id at the last login
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const Step& step = steps[n];
    SCOPED_TRACE(step.name);
    const CItemCell* outsideCell = nullptr;
    if (step.outside == 1) outsideCell = CItemManage::GetItemCell();
    if (step.outside == 2) {
      CItemManage::IntsertNewItem(Spec(3, 77));
      outsideCell = CItemManage::SearchItemCell(3);
    }
    if (step.outside == 3) CItemManage::SearchItemCell(2)->Init(Spec(3, 66));
    if (step.outside == 4) {
      CItemManage::RemoveItemCell(1);
      CItemManage::UpdateAddItem(Spec(1, 55));
    }
    if (step.outside == 5) CItemManage::SearchItemCell(step.ids.front() == 5 ? 1 : 2)->Init(Spec(5, 44));
    std::vector<common::ItemSpec> items;
    for (const int id : step.ids) items.push_back(Spec(id, static_cast<int>(n) * 100 + id));
    CItemManage::LoginReceive(Login(items));
    std::vector<int> ids;
    for (const CItemCell* cell : CItemManage::GetAllItemData()) {
      ids.push_back(cell->m_id);
      EXPECT_NE(cell, outsideCell);
      EXPECT_EQ(CItemManage::SearchItemCell(cell->m_id), cell);
      EXPECT_EQ(cell->ItemCount(), static_cast<int>(n) * 100 + cell->m_id);
      const auto [last, added] = cellOf.try_emplace(cell->m_id, cell);
      if (step.cellsKept) {
        EXPECT_EQ(last->second, cell) << "id " << cell->m_id;
      }
      last->second = cell;
    }
    EXPECT_EQ(ids, step.newestFirst);
    for (const int id : {5, 40}) {
      if (std::find(step.newestFirst.begin(), step.newestFirst.end(), id) == step.newestFirst.end()) {
        EXPECT_EQ(CItemManage::SearchItemCell(id), nullptr) << "id " << id;
      }
    }
  }
}

// Logins of one bag while the display table and the other tables change between them: each
// login leaves every shown item with the row its id has in the display table as it is then,
// the items without a row left out, whether the table is the one the last login read (rows
// added to it since, another table loaded, a push in between) or a new one.
TEST_F(CItemManageTest, EachLoginsCellsHoldTheRowsTheDisplayTableHoldsWhateverChangedSince) {
  std::map<int, std::shared_ptr<ItemClientData>> rowOf;  // the display table as it stands
  std::shared_ptr<TableData> live;
  const auto load = [&](std::vector<int> ids, int tab) {
    live = std::make_shared<TableData>();
    rowOf.clear();
    for (const int id : ids) {
      rowOf[id] = ClientRow(id, tab);
      live->AddRowData(rowOf[id]);
    }
    TableDataManager::Instance().AddTableData(std::string(TableDefine::item_client), live);
  };
  enum class Change { None, RowsAdded, OtherTable, Push, Replaced };
  struct Step {
    const char* name;
    Change change;
    std::vector<int> newestFirst;  // the bag after the login of items 1, 2, 3, 40
    bool sameCells;                // each id in the cell that held it at the last login
  };
  const std::vector<Step> steps = {
      {"first", Change::None, {3, 2, 1}, false},
      {"the same bag", Change::None, {3, 2, 1}, true},
      {"a row for 40 and a second row for 1 added to the table", Change::RowsAdded, {40, 3, 2, 1}, false},
      {"the same bag again", Change::None, {40, 3, 2, 1}, true},
      {"another table loaded", Change::OtherTable, {40, 3, 2, 1}, true},
      {"a count pushed in between", Change::Push, {40, 3, 2, 1}, true},
      {"the table replaced without 2", Change::Replaced, {40, 3, 1}, false},
      {"the same bag on the new table", Change::None, {40, 3, 1}, true},
  };
  load({1, 2, 3}, 1);
  std::map<int, const CItemCell*> lastCells;
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const Step& step = steps[n];
    SCOPED_TRACE(step.name);
    if (step.change == Change::RowsAdded) {
      rowOf[40] = ClientRow(40, 2);
      live->AddRowData(rowOf[40]);
      live->AddRowData(ClientRow(1, 3));  // dropped: the table keeps its first row of 1
    }
    if (step.change == Change::OtherTable)
      testsupport::SetTableRows(TableDefine::item, std::vector{RuleRow(1, 5)});
    if (step.change == Change::Push) CItemManage::UpdateAddItem(Spec(2, 999));
    if (step.change == Change::Replaced) load({1, 3, 40}, 4);
    const int count = static_cast<int>(n) * 10;
    CItemManage::LoginReceive(
        Login({Spec(1, count + 1), Spec(2, count + 2), Spec(3, count + 3), Spec(40, count + 4)}));
    std::vector<int> ids;
    std::map<int, const CItemCell*> cells;
    for (const CItemCell* cell : CItemManage::GetAllItemData()) {
      ids.push_back(cell->m_id);
      cells[cell->m_id] = cell;
      EXPECT_EQ(CItemManage::SearchItemCell(cell->m_id), cell);
      EXPECT_EQ(cell->GetItemData(), rowOf[cell->m_id]) << "id " << cell->m_id;
      EXPECT_EQ(cell->ItemCount(), count + (cell->m_id == 40 ? 4 : cell->m_id)) << "id " << cell->m_id;
    }
    EXPECT_EQ(ids, step.newestFirst);
    if (step.sameCells) {
      EXPECT_EQ(cells, lastCells);
    }
    lastCells = cells;
  }
}

// Each login leaves every cell with the id's record exactly as received (fields, which of them
// are set, unknown fields), whether the cell's kept record was the same or not.
TEST_F(CItemManageTest, EachLoginsCellsHoldTheRecordsExactlyAsReceived) {
  // The record holds two fields: a third would have to be compared before a kept one stays.
  ASSERT_EQ(common::ItemSpec::descriptor()->field_count(), 2);
  auto idOnly = [](int id) {
    common::ItemSpec spec;
    spec.set_itemid(id);
    return spec;
  };
  auto withUnknown = [](common::ItemSpec spec, int value) {
    spec.mutable_unknown_fields()->AddVarint(9, static_cast<std::uint64_t>(value));
    return spec;
  };
  const std::vector<std::pair<const char*, std::vector<common::ItemSpec>>> logins = {
      {"first", {Spec(1, 5), Spec(2, 7)}},
      {"the same", {Spec(1, 5), Spec(2, 7)}},
      {"a count changed", {Spec(1, 6), Spec(2, 7)}},
      {"the count left out", {idOnly(1), Spec(2, 7)}},
      {"a count of 0 sent", {Spec(1, 0), Spec(2, 7)}},
      {"the count left out again", {idOnly(1), Spec(2, 7)}},
      {"an unknown field", {withUnknown(Spec(1, 0), 3), Spec(2, 7)}},
      {"the same unknown field", {withUnknown(Spec(1, 0), 3), Spec(2, 7)}},
      {"another unknown field", {withUnknown(Spec(1, 0), 4), Spec(2, 7)}},
      {"none again", {Spec(1, 0), Spec(2, 7)}},
      {"an id twice, the last differs", {Spec(1, 0), Spec(2, 7), Spec(1, 8)}},
  };
  for (const auto& [name, items] : logins) {
    SCOPED_TRACE(name);
    CItemManage::LoginReceive(Login(items));
    for (const int id : {1, 2}) {
      const common::ItemSpec* last = nullptr;
      for (const auto& item : items)
        if (item.itemid() == id) last = &item;
      const CItemCell* cell = CItemManage::SearchItemCell(id);
      ASSERT_NE(cell, nullptr);
      ASSERT_TRUE(cell->m_itemSpec.has_value());
      EXPECT_EQ(cell->m_itemSpec->has_itemcount(), last->has_itemcount()) << "id " << id;
      EXPECT_EQ(cell->m_itemSpec->SerializeAsString(), last->SerializeAsString()) << "id " << id;
    }
  }
}

TEST_F(CItemManageTest, AnItemTypeFindsTheFirstRowOfThatType) {
  testsupport::SetTableRows(TableDefine::item,
                            std::vector{RuleRow(10, 13), RuleRow(11, 14), RuleRow(12, 13)});
  EXPECT_EQ(CItemManage::GetItemID(ItemType::ChangeName), 10);
  EXPECT_EQ(CItemManage::GetItemID(ItemType::ChangeNickName), 11);
  EXPECT_EQ(CItemManage::GetItemID(ItemType::Medal), -1);
}

// A use logged elsewhere posts the count before, the count used and what is left.
TEST_F(CItemManageTest, AUseMadeElsewhereIsLoggedWithTheCountsOfTheBag) {
  testsupport::SetTableRows(TableDefine::item, std::vector{RuleRow(1, 13)});
  CItemManage::LoginReceive(Login({Spec(1, 5), Spec(2, 4)}));
  CItemManage::DoLogUseItem(Spec(1, 2));
  CItemManage::DoLogUseItem(Spec(2, 1));  // no "item" row: nothing posted
  EXPECT_EQ(records, (std::vector<BiGoodsCost>{{1, 1, 2, 5, 3}}));
}

}  // namespace
