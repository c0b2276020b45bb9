#include "data/TextTables.h"

void TextData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("CN", CN);
  row.Read("US", US);
}

void DataConfigData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("name", name);
  row.Read("value", value);
}

void MessageData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("text", text);
}

void ErrorCodeData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("text", text);
}

void PnData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("para", para);
  row.Read("text", text);
}
