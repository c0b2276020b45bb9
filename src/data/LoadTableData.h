// Loads every static table from the table assets into TableDataManager.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "data/TableAssetSource.h"
#include "data/TableType.h"

class LoadTableData {
 public:
  // The current client context's loader.
  static LoadTableData& Instance();

  // The assets the tables are read from; without one every table is missing.
  void SetAssetSource(std::shared_ptr<TableAssetSource> source) { m_source = std::move(source); }
  const std::shared_ptr<TableAssetSource>& AssetSource() const { return m_source; }

  // Drops every table, then loads each one in table order. A table without a row class is
  // skipped (logged once per run); a table that fails to load is left out and the others load.
  void LoadAllTable();
  // Parses one table's text (nothing: the asset was not found) and adds it to the manager.
  // A column the row class reads that no row of the text has is reported (once per table and
  // column in the run). Returns whether the table was added.
  bool GetTableData(const std::string& assetName, const std::optional<std::string_view>& textAsset);

 private:
  // GetTableData of a text that is there; a text the caller hands over (ownText, holding text)
  // is parsed in place.
  bool AddTable(const std::string& assetName, std::string_view text, std::string* ownText);

  std::shared_ptr<TableAssetSource> m_source;         // set at start-up; null until then
  std::array<bool, kTableCount> m_reportedUnbuilt{};  // tables without a row class, logged already
  std::set<std::string> m_reportedColumns;            // "table/column" lacking from a file, logged already
};
