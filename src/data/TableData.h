// The rows of the loaded tables, and the store of all tables by asset name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ClientDataExt.h"
#include "data/RowArena.h"
#include "data/TableType.h"

// The rows of one table, by key. Within a table the first row with a key wins.
class TableData {
 public:
  TableData();
  TableData(const TableData&) = delete;
  TableData& operator=(const TableData&) = delete;

  // Adds the row unless its key is already present (later duplicates are dropped silently).
  void AddRowData(int key, RowPtr row);
  void AddRowData(const std::string& key, RowPtr row);
  // The same under the row's own key (an int or a text).
  void AddRowData(RowPtr row);

  // Makes room for rows more rows keyed by ints (intKeys) or by texts.
  void Reserve(bool intKeys, std::size_t rows);
  bool Empty() const { return m_intRows.empty() && m_strRows.empty(); }

  RowPtr GetData(int key) const;
  RowPtr GetData(const std::string& key) const;
  // The row without a shared handle (null when absent): valid while the table holds it.
  const ClientDataExt* FindData(int key) const;
  // The row's handle as the table holds it (null when absent), for a caller that takes a shared
  // handle of its own only when it does not hold that row already.
  const RowPtr* FindHandle(int key) const;
  // Every int-keyed row, then every text-keyed row, each in the order added.
  std::vector<RowPtr> GetAllData() const;

  // Where the loader makes the table's rows (the dictionaries' entries are made there too).
  RowArena& Arena() { return *m_arena; }

 private:
  struct ReleaseArena {
    void operator()(RowArena* arena) const { arena->Release(); }
  };
  // The table's hold on its arena: given up last, after the dictionaries and lists.
  std::unique_ptr<RowArena, ReleaseArena> m_arena{&RowArena::New()};
  std::pmr::unordered_map<int, RowPtr> rowDataDic;             // int key -> row
  std::pmr::unordered_map<std::string, RowPtr> rowStrDataDic;  // text key -> row
  // The rows in the order added, as the dictionaries' entries (which stay where they are when a
  // dictionary grows): each row has one handle in its table, not a second one to count.
  std::vector<const RowPtr*> m_intRows;  // int-keyed rows
  std::vector<const RowPtr*> m_strRows;  // text-keyed rows
};

// Every loaded table by asset name, and the same tables indexed by type for the look-ups.
class TableDataManager {
 public:
  using LoadTableComplete = std::function<void()>;

  // The current client context's store.
  static TableDataManager& Instance();

  // Replaces any table stored under the name and counts it; from the 60th table added on,
  // every addition raises loadTableComplete when a listener is set.
  void AddTableData(const std::string& assetName, std::shared_ptr<TableData> table);
  // The row, or null when the table is not loaded or the key is absent.
  RowPtr GetTableData(TableType type, int key) const;
  RowPtr GetTableData(TableType type, const std::string& key) const;
  // All rows of the table, or nothing when it is not loaded.
  std::optional<std::vector<RowPtr>> GetTableData(TableType type) const;
  // Whether a table of the type is loaded (an index, no copy of its rows).
  bool IsLoaded(TableType type) const { return Find(type) != nullptr; }
  // The table of the type, or null: a cache of values derived from rows keeps it to tell, by
  // comparing TableOf, when the type's table was replaced or removed.
  std::shared_ptr<const TableData> SharedTable(TableType type) const;
  const TableData* TableOf(TableType type) const { return Find(type); }
  // Forgets every table (the count of tables added stays).
  void RemoveAllTableData();

  int LoadCount() const { return loadCount; }
  // Raised by every addition and by RemoveAllTableData: a cache of texts looked up in several
  // tables compares this one count to tell that any of them may have been replaced or removed.
  std::uint64_t ChangeCount() const { return m_changeCount; }

  // The hook raised as tables complete a load (the current context's).
  static LoadTableComplete& loadTableComplete();

 private:
  const TableData* Find(TableType type) const;

  std::unordered_map<std::string, std::shared_ptr<TableData>> tableDataDic;  // asset name -> table
  // The table of each type (null: not loaded), kept in step with tableDataDic: a look-up by
  // type is an index, with no name to build or hash.
  std::array<std::shared_ptr<TableData>, kTableCount> m_tablesByType;
  int loadCount = 0;                      // tables added since start, never reset
  std::uint64_t m_changeCount = 0;        // additions and removals, never reset
  LoadTableComplete m_loadTableComplete;  // see loadTableComplete()
};
