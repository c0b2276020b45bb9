#include "data/ItemTables.h"

void ItemClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("description", description);
  row.Read("icon", icon);
  row.Read("lv_sale", lv_sale);
  row.Read("is_shop", is_shop);
  row.Read("tab", tab);
  row.Read("use", use);
  row.Read("order_bag", order_bag);
  row.Read("quality", quality);
  row.Read("icon_num", icon_num);
  row.Read("text_para1", text_para1);
  row.Read("text_para2", text_para2);
  row.Read("drop_level", drop_level);
  row.Read("tips", tips);
}

void ItemData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("category", category);
  row.Read("type", type);
  row.Read("para1", para1);
  row.Read("para2", para2);
  row.Read("para3", para3);
  row.Read("price_shop", price_shop);
  row.Read("price_alliance", price_alliance);
  row.Read("precondition", precondition);
  row.Read("overlying", overlying);
  row.Read("price_sell", price_sell);
  row.Read("vanish_time", vanish_time);
  row.Read("use_level_min", use_level_min);
  row.Read("use_level_max", use_level_max);
}

void SpecialShopItemClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("item_id", item_id);
  row.Read("item_number", item_number);
  row.Read("price", price);
  row.Read("name", name);
  row.Read("desc", desc);
}

void RewardClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("exp", exp);
  row.Read("wood", wood);
  row.Read("stone", stone);
  row.Read("iron", iron);
  row.Read("food", food);
  row.Read("silver", silver);
  row.Read("gold", gold);
  row.Read("energy", energy);
  row.Read("alliance_contribution", alliance_contribution);
  row.Read("type", type);
  row.Read("item", item);
  row.Read("num", num);
  row.Read("rate", rate);
}

void VipBuffData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("vip_level", vip_level);
  row.Read("buff", buff);
  row.Read("buff_para", buff_para);
  row.Read("order", order);
  row.Read("name", name);
}

void VipExpData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("base_points", base_points);
  row.Read("add_points", add_points);
  row.Read("points_needed", points_needed);
}

void LordData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("lv", lv);
  row.Read("exp", exp);
  row.Read("power", power);
  row.Read("talent_point", talent_point);
  row.Read("max_hero_lv", max_hero_lv);
}

void GoldClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("country", country);
  for (int i = 0; i <= 8; ++i) {
    const std::string column = "gold_" + std::to_string(i);
    row.Read(column.c_str(), goldDict[column]);
  }
  row.Read("code", code);
  row.Read("money", money);
}
