#include "data/TableData.h"

#include "core/ClientContext.h"
#include "data/TableDefine.h"

TableData::TableData() : rowDataDic(m_arena.get()), rowStrDataDic(m_arena.get()) {}

void TableData::AddRowData(int key, RowPtr row) {
  const auto [entry, added] = rowDataDic.try_emplace(key, std::move(row));
  if (added) m_intRows.push_back(&entry->second);
}

void TableData::AddRowData(const std::string& key, RowPtr row) {
  const auto [entry, added] = rowStrDataDic.try_emplace(key, std::move(row));
  if (added) m_strRows.push_back(&entry->second);
}

void TableData::AddRowData(RowPtr row) {
  const RowKey key = row->Key();
  if (const int* number = std::get_if<int>(&key))
    AddRowData(*number, std::move(row));
  else
    AddRowData(std::get<std::string>(key), std::move(row));
}

void TableData::Reserve(bool intKeys, std::size_t rows) {
  if (intKeys) {
    rowDataDic.reserve(rowDataDic.size() + rows);
    m_intRows.reserve(m_intRows.size() + rows);
  } else {
    rowStrDataDic.reserve(rowStrDataDic.size() + rows);
    m_strRows.reserve(m_strRows.size() + rows);
  }
}

RowPtr TableData::GetData(int key) const {
  const RowPtr* row = FindHandle(key);
  return row ? *row : nullptr;
}

const ClientDataExt* TableData::FindData(int key) const {
  const RowPtr* row = FindHandle(key);
  return row ? row->get() : nullptr;
}

const RowPtr* TableData::FindHandle(int key) const {
  const auto found = rowDataDic.find(key);
  return found == rowDataDic.end() ? nullptr : &found->second;
}

RowPtr TableData::GetData(const std::string& key) const {
  const auto found = rowStrDataDic.find(key);
  return found == rowStrDataDic.end() ? nullptr : found->second;
}

std::vector<RowPtr> TableData::GetAllData() const {
  std::vector<RowPtr> rows;
  rows.reserve(m_intRows.size() + m_strRows.size());
  for (const RowPtr* row : m_intRows) rows.push_back(*row);
  for (const RowPtr* row : m_strRows) rows.push_back(*row);
  return rows;
}

TableDataManager& TableDataManager::Instance() {
  return ClientState<TableDataManager>();
}

TableDataManager::LoadTableComplete& TableDataManager::loadTableComplete() {
  return Instance().m_loadTableComplete;
}

void TableDataManager::AddTableData(const std::string& assetName, std::shared_ptr<TableData> table) {
  // A name no table type has is stored by name only; no look-up by type reaches it.
  const TableType type = TableDefine::GetTableTypeByName(assetName);
  if (type != TableType::None) m_tablesByType[static_cast<std::size_t>(type)] = table;
  tableDataDic[assetName] = std::move(table);
  ++loadCount;
  ++m_changeCount;
  if (loadCount < kTableCount) return;
  if (const LoadTableComplete& complete = loadTableComplete()) complete();
}

const TableData* TableDataManager::Find(TableType type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kTableCount) return nullptr;
  return m_tablesByType[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<const TableData> TableDataManager::SharedTable(TableType type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kTableCount) return nullptr;
  return m_tablesByType[static_cast<std::size_t>(index)];
}

RowPtr TableDataManager::GetTableData(TableType type, int key) const {
  const TableData* table = Find(type);
  return table ? table->GetData(key) : nullptr;
}

RowPtr TableDataManager::GetTableData(TableType type, const std::string& key) const {
  const TableData* table = Find(type);
  return table ? table->GetData(key) : nullptr;
}

std::optional<std::vector<RowPtr>> TableDataManager::GetTableData(TableType type) const {
  const TableData* table = Find(type);
  if (!table) return std::nullopt;
  return table->GetAllData();
}

void TableDataManager::RemoveAllTableData() {
  tableDataDic.clear();
  m_tablesByType.fill(nullptr);
  ++m_changeCount;
}
