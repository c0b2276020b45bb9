/*
 * Turns analytics records into JSON. ToJsonValue writes the numeric action type and lets
 * WriteFields add the fields of the concrete type, and ToJson dumps the result as text. The
 * default constructor of the level base fills itself from the current game state, and the record
 * constructors turn their numbers into decimal texts, so those fields go out as JSON strings.
 */
#include "core/BiAction.h"

#include <iterator>
#include <nlohmann/json.hpp>

#include "core/GameQueries.h"
#include "net/proto/response.pb.h"

namespace {

// Keeps the name as text and ignores the value. Names are later found by position alone, so the
// list's values have to run 0, 1, 2 and so on without gaps.
#define VARNHOLD_EM_BI_ACTION_NAME(name, value) #name,
constexpr const char* kActionNames[] = {VARNHOLD_EM_BI_ACTIONS(VARNHOLD_EM_BI_ACTION_NAME)};
#undef VARNHOLD_EM_BI_ACTION_NAME

std::string Text(int64_t value) {
  return std::to_string(value);
}

}  // namespace

// An index outside the table gives its number as text, so -1 becomes "-1" and nothing is read past
// the array.
std::string EmBiActionName(EmBiAction action) {
  const auto index = static_cast<int>(action);
  if (index >= 0 && index < static_cast<int>(std::size(kActionNames))) return kActionNames[index];
  return std::to_string(index);
}

// ---- BiAction ----

std::string BiAction::ToJson() const {
  return ToJsonValue().dump();
}

JsonValue BiAction::ToJsonValue() const {
  JsonValue json = JsonValue::object();
  json["ActionType"] = static_cast<int>(ActionType());
  WriteFields(json);
  return json;
}

void BiAction::WriteFields(JsonValue&) const {}

// An unset text is written as null, so the key is present either way.
void BiAction::Write(JsonValue& json, const char* key, const BiText& value) {
  if (value) {
    json[key] = *value;
  } else {
    json[key] = nullptr;
  }
}

// Pairs names and fields by position, so both need the same order, with a name for each field; a
// surplus field would land under an empty key. Names "id, num" give the first field "id" and the
// second "num", its leading space trimmed.
void BiAction::WriteTexts(JsonValue& json, std::string_view names,
                          std::initializer_list<const BiText*> fields) {
  for (const BiText* field : fields) {
    const auto comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // The view is a slice of a longer text without a terminator of its own, so it is copied to get
    // a C string.
    Write(json, std::string(name).c_str(), *field);
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  }
}

// ---- bases ----

BaseLevelInfo::BaseLevelInfo() {
  const auto lordLevel = GameQueries::Lord();
  // Without a commander level the citadel is not asked for either, and the fields keep their
  // defaults.
  if (!lordLevel) return;
  _level = *lordLevel;
  level = Text(_level);
  if (const auto citadel = GameQueries::Headquarters()) {
    _blevel = *citadel;
    blevel = Text(_blevel);
  } else {
    blevel = Text(1);  // no citadel yet
  }
}

BaseLevelInfo::BaseLevelInfo(int commanderLevel, int citadelLevel)
    : level(Text(commanderLevel)),
      blevel(Text(citadelLevel)),
      _level(commanderLevel),
      _blevel(citadelLevel) {}

void BaseLevelInfo::WriteFields(JsonValue& json) const {
  Write(json, "level", level);
  Write(json, "blevel", blevel);
}

void BaseServerInfo::WriteFields(JsonValue& json) const {
  json["oldserverid"] = oldserverid;
  // This override replaces the base's, so the levels are missing from the JSON unless it is called
  // here.
  BaseLevelInfo::WriteFields(json);
}

// ---- records ----

TUTORIAL::TUTORIAL(int groupId, int step) : id(Text(groupId)), Operator(Text(step)) {}

// Lowers the ASCII capitals of the whole text, keys and values alike: "ActionType" goes out as
// "actiontype". Bytes of other UTF-8 characters lie outside A to Z and stay as they are.
std::string TUTORIAL::ToJson() const {
  std::string text = BiAction::ToJson();
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

PAY::PAY(int amount, int64_t productId, int64_t orderId)
    : num(Text(amount)), productid(Text(productId)), orderid(Text(orderId)) {}

LEVELUP::LEVELUP(int newLevel) : after(Text(newLevel)) {}

// The base is constructed first, so _blevel already holds the citadel level read there: 6 gives
// "7". Widening before the addition keeps the largest int from overflowing.
BLEVELUP::BLEVELUP() : after(Text(static_cast<int64_t>(_blevel) + 1)) {}

BLEVELUP::BLEVELUP(int newLevel) : after(Text(newLevel)) {}

GOODSCOST::GOODSCOST(int itemId, int changeType, int64_t amount, int64_t originalCount, int64_t remainCount)
    : id(Text(itemId)),
      type(Text(changeType)),
      num(Text(amount)),
      original(Text(originalCount)),
      remain(Text(remainCount)) {}

UNLOCKAREA::UNLOCKAREA(int areaId, int campaignId) : id(Text(areaId)), campaignid(Text(campaignId)) {}

COLLECTIONRES::COLLECTIONRES(int resourceType, int64_t amount, int64_t totalAmount)
    : type(Text(resourceType)), num(Text(amount)), total(Text(totalAmount)) {}

ALIANCEOPTION::ALIANCEOPTION(int optionKind, int64_t allianceId)
    : option(Text(optionKind)), aid(Text(allianceId)) {}

RPGMAP::RPGMAP(int optionKind, int chapterId, int stageId)
    : option(Text(optionKind)), chapid(Text(chapterId)), levid(Text(stageId)) {}

TRAINSOLDIERS::TRAINSOLDIERS(int soldierId, int count, bool immediate)
    : sid(Text(soldierId)), snum(Text(count)), type(immediate ? "1" : "0") {}

RESEARCH::RESEARCH(int scienceId, int scienceLevel, int researchState)
    : techid(Text(scienceId)), techlev(Text(scienceLevel)), state(Text(researchState)) {}

CPointInfoAction::CPointInfoAction(std::string pointTypeName) : pointType(std::move(pointTypeName)) {}
