/*
 * Fills one price row, gathering its nine numbered price columns into a map under their own column
 * names.
 */
#include "data/ItemTables.h"

void GoldClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  VARNHOLD_READ_COLUMNS(VARNHOLD_GOLD_CLIENT_DATA_HEAD_COLUMNS)
  for (int i = 0; i <= 8; ++i) {
    const std::string column = "gold_" + std::to_string(i);
    row.Read(column.c_str(), goldDict[column]);
  }
  VARNHOLD_READ_COLUMNS(VARNHOLD_GOLD_CLIENT_DATA_TAIL_COLUMNS)
}
