/*
 * Copies the XML attributes of the home city's rows into their members, one Read per column. Each
 * Init stands alone and only reads; links to other tables are resolved later through the ids
 * stored here. A column added to a header list needs a matching Read.
 */
#include "data/BuildingTables.h"

void BuildingData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  // The id also encodes type and level, as BuildingId computes: type 12 at level 3 is 100000 +
  // 1200 + 2 = 101202. Level and type are still read from their own columns, not derived from it.
  row.Read("id", id);
  row.Read("level", level);
  row.Read("type", type);
  row.Read("pre_build", pre_build);
  row.Read("item", item);
  row.Read("food", food);
  row.Read("stone", stone);
  row.Read("wood", wood);
  row.Read("iron", iron);
  row.Read("time", time);
  row.Read("power", power);
  row.Read("exp", exp);
  row.Read("num", num);
  row.Read("destroy_time", destroy_time);
  // The para columns are text, so whoever uses them must convert them.
  row.Read("para1", para1);
  row.Read("para2", para2);
  row.Read("para3", para3);
  row.Read("para4", para4);
  row.Read("para5", para5);
  row.Read("para6", para6);
  row.Read("para_extra", para_extra);
  row.Read("reward", reward);
}

void BuildingDesData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("shape", shape);
  row.Read("name", name);
  row.Read("icon", icon);
  row.Read("building", building);
  row.Read("des_new", des_new);
  row.Read("des_data", des_data);
  row.Read("des_fuction", des_fuction);
  row.Read("des_upgrade_effect", des_upgrade_effect);
  row.Read("des_more", des_more);
  row.Read("des_more_data", des_more_data);
  row.Read("des_extra_reward", des_extra_reward);
  row.Read("des_static", des_static);
}

void CityAreaData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("castle", castle);
  // BattleData uses this as its look-up key, so the row must be read before that is called.
  row.Read("campaign_id", campaign_id);
  row.Read("name", name);
  row.Read("start_dialogue_id", start_dialogue_id);
  row.Read("end_dialogue_id", end_dialogue_id);
}

void CityDefaultData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("building_list", building_list);
  row.Read("building_default", building_default);
  row.Read("belong_area", belong_area);
  row.Read("plot", plot);
  row.Read("name", name);
}

void QueueData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("name", name);
  row.Read("speedup", speedup);
  row.Read("if_free", if_free);
  row.Read("is_cancel", is_cancel);
  row.Read("is_immediately", is_immediately);
  row.Read("is_help", is_help);
}
