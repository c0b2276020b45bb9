// The order chosen in a send window: what the troops are asked to do. Values 0 to 10 are sent as
// a march request's marchType; COMPAINBATTLE (the hero campaign's send window) never is.
#pragma once

#include <cstdint>

enum class EmCropsType : int32_t {
  GATHER = 0,
  ENCAMP = 1,
  BATTLE = 2,
  SCOUT = 3,
  RALLY = 4,
  RALLY_JOIN = 5,
  RESOURCE_SEND = 6,
  REINFORCE = 7,
  ATTACK_MONSTER = 8,
  ATTACK_NPC_CITY = 9,
  GARRISON = 10,
  COMPAINBATTLE = 99,
};
