// A hero's attributes computed from its record and the hero, rank, quality and trophy tables:
// the three base attributes and the combat attributes, in single precision. No state.
#pragma once

#include "data/AttribValue.h"

namespace common {
struct ClientUserHero;
}

// The base attributes, also the index into a trophy's attr_1 values.
enum AttribType { AttribType_Str = 0, AttribType_Dex = 1, AttribType_Int = 2, AttribType_Max = 3 };

class CCharacterPropMgr {
 public:
  CCharacterPropMgr() = delete;

  // One combat attribute of the hero, never below 0; withSkillAdd multiplies hit points and the
  // two attacks by the hero's passive skill bonus. A type outside 0 ... 20 throws
  // engine::IndexOutOfRangeException naming "attrType".
  static float GetAttributeSelf(common::ClientUserHero& hero, AttribValue attrType, bool withSkillAdd);
  // Strength, dexterity or intelligence: init + (rank grow + quality grow) x level + trophies.
  static float GetBaseProp(common::ClientUserHero& hero, AttribType attrType);
  // Rank row grow + quality row grow of a base attribute; 0 for another type.
  static float GetBasePropGrow(common::ClientUserHero& hero, AttribType attrType);
  // The worn trophies' attr_1 values of a base attribute, slot 1 to 6 (summed once per record).
  static float GetEquipBaseProp(common::ClientUserHero& hero, AttribType attrType);
  // The worn trophies' attr_2 values of a combat attribute, slot 1 to 6 (summed once per record).
  static float GetEquipAttribute(common::ClientUserHero& hero, AttribValue attrType);
  // One trophy's value; 0 for a negative id, no row or an empty text; a part missing or not a
  // number gives 0 and one error line.
  static float ComputeEquipBaseProp(int id, AttribType attrType);
  static float ComputeEquipAttribute(int id, AttribValue attrType);
};
