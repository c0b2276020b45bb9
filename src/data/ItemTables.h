// Rows of the economy: items, special shop, store prices, rewards, VIP levels and buffs, lord levels.
#pragma once

#include <map>
#include <string>

#include "data/ClientDataExt.h"

// Table "item_client", key id.
class ItemClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;
  std::string description;
  std::string icon;
  int lv_sale = 0;
  int is_shop = 0;
  int tab = 0;
  int use = 0;
  int order_bag = 0;
  int quality = 0;
  std::string icon_num;
  std::string text_para1;
  std::string text_para2;
  std::string drop_level;
  std::string tips;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "item", key id.
class ItemData : public ClientDataExt {
 public:
  int id = 0;
  int category = 0;
  int type = 0;
  int para1 = 0;
  float para2 = 0;
  int para3 = 0;
  int price_shop = 0;
  int price_alliance = 0;
  int precondition = 0;
  int overlying = 0;
  int price_sell = 0;
  int vanish_time = 0;
  int use_level_min = 0;
  int use_level_max = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "special_item_shop", key id.
class SpecialShopItemClientData : public ClientDataExt {
 public:
  int id = 0;
  int item_id = 0;
  int item_number = 0;
  int price = 0;
  std::string name;
  std::string desc;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "reward_client", key id.
class RewardClientData : public ClientDataExt {
 public:
  int id = 0;
  int exp = 0;
  int wood = 0;
  int stone = 0;
  int iron = 0;
  int food = 0;
  int silver = 0;
  int gold = 0;
  int energy = 0;
  int alliance_contribution = 0;
  int type = 0;
  std::string item;
  std::string num;
  std::string rate;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "vip_buff", key id.
class VipBuffData : public ClientDataExt {
 public:
  int id = 0;
  int vip_level = 0;
  int buff = 0;
  int buff_para = 0;
  int order = 0;
  std::string name;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "vip_exp", key id.
class VipExpData : public ClientDataExt {
 public:
  int id = 0;
  std::string base_points;
  int add_points = 0;
  int points_needed = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "lord", key lv.
class LordData : public ClientDataExt {
 public:
  int lv = 0;
  int exp = 0;
  int power = 0;
  int talent_point = 0;
  int max_hero_lv = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return lv; }
};

// Table "gold", key id.
class GoldClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string country;
  std::map<std::string, float> goldDict;  // "gold_0" ... "gold_8": the price of each pack, always nine keys
  std::string code;
  std::string money;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
