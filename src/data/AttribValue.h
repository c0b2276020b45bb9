// The character attribute numbers: indexes of the attribute lists of hero, monster and rank
// rows, and the attributes of a battle unit.
#pragma once

#include <string>

enum AttribValue {
  AttribValue_HP = 0,
  AttribValue_PhysicAttack = 1,
  AttribValue_MagicAttack = 2,
  AttribValue_PhysicDefend = 3,
  AttribValue_MagicDefend = 4,
  AttribValue_PhysicCrit = 5,
  AttribValue_MagicCrit = 6,
  AttribValue_HPRecover = 7,
  AttribValue_AngerRecover = 8,
  AttribValue_Vampire = 9,
  AttribValue_Dodge = 10,
  AttribValue_PhysicPThrough = 11,
  AttribValue_MagicPThrough = 12,
  AttribValue_HitRating = 13,
  AttribValue_Healing_Add = 14,
  AttribValue_HpRecoverBySec = 15,
  AttribValue_HurtImmune = 16,
  AttribValue_Str = 17,
  AttribValue_Dex = 18,
  AttribValue_Int = 19,
  AttribValue_MAX = 20,  // the count
};

// The enumerator's name as the logs write it ("AttribValue_HP"); the number for a value outside
// the enumeration.
inline std::string AttribValueName(int value) {
  static constexpr const char* kNames[] = {
      "AttribValue_HP",
      "AttribValue_PhysicAttack",
      "AttribValue_MagicAttack",
      "AttribValue_PhysicDefend",
      "AttribValue_MagicDefend",
      "AttribValue_PhysicCrit",
      "AttribValue_MagicCrit",
      "AttribValue_HPRecover",
      "AttribValue_AngerRecover",
      "AttribValue_Vampire",
      "AttribValue_Dodge",
      "AttribValue_PhysicPThrough",
      "AttribValue_MagicPThrough",
      "AttribValue_HitRating",
      "AttribValue_Healing_Add",
      "AttribValue_HpRecoverBySec",
      "AttribValue_HurtImmune",
      "AttribValue_Str",
      "AttribValue_Dex",
      "AttribValue_Int",
      "AttribValue_MAX",
  };
  if (value < 0 || value > AttribValue_MAX) return std::to_string(value);
  return kNames[value];
}
