// The asset name of every table and the row class that reads it, both taken from the list of
// tables (TableType.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/ClientDataExt.h"
#include "data/RowArena.h"
#include "data/TableType.h"

class TableDefine {
 public:
  // Asset names (the table's XML file under "Table/", without ".xml"), one per table.
  // clang-format off
#define VARNHOLD_TABLE_ASSET_NAME(type, field, asset, row) static constexpr std::string_view field = asset;
  VARNHOLD_TABLES(VARNHOLD_TABLE_ASSET_NAME)
#undef VARNHOLD_TABLE_ASSET_NAME
  // clang-format on

  using RowFactory = std::function<RowPtr()>;
  // A plain function making a new, empty row of one row class, in the arena when one is given.
  using RowMaker = RowPtr (*)(RowArena* arena);

  // Asset name of the type; the empty text for None or a value out of range.
  static std::string GetTableName(TableType type);
  // The type of the table with that asset name; None when no table has it.
  static TableType GetTableTypeByName(const std::string& assetName);
  // A new, empty row of the table's row class; null when no table has that asset name or the
  // table has no row class.
  static RowPtr GetTableType(const std::string& assetName);
  // The same by type; null for None or a table without a row class.
  static RowPtr NewRow(TableType type);
  // The maker of the type's rows for a loop that makes many (one look-up, then a plain call per
  // row): the listed class's; null for None or while a maker set in its place is in use (then
  // NewRow makes the rows).
  static RowMaker RowMakerOf(TableType type);
  // Whether a row class reads the table.
  static bool HasRowClass(TableType type);

  // Makes T the row class of the table in the current client context (the list of tables
  // gives each table's own class; tests put another one in its place).
  template <class T>
  static void Register(TableType type) {
    static_assert(std::is_base_of_v<ClientDataExt, T>, "a row class derives from ClientDataExt");
    SetRowFactory(type, [] { return std::make_shared<T>(); });
  }
  // Sets the maker of the table's rows in the current client context; an empty one leaves the
  // table without a row class.
  static void SetRowFactory(TableType type, RowFactory factory);

  // A new row of the class the list of tables gives the type (TableRows.cpp); the type is a
  // real table.
  static RowPtr NewListedRow(TableType type);
  // The maker of the listed class's rows (TableRows.cpp); null for None.
  static RowMaker ListedRowMaker(TableType type);
};
