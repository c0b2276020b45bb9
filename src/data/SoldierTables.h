// Rows of the army: soldier and trap kinds, and the corps positions of a city-area battle
// formation.
#pragma once

#include <cstdint>
#include <string>

#include "data/ClientDataExt.h"

// The soldier kinds (the type of a soldier row). 5 to 7 are traps, 8 is the city wall.
enum CORP_TYPE {
  CORP_TYPE_INFANTRY = 1,
  CORP_TYPE_CAVALRY = 2,
  CORP_TYPE_BOWMAN = 3,
  CORP_TYPE_CATAPULT = 4,
  CORP_TYPE_ANTI_INFTRY = 5,
  CORP_TYPE_ANTI_CAVALRY = 6,
  CORP_TYPE_ANTI_RANGED = 7,
  CORP_TYPE_RAMPART = 8,
  CORP_TYPE_MAX = 9,
};

// Table "soldier_client", key id.
#define VARNHOLD_SOLDIER_CLIENT_DATA_COLUMNS(X)                           \
  X(int, id)                                                              \
  X(std::string, name) /* text key */                                     \
  X(int, type)         /* a CORP_TYPE */                                  \
  X(std::string, icon)                                                    \
  X(int, attack_star)                                                     \
  X(int, defend_star)                                                     \
  X(int, health_star)                                                     \
  X(int, speed_star)                                                      \
  X(std::string, strong)                                                  \
  X(std::string, weak)                                                    \
  X(std::string, model) /* the figure template in the city-area battle */ \
  X(float, atk_speed)                                                     \
  X(float, legion_speed)                                                  \
  X(float, unit_speed)                                                    \
  X(float, legion_range)                                                  \
  X(float, unit_range)                                                    \
  X(int, bullet_on)                                                       \
  X(int, legion_num)                                                      \
  X(float, attackInterval)                                                \
  X(std::string, effectPrefab)                                            \
  X(std::string, hitEffect)                                               \
  X(float, effectDelay)                                                   \
  X(std::string, corpPrefab)                                              \
  X(float, speedRotio)                                                    \
  X(int, moveType)                                                        \
  X(int, speed)                                                           \
  X(int, load)                                                            \
  X(int, upkeep)                                                          \
  X(int, power)                                                           \
  X(int, food)                                                            \
  X(int, stone)                                                           \
  X(int, wood)                                                            \
  X(int, iron)                                                            \
  X(int, silver)                                                          \
  X(std::int64_t, heal_food)                                              \
  X(std::int64_t, heal_stone)                                             \
  X(std::int64_t, heal_wood)                                              \
  X(std::int64_t, heal_iron)                                              \
  X(std::int64_t, heal_silver)                                            \
  X(int, time_train)                                                      \
  X(std::int64_t, time_heal)                                              \
  X(int, science)                                                         \
  X(int, posPriority)
class SoldierClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SOLDIER_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

class SoldierClientDataExtend {
 public:
  // Whether the kind is a trap (5, 6 or 7).
  static bool IsTrap(const SoldierClientData& row);
  // The text key of the kind: "SBtype_" and type - 1 in at least three digits (kind 1 gives
  // "SBtype_000"), traps included.
  static std::string SoldierType(const SoldierClientData& row);
};

// Table "formation_client", key id.
#define VARNHOLD_FORMATION_CLIENT_COLUMNS(X) \
  X(int, id)                                 \
  X(std::string, position_info) /* ','-separated pairs of integers joined by '|', read in order */
class FormationClient : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_FORMATION_CLIENT_COLUMNS)

  RowKey Key() const override { return id; }
};
