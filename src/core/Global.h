// Process-wide caches and look-ups over the static tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class EffectBuffData;
class ItemClientData;
class ItemData;

class Global {
 public:
  // ---- [SECTION] Constant table ----
  // The value of the constant key: cached after the first read; the empty text (not cached)
  // when the constant table has no such row.
  static std::string getConstantConfigParam(const std::string& key);
  // The value read as a decimal integer: 0 for an empty value, and 0 with a logged error for a
  // value that is not one.
  static int getIntConstantConfigParam(const std::string& key);

  static inline std::map<std::string, std::string> DicConstantConfig;  // values already read

  // ---- [SECTION] Table look-ups ----
  // The effect buff's server-side row, or null.
  static std::shared_ptr<EffectBuffData> getEffectBuffData(int id);
  // The item's display row, or null.
  static std::shared_ptr<ItemClientData> getItemClientData(int id);
  // The item rule rows of the type whose display row exists and is for sale (lv_sale not -1),
  // by para2 ascending; rows of equal para2 keep table order.
  static std::vector<std::shared_ptr<ItemData>> GetShopItemDataByType(int type);
};
