/*
 * Fills a factor row, for the three derived tables as well, which inherit this Init.
 */
#include "data/MightTables.h"

void MightParaData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("para", para);
}
