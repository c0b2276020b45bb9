/*
 * Fills row objects from XML nodes: an Init wraps its node in a RowReader, then passes it a column
 * name together with the member that takes the value. The member's type, set by the column list in
 * the header, picks the Read that is called, so text, whole numbers and fractions share one call
 * form. The methods share no state and check nothing between columns. Key() returns the id read
 * here, so a row has to go through Init before it is stored by key.
 */
#include "data/MailMapTables.h"

void MailData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("icon", icon);
  row.Read("main_title", main_title);
  row.Read("title", title);
  row.Read("brief", brief);
  row.Read("para", para);
}

void ScoutData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("para", para);
  row.Read("gold", gold);
}

void FlagData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("index", index);
  row.Read("country", country);
  row.Read("sprite", sprite);
  row.Read("texture", texture);
  row.Read("text", text);
}

void ResTileClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("type", type);
  row.Read("res_type", res_type);
  row.Read("icon", icon);
  row.Read("description", description);
}

void ResTileData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("level", level);
  row.Read("res_type", res_type);
  row.Read("capacity", capacity);
  row.Read("life_time", life_time);
  row.Read("death_time", death_time);
  row.Read("gather_speed", gather_speed);
  row.Read("material_rate", material_rate);
  // Kept as the text of the column; this method does not split or convert it.
  row.Read("material", material);
}

void ColorChangeData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("RimPower", RimPower);
  row.Read("RimRange", RimRange);
  row.Read("TransTime", TransTime);
  row.Read("Duration", Duration);
  row.Read("ReturnTime", ReturnTime);
}
