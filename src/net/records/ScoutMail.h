// The records of a scout report. A report arrives as the JSON text of a mail's content; the JSON
// keys are the field names below. A missing key (or null) leaves a field at its constructor
// value: numbers 0, flags false, texts empty, nested records and arrays absent. A value that does
// not fit its field's type makes reading fail with a JsonRecordError (core/JsonRecord.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonRecordFwd.h"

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
JSON_RECORD_DECLARE(DefendHero)
JSON_RECORD_DECLARE(UserGeneral)
JSON_RECORD_DECLARE(Resource)
JSON_RECORD_DECLARE(Wall)
JSON_RECORD_DECLARE(Army)
JSON_RECORD_DECLARE(ArmyGroup)
JSON_RECORD_DECLARE(GarrisonGroup)
JSON_RECORD_DECLARE(Building)
JSON_RECORD_DECLARE(Effect)
JSON_RECORD_DECLARE(ScoutReport)
JSON_RECORD_DECLARE(ScoutRoot)

}  // namespace ScoutMail
