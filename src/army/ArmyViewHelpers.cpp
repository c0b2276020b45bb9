/*
 * Builds the one-kind request and the localised lists for the army windows.
 */
#include "army/ArmyViewHelpers.h"

#include "data/LanguageString.h"

namespace army {

request::BuildingReq OneItemRequest(int id, int64_t count) {
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(id);
  req.mutable_item1()->set_itemcount(WireCount(count));
  return req;
}

std::string LocalisedList(const std::string& keys) {
  std::string out;
  std::size_t start = 0;
  // The <= also reads the piece after a final "|": "a|b" gives two lookups, "a|" gives two as
  // well.
  while (start <= keys.size()) {
    const std::size_t end = std::min(keys.find('|', start), keys.size());
    out += (start ? "," : "") + LanguageString::GetLang(keys.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace army
