// Typed look-ups of table rows: every feature reads static data through TableTool<T>, naming the
// row class of the table it asks.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/TableData.h"
#include "platform/engine/EngineException.h"

// A row of another class than the one asked for: a programming error, as a failed cast.
class InvalidCastException : public engine::EngineException {
 public:
  InvalidCastException() : engine::EngineException("Specified cast is not valid.") {}
};

template <class T>
class TableTool {
 public:
  // The row, or null when the table is not loaded or the key is absent.
  static std::shared_ptr<T> GetTableDataRow(TableType type, int key) {
    return GetRowIn(TableDataManager::Instance().TableOf(type), key);
  }
  static std::shared_ptr<T> GetTableDataRow(TableType type, const std::string& key) {
    return Cast(TableDataManager::Instance().GetTableData(type, key));
  }
  // The same row without a shared handle, for a hot path that only reads it or compares it
  // with a row it holds: valid while the table stays loaded.
  static const T* FindTableDataRow(TableType type, int key) {
    return FindRowIn(TableDataManager::Instance().TableOf(type), key);
  }
  // The same two look-ups in a table found before (TableDataManager::TableOf; null: no row), so
  // that a loop over many keys of one table finds the table once.
  static std::shared_ptr<T> GetRowIn(const TableData* table, int key) {
    return table ? Cast(table->GetData(key)) : nullptr;
  }
  static const T* FindRowIn(const TableData* table, int key) {
    return Typed(table ? table->FindData(key) : nullptr);
  }
  // A row of the table as a T (null stays null); InvalidCastException when it is not one.
  static const T* Typed(const ClientDataExt* row) {
    if (!row || typeid(*row) == typeid(T)) return static_cast<const T*>(row);
    const T* typed = dynamic_cast<const T*>(row);
    if (!typed) throw InvalidCastException();
    return typed;
  }
  // Points `held` at the table's row (TableData::FindHandle): a handle that is on that row
  // already is kept as it is, without a new shared handle taken and the old one let go.
  static void HoldRow(const RowPtr& row, std::shared_ptr<T>& held) {
    if (static_cast<const ClientDataExt*>(held.get()) != row.get()) held = Cast(row);
  }
  // Every row in table order; empty when the table is not loaded.
  static std::vector<std::shared_ptr<T>> GetTableData(TableType type) {
    std::vector<std::shared_ptr<T>> rows;
    if (auto all = TableDataManager::Instance().GetTableData(type)) {
      rows.reserve(all->size());
      for (auto& row : *all) rows.push_back(Cast(std::move(row)));
    }
    return rows;
  }

 private:
  static std::shared_ptr<T> Cast(RowPtr row) {
    if (!row) return nullptr;
    // Most rows are of exactly the class asked for: that needs no walk of the class tree.
    const ClientDataExt& object = *row;
    if (typeid(object) == typeid(T)) return std::static_pointer_cast<T>(std::move(row));
    auto typed = std::dynamic_pointer_cast<T>(std::move(row));
    if (!typed) throw InvalidCastException();
    return typed;
  }
};

// A row that a row refers to by key, looked up on first use and kept. A failed look-up is
// tried again on the next use. The row is held weakly: rows of one table may refer to each
// other in a circle, and a table that is reloaded lets go of its rows, which makes the next use
// look the key up in the new table.
class CachedRow {
 public:
  template <class T>
  std::shared_ptr<T> Get(TableType type, int key) {
    if (auto kept = m_row.lock()) return std::dynamic_pointer_cast<T>(kept);
    auto row = TableTool<T>::GetTableDataRow(type, key);
    m_row = row;
    return row;
  }

 private:
  std::weak_ptr<ClientDataExt> m_row;
};
