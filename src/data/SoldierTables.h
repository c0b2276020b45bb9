// Rows of the army: soldier and trap kinds, and the corps positions of a city-area battle
// formation.
#pragma once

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
class SoldierClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;  // text key
  int type = 0;      // a CORP_TYPE
  std::string icon;
  int attack_star = 0;
  int defend_star = 0;
  int health_star = 0;
  int speed_star = 0;
  std::string strong;
  std::string weak;
  std::string model;  // the figure template in the city-area battle
  float atk_speed = 0;
  float legion_speed = 0;
  float unit_speed = 0;
  float legion_range = 0;
  float unit_range = 0;
  int bullet_on = 0;
  int legion_num = 0;
  float attackInterval = 0;
  std::string effectPrefab;
  std::string hitEffect;
  float effectDelay = 0;
  std::string corpPrefab;
  float speedRotio = 0;
  int moveType = 0;
  int speed = 0;
  int load = 0;
  int upkeep = 0;
  int power = 0;
  int food = 0;
  int stone = 0;
  int wood = 0;
  int iron = 0;
  int silver = 0;
  int heal_food = 0;
  int heal_stone = 0;
  int heal_wood = 0;
  int heal_iron = 0;
  int heal_silver = 0;
  int time_train = 0;
  int time_heal = 0;
  int science = 0;
  int posPriority = 0;

  void Init(const pugi::xml_node& node) override;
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
class FormationClient : public ClientDataExt {
 public:
  int id = 0;
  std::string position_info;  // ','-separated pairs of integers joined by '|', read in order

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
