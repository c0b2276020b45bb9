// Derived values of item rows.
#pragma once

#include <string>

class ItemClientData;
class ItemData;

class ItemClientDataExtent {
 public:
  // The localised name with text_para1 put in for "{0}"; the empty text for no row or a name
  // that is not a valid format.
  static std::string GetName(const ItemClientData* row);
  // Whether the item is the peace shield.
  static bool IsShield(int itemId) { return itemId == 220003; }
  // Whether the item shows on bag tab `type` (bit `type` of the row's tab set, modulo 32).
  static bool IsType(const ItemClientData& row, int type);
  // The quality as decimal text for a hero-experience item (rule type 10), the empty text for
  // other types, "none" without a rule row. A null rule is looked up by the row's id.
  static std::string GetQualityName(const ItemClientData& row, const ItemData* rule);
  // The type number as decimal text (0 to 9, 11 to 14), the localised "YXui_003" for type 10,
  // "none" without a rule row. Any other type throws engine::EngineException.
  static std::string GetTypeName(const ItemClientData& row, const ItemData* rule);
};
