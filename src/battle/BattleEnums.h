// Kinds the battle engine shares with its hub: the kind of every hit and floating number, and the
// two camps of a city-area battle.
#pragma once

#include <cstdint>

// The kind of a hit on a unit, and of the fight number it shows.
enum SKILL_HURT_TYPE : int32_t {
  SKILL_HURT_TYPE_Mofa = 0,  // magic damage
  SKILL_HURT_TYPE_Wuli = 1,  // physical damage
  SKILL_HURT_TYPE_Crit = 2,  // a damage that has critted
  SKILL_HURT_TYPE_ADDHP = 3,
  SKILL_HURT_TYPE_TRUE = 4,
  SKILL_HURT_TYPE_XIXUE = 5,
  SKILL_HURT_TYPE_FuHuo = 6,
  SKILL_HURT_TYPE_JingHua = 7,
  SKILL_HURT_TYPE_AddNuQi = 8,
  SKILL_HURT_TYPE_SKILL = 9,
  SKILL_HURT_TYPE_SHANBI = 10,  // a dodge
};

// The sides of a city-area battle: the attacker is camp 0, the defender camp 1.
enum CORP_ATTACETYPE : int32_t {
  CORP_ATTACETYPE_ATTACK = 0,
  CORP_ATTACETYPE_DEFEND = 1,
  CORP_ATTACETYPE_MAX = 2,
};
