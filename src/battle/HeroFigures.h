// A campaign hero's own figures as the hero store computes them (attributes, rank, quality,
// trophies and skill bonuses), and its unlocked aura skill, for the battle unit that plays it.
#pragma once

#include <memory>

#include "net/proto/common.pb.h"

class SkillData;

struct HeroFigures {
  float hp = 0;
  float physicAttack = 0, physicDefend = 0, physicCrit = 0;
  float magicAttack = 0, magicDefend = 0, magicCrit = 0;
  float vampire = 0, hitRating = 0, dodge = 0;
  int attributeType =
      0;  // the hero row's attribute type (1 strength, 2 dexterity, 3 intelligence); 0 without a row
  // The first unlocked skill that aims at friends over all units (the aura), or null.
  std::shared_ptr<SkillData> aura;

  static HeroFigures Of(const common::UserHero& hero);
  // An aura skill: aims at friends (arm type 1) over every unit (range type 4).
  static bool IsAura(const SkillData& skill);
};
