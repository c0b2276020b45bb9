/*
 * Copies the columns of a research XML node into a row's members, one Read per column, with the
 * member's type choosing the conversion. The two Init methods are independent and apply no game
 * rules: conditions and positions are stored as text for their users to interpret.
 */
#include "data/ResearchTables.h"

void ScienceClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("group_id", group_id);
  row.Read("type_science", type_science);
  row.Read("lv_science", lv_science);
  row.Read("condition_science", condition_science);
  row.Read("condition_building", condition_building);
  // The amounts from here to silver, and time, go into 64-bit members.
  row.Read("wood", wood);
  row.Read("stone", stone);
  row.Read("iron", iron);
  row.Read("food", food);
  row.Read("silver", silver);
  row.Read("time", time);
  row.Read("effect_type", effect_type);
  row.Read("para", para);
  row.Read("power", power);
  row.Read("lv_max", lv_max);
  row.Read("name", name);
  row.Read("icon", icon);
  row.Read("desc", desc);
  row.Read("pos", pos);
  row.Read("pos_next", pos_next);
}

void ScienceTypeClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("name", name);
  row.Read("icon", icon);
  row.Read("order", order);
  row.Read("unlock_science_level", unlock_science_level);
}
