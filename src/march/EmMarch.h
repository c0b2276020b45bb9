// The march vocabulary carried by the march and watchtower records: the states of a march
// (world::MarchInfo::state, world::WatchtowerInfo::state) and its kinds (marchType). The values
// are wire values.
#pragma once

#include <cstdint>
#include <string>

// X(name, value) in value order; the enumeration and its member names are made from it.
#define VARNHOLD_MARCH_STATES(X) \
  X(INIT, 0)                     \
  X(MARCHING, 1)                 \
  X(ARRIVED, 2)                  \
  X(RETURNING, 3)                \
  X(ARRIVED_HOME, 4)             \
  X(GATHERING, 5)                \
  X(ENCAMPING, 6)                \
  X(RALLY_ASSEMBLING, 7)         \
  X(RALLY_ASSEMBLED, 8)

#define VARNHOLD_MARCH_ENUMERATOR(name, value) name = value,

enum class EmMarchState : int32_t { VARNHOLD_MARCH_STATES(VARNHOLD_MARCH_ENUMERATOR) };

enum class EmMarchType : int32_t {
  None = 0,
  Scout = 1,
  Battle = 2,
  Gather_Resource = 3,
  Encampment = 4,
  Attack_Monster = 5,
  Alliance_Reinforce = 6,
  Alliance_Trade = 7,
  Alliance_Rally_Battle = 8,
  Alliance_Rally_Assembly = 9,
  Attack_Npc_City = 10,
  Alliance_Garrison = 11,
  Z_Coming = 12,
  BattleConflic = 99,
};

#undef VARNHOLD_MARCH_ENUMERATOR

// The member name of a state; the number itself for a value outside the enumeration.
std::string EnumName(EmMarchState state);
