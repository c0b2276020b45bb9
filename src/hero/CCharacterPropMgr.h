// A hero's attributes computed from its record and the hero, rank, quality and trophy tables.
// The formulas join it with the heroes subsystem.
#pragma once

#include "data/AttribValue.h"

namespace common {
class UserHero;
}

class CCharacterPropMgr {
 public:
  CCharacterPropMgr() = delete;

  // One combat attribute of the hero, never below 0; withSkillAdd applies the hero's passive
  // skill bonus. Until the formulas are there every attribute is 0.
  static float GetAttributeSelf(const common::UserHero& hero, AttribValue attrType, bool withSkillAdd) {
    (void)hero;
    (void)attrType;
    (void)withSkillAdd;
    return 0.0f;
  }
};
