#include "net/records/ScoutMail.h"

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace ScoutMail {
namespace {

using nlohmann::json;

// [SECTION] strict value readers: a value of another JSON type, or beyond the field's range, fails.

template <typename Int>
Int ReadInteger(const json& value) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<uint64_t>();
    if (n <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<int64_t>();
    if (n >= std::numeric_limits<Int>::min() && n <= std::numeric_limits<Int>::max())
      return static_cast<Int>(n);
  } else {
    value.get_ref<const json::number_integer_t&>();  // throws the reader's type error
  }
  throw json::out_of_range::create(406, "value " + value.dump() + " does not fit the field", &value);
}

void ReadValue(const json& value, int32_t& out) {
  out = ReadInteger<int32_t>(value);
}
void ReadValue(const json& value, int64_t& out) {
  out = ReadInteger<int64_t>(value);
}
void ReadValue(const json& value, bool& out) {
  out = value.get_ref<const json::boolean_t&>();
}
void ReadValue(const json& value, std::string& out) {
  out = value.get_ref<const json::string_t&>();
}

template <typename T>
void ReadValue(const json& value, std::optional<T>& out);
template <typename T>
void ReadValue(const json& value, std::vector<T>& out);

template <typename Record>
void ReadValue(const json& value, Record& out) {
  value.get_ref<const json::object_t&>();  // a record is a JSON object
  from_json(value, out);
}

template <typename T>
void ReadValue(const json& value, std::optional<T>& out) {
  out.emplace();
  ReadValue(value, *out);
}

template <typename T>
void ReadValue(const json& value, std::vector<T>& out) {
  out.clear();
  for (const json& element : value.get_ref<const json::array_t&>()) {
    ReadValue(element, out.emplace_back());
  }
}

// Reads the member `key` into `out`; a missing key or a null leaves `out` as it is.
struct Reader {
  const json& j;
  template <typename T>
  void operator()(const char* key, T& out) const {
    const auto it = j.find(key);
    if (it != j.end() && !it->is_null()) ReadValue(*it, out);
  }
};

// Writes `value`; an absent optional is left out.
struct Writer {
  json& j;
  template <typename T>
  void operator()(const char* key, const T& value) const {
    j[key] = value;
  }
  template <typename T>
  void operator()(const char* key, const std::optional<T>& value) const {
    if (value) j[key] = *value;
  }
};

// [SECTION] records: each record's fields once, for reading and for writing

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, DefendHero>
void Fields(Self& v, Visit&& visit) {
  visit("id", v.id);
  visit("level", v.level);
  visit("medal", v.medal);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, UserGeneral>
void Fields(Self& v, Visit&& visit) {
  visit("general", v.general);
  visit("state", v.state);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, Resource>
void Fields(Self& v, Visit&& visit) {
  visit("food", v.food);
  visit("stone", v.stone);
  visit("wood", v.wood);
  visit("ore", v.ore);
  visit("silver", v.silver);
  visit("isApprox", v.isApprox);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, Wall>
void Fields(Self& v, Visit&& visit) {
  visit("isApprox", v.isApprox);
  visit("health", v.health);
  visit("maxHealth", v.maxHealth);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, Army>
void Fields(Self& v, Visit&& visit) {
  visit("id", v.id);
  visit("type", v.type);
  visit("count", v.count);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, ArmyGroup>
void Fields(Self& v, Visit&& visit) {
  visit("type", v.type);
  visit("isApprox", v.isApprox);
  visit("armies", v.armies);
  visit("totalCount", v.totalCount);
  visit("owners", v.owners);
  visit("hasGeneral", v.hasGeneral);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, GarrisonGroup>
void Fields(Self& v, Visit&& visit) {
  visit("heroes", v.heroes);
  visit("armyGroup", v.armyGroup);
  visit("name", v.name);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, Building>
void Fields(Self& v, Visit&& visit) {
  visit("id", v.id);
  visit("level", v.level);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, Effect>
void Fields(Self& v, Visit&& visit) {
  visit("id", v.id);
  visit("endTime", v.endTime);
  visit("val", v.val);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, ScoutReport>
void Fields(Self& v, Visit&& visit) {
  visit("type", v.type);
  visit("k", v.k);
  visit("x", v.x);
  visit("y", v.y);
  visit("name", v.name);
  visit("general", v.general);
  visit("resource", v.resource);
  visit("wall", v.wall);
  visit("defendHeroes", v.defendHeroes);
  visit("garrisonGroup", v.garrisonGroup);
  visit("armyGroup", v.armyGroup);
  visit("buildings", v.buildings);
  visit("effects", v.effects);
  visit("error", v.error);
}

template <typename Self, typename Visit>
requires std::same_as<std::remove_const_t<Self>, ScoutRoot>
void Fields(Self& v, Visit&& visit) {
  visit("ScoutReport", v.ScoutReport);
}

}  // namespace

// The JSON mapping of a record, from its field list.
#define SCOUT_MAIL_JSON(Record)              \
  void from_json(const json& j, Record& v) { \
    Fields(v, Reader{j});                    \
  }                                          \
  void to_json(json& j, const Record& v) {   \
    j = json::object();                      \
    Fields(v, Writer{j});                    \
  }

SCOUT_MAIL_JSON(DefendHero)
SCOUT_MAIL_JSON(UserGeneral)
SCOUT_MAIL_JSON(Resource)
SCOUT_MAIL_JSON(Wall)
SCOUT_MAIL_JSON(Army)
SCOUT_MAIL_JSON(ArmyGroup)
SCOUT_MAIL_JSON(GarrisonGroup)
SCOUT_MAIL_JSON(Building)
SCOUT_MAIL_JSON(Effect)
SCOUT_MAIL_JSON(ScoutReport)
SCOUT_MAIL_JSON(ScoutRoot)

#undef SCOUT_MAIL_JSON

}  // namespace ScoutMail
