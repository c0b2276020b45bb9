#include "data/MightTables.h"

void AttriParaData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("para", para);
}

void LevelParaData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("para", para);
}

void RankParaData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("para", para);
}
