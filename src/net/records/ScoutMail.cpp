/*
 * Names the fields that take part in the JSON mapping of each scout report record, from the leaf
 * records up to the root that wraps the report.
 */
#include "net/records/ScoutMail.h"

#include "core/JsonRecord.h"

namespace ScoutMail {

// Each list uses the member names of its struct, so renaming a member means changing its list too.
JSON_RECORD_DEFINE(DefendHero, id, level, medal)
JSON_RECORD_DEFINE(UserGeneral, general, state)
JSON_RECORD_DEFINE(Resource, food, stone, wood, ore, silver, isApprox)
JSON_RECORD_DEFINE(Wall, isApprox, health, maxHealth)
JSON_RECORD_DEFINE(Army, id, type, count)
JSON_RECORD_DEFINE(ArmyGroup, type, isApprox, armies, totalCount, owners, hasGeneral)
JSON_RECORD_DEFINE(GarrisonGroup, heroes, armyGroup, name)
JSON_RECORD_DEFINE(Building, id, level)
JSON_RECORD_DEFINE(Effect, id, endTime, val)
JSON_RECORD_DEFINE(ScoutReport, type, k, x, y, name, general, resource, wall, defendHeroes, garrisonGroup,
                   armyGroup, buildings, effects, error)
JSON_RECORD_DEFINE(ScoutRoot, ScoutReport)

}  // namespace ScoutMail
