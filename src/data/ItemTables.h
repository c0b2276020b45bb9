// Rows of the economy: items, special shop, store prices, rewards, VIP levels and buffs, lord levels.
#pragma once

#include <map>
#include <string>

#include "data/ClientDataExt.h"

// Table "item_client", key id.
#define VARNHOLD_ITEM_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                 \
  X(std::string, name)                       \
  X(std::string, description)                \
  X(std::string, icon)                       \
  X(int, lv_sale)                            \
  X(int, is_shop)                            \
  X(int, tab)                                \
  X(int, use)                                \
  X(int, order_bag)                          \
  X(int, quality)                            \
  X(std::string, icon_num)                   \
  X(std::string, text_para1)                 \
  X(std::string, text_para2)                 \
  X(std::string, drop_level)                 \
  X(std::string, tips)
// Two columns hold more than their types show, as ItemClientDataExtent reads them: `name` is a
// text key whose translation is a format taking text_para1, and `tab` is a bit set, so a value of
// 6 puts the item on tabs 1 and 2.
class ItemClientData : public ClientDataExt {
 public:
  // Key() returns the `id` that this list brings in, so that column has to stay in the list under
  // that name.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_ITEM_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "item", key id.
#define VARNHOLD_ITEM_DATA_COLUMNS(X) \
  X(int, id)                          \
  X(int, category)                    \
  X(int, type)                        \
  X(int, para1)                       \
  X(float, para2)                     \
  X(int, para3)                       \
  X(int, price_shop)                  \
  X(int, price_alliance)              \
  X(int, precondition)                \
  X(int, overlying)                   \
  X(int, price_sell)                  \
  X(int, vanish_time)                 \
  X(int, use_level_min)               \
  X(int, use_level_max)
// The rule side of an item. Its id has to match the item's item_client row, because
// ItemClientDataExtent looks the rule up with that id. GetTypeName accepts a `type` from 0 to 14
// and throws for others, so a new type number needs a case there.
class ItemData : public ClientDataExt {
 public:
  // para2 is a float while para1 and para3 are ints, so the three cannot be handled as one kind.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_ITEM_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "special_item_shop", key id.
#define VARNHOLD_SPECIAL_SHOP_ITEM_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                              \
  X(int, item_id)                                         \
  X(int, item_number)                                     \
  X(int, price)                                           \
  X(std::string, name)                                    \
  X(std::string, desc)
// The key is the shop entry's own id; item_id is an ordinary column, so a look-up by key must not
// be given an item id.
class SpecialShopItemClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SPECIAL_SHOP_ITEM_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "reward_client", key id.
#define VARNHOLD_REWARD_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                   \
  X(int, exp)                                  \
  X(int, wood)                                 \
  X(int, stone)                                \
  X(int, iron)                                 \
  X(int, food)                                 \
  X(int, silver)                               \
  X(int, gold)                                 \
  X(int, energy)                               \
  X(int, alliance_contribution)                \
  X(int, type)                                 \
  X(std::string, item)                         \
  X(std::string, num)                          \
  X(std::string, rate)
// item, num and rate are held as unparsed texts, unlike the int columns before them; this class
// does not split them, so whoever needs their numbers has to parse them.
class RewardClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_REWARD_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "vip_buff", key id.
#define VARNHOLD_VIP_BUFF_DATA_COLUMNS(X) \
  X(int, id)                              \
  X(int, vip_level)                       \
  X(int, buff)                            \
  X(int, buff_para)                       \
  X(int, order)                           \
  X(std::string, name)
// Keyed by id and not by vip_level, so finding the rows of a level means comparing that column.
class VipBuffData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_VIP_BUFF_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "vip_exp", key id.
#define VARNHOLD_VIP_EXP_DATA_COLUMNS(X) \
  X(int, id)                             \
  X(std::string, base_points)            \
  X(int, add_points)                     \
  X(int, points_needed)
// base_points is a text although add_points and points_needed are ints, so it needs parsing before
// any arithmetic with them.
class VipExpData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_VIP_EXP_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "lord", key lv.
#define VARNHOLD_LORD_DATA_COLUMNS(X) \
  X(int, lv)                          \
  X(int, exp)                         \
  X(int, power)                       \
  X(int, talent_point)                \
  X(int, max_hero_lv)
// The level itself is the key here, not a separate id, so a look-up takes the level directly and
// two rows with one lv would share a key.
class LordData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LORD_DATA_COLUMNS)

  RowKey Key() const override { return lv; }
};

// Table "gold", key id. The columns before the prices and after them.
#define VARNHOLD_GOLD_CLIENT_DATA_HEAD_COLUMNS(X) \
  X(int, id)                                      \
  X(std::string, country)
// Kept apart from the head list so that Init can read the prices between the two: id and country,
// then gold_0 to gold_8, then code and money.
#define VARNHOLD_GOLD_CLIENT_DATA_TAIL_COLUMNS(X) \
  X(std::string, code)                            \
  X(std::string, money)
// Declares its columns in two parts and has its own Init because the nine prices share one map,
// which a list of single typed members cannot express. Read a price with find or at: operator[]
// with a name outside gold_0 to gold_8 would add an entry of 0 and break the nine-key rule.
class GoldClientData : public ClientDataExt {
 public:
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_GOLD_CLIENT_DATA_HEAD_COLUMNS)
  std::map<std::string, float> goldDict;  // "gold_0" ... "gold_8": the price of each pack, always nine keys
  VARNHOLD_DECLARE_COLUMNS(VARNHOLD_GOLD_CLIENT_DATA_TAIL_COLUMNS)

  void Init(const pugi::xml_node& node) override;
  // An int key, which the table loader checks on the first row when it reserves space.
  RowKey Key() const override { return id; }
};
