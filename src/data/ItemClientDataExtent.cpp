/*
 * Derives display texts and tab membership from an item's client row. The quality and type texts
 * also need the item's rule row: the caller may pass it, and otherwise RuleOf fetches it from the
 * server item table by the same id. Names and the hero-experience type go through LanguageString,
 * so they follow the current language.
 */
#include "data/ItemClientDataExtent.h"

#include <memory>

#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/EngineException.h"
#include "platform/text/Format.h"

namespace {

constexpr int kHeroExpItemType = 10;

// The rule row given, else the one of the item's id, held in `kept` (null when there is none).
const ItemData* RuleOf(const ItemClientData& row, const ItemData* rule, std::shared_ptr<ItemData>& kept) {
  if (rule) return rule;
  // The caller's `kept` shares ownership of the fetched row, so the raw pointer returned stays
  // valid as long as `kept` does.
  kept = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, row.id);
  return kept.get();
}

}  // namespace

std::string ItemClientDataExtent::GetName(const ItemClientData* row) {
  if (!row) return {};
  try {
    return text::Format(LanguageString::GetLang(row->name), row->text_para1);
  } catch (const text::FormatException&) {
    // A malformed translation costs only this one name; the exception does not reach the caller.
    return {};
  }
}

bool ItemClientDataExtent::IsType(const ItemClientData& row, int type) {
  // The mask keeps the shift below 32, beyond which it would be undefined: type 33 tests bit 1.
  const unsigned bit = static_cast<unsigned>(type) & 31u;
  return ((static_cast<unsigned>(row.tab) >> bit) & 1u) != 0;
}

std::string ItemClientDataExtent::GetQualityName(const ItemClientData& row, const ItemData* rule) {
  std::shared_ptr<ItemData> kept;
  const ItemData* found = RuleOf(row, rule, kept);
  if (!found) return "none";
  if (found->type != kHeroExpItemType) return {};
  return std::to_string(row.quality);
}

std::string ItemClientDataExtent::GetTypeName(const ItemClientData& row, const ItemData* rule) {
  std::shared_ptr<ItemData> kept;
  const ItemData* found = RuleOf(row, rule, kept);
  if (!found) return "none";
  const int type = found->type;
  if (type == kHeroExpItemType) return LanguageString::GetLang("YXui_003");
  if ((type >= 0 && type <= 9) || (type >= 11 && type <= 14)) return std::to_string(type);
  throw engine::EngineException("Specified argument was out of the range of valid values. (type " +
                                std::to_string(type) + ")");
}
