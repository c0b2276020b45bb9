// The records of a scout report. A report arrives as the JSON text of a mail's content; the JSON
// keys are the field names below. A missing key (or null) leaves a field at its constructor
// value: numbers 0, flags false, texts empty, nested records and arrays absent. A value that does
// not fit its field's type makes reading fail with a nlohmann::json exception.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ScoutMail {

struct DefendHero {
  int32_t id = 0;
  int32_t level = 0;
  int32_t medal = 0;
};

struct UserGeneral {
  std::optional<DefendHero> general;
  int32_t state = 0;
};

// Also used elsewhere as a plain holder of resource amounts.
struct Resource {
  int64_t food = 0;
  int64_t stone = 0;
  int64_t wood = 0;
  int64_t ore = 0;
  int64_t silver = 0;
  bool isApprox = false;
};

struct Wall {
  bool isApprox = false;
  int32_t health = 0;
  int32_t maxHealth = 0;
};

struct Army {
  int32_t id = 0;
  int32_t type = 0;
  int64_t count = 0;
};

struct ArmyGroup {
  int32_t type = 0;
  bool isApprox = false;
  std::optional<std::vector<Army>> armies;
  int64_t totalCount = 0;
  std::optional<std::vector<std::string>> owners;
  bool hasGeneral = false;
};

struct GarrisonGroup {
  std::optional<std::vector<DefendHero>> heroes;
  std::optional<ArmyGroup> armyGroup;
  std::string name;
};

struct Building {
  int32_t id = 0;
  int32_t level = 0;
};

struct Effect {
  int32_t id = 0;
  int32_t endTime = 0;
  int32_t val = 0;
};

struct ScoutReport {
  int32_t type = 0;
  int32_t k = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::string name;
  std::optional<UserGeneral> general;
  std::optional<Resource> resource;
  std::optional<Wall> wall;
  std::optional<std::vector<DefendHero>> defendHeroes;
  std::optional<GarrisonGroup> garrisonGroup;
  std::optional<std::vector<ArmyGroup>> armyGroup;
  std::optional<std::vector<Building>> buildings;
  std::optional<std::vector<Effect>> effects;
  std::string error;
};

struct ScoutRoot {
  std::optional<ScoutMail::ScoutReport> ScoutReport;
};

// JSON mapping, one pair per record (absent members are not written).
void from_json(const nlohmann::json& j, DefendHero& v);
void to_json(nlohmann::json& j, const DefendHero& v);
void from_json(const nlohmann::json& j, UserGeneral& v);
void to_json(nlohmann::json& j, const UserGeneral& v);
void from_json(const nlohmann::json& j, Resource& v);
void to_json(nlohmann::json& j, const Resource& v);
void from_json(const nlohmann::json& j, Wall& v);
void to_json(nlohmann::json& j, const Wall& v);
void from_json(const nlohmann::json& j, Army& v);
void to_json(nlohmann::json& j, const Army& v);
void from_json(const nlohmann::json& j, ArmyGroup& v);
void to_json(nlohmann::json& j, const ArmyGroup& v);
void from_json(const nlohmann::json& j, GarrisonGroup& v);
void to_json(nlohmann::json& j, const GarrisonGroup& v);
void from_json(const nlohmann::json& j, Building& v);
void to_json(nlohmann::json& j, const Building& v);
void from_json(const nlohmann::json& j, Effect& v);
void to_json(nlohmann::json& j, const Effect& v);
void from_json(const nlohmann::json& j, ScoutReport& v);
void to_json(nlohmann::json& j, const ScoutReport& v);
void from_json(const nlohmann::json& j, ScoutRoot& v);
void to_json(nlohmann::json& j, const ScoutRoot& v);

}  // namespace ScoutMail
