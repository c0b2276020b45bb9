// The enumerations of a hero-battle unit; other parts of the battle and the table data use their
// numbers.
#pragma once

#include "data/AttribValue.h"

enum CAIState : int {
  CAIState_Idle = 0,
  CAIState_Run = 1,
  CAIState_Run_Fast = 2,
  CAIState_CommonAttack = 3,
  CAIState_CommonAttack1 = 4,
  CAIState_CommonAttack2 = 5,
  CAIState_CommonAttack3 = 6,
  CAIState_SpecialAttack = 7,
  CAIState_Die = 8,
  CAIState_Idle_Wait = 9,
  CAIState_SwimAndFrozen = 10,
  CAIState_Sprint = 11,
  CAIState_HitBack = 12,
  CAIState_WaitSpecialAttack = 13,
  CAIState_WaitSpecialAttackLoop = 14,
  CAIState_BeAttacked = 15,
  CAIState_GameWin = 16,
  CAIState_MAX = 17,
};

enum CAIType : int { CAIType_Hero = 0, CAIType_Monster = 1 };

// Whom a skill aims at (a skill row's SkillArmType).
enum CATTACKARM_TYPE : int {
  CATTACKARM_TYPE_Enemy = 0,
  CATTACKARM_TYPE_Friend = 1,
  CATTACKARM_TYPE_Self = 2
};

// A hero's profession.
enum CPlayerZHIYE : int { CPlayerZHIYE_STRENGTH = 0, CPlayerZHIYE_MINJIE = 1, CPlayerZHIYE_ZHILI = 2 };

// A skill row's SkillType: when a skill fires by itself.
enum SKILL_CAUSE_CONDITION : int {
  SKILL_CAUSE_CONDITION_Common = 0,
  SKILL_CAUSE_CONDITION_SelfDie = 1,
  SKILL_CAUSE_CONDITION_AnyoneDie = 2,
  SKILL_CAUSE_CONDITION_EnemyDie = 3,
  SKILL_CAUSE_CONDITION_FriendDie = 4,
  SKILL_CAUSE_CONDITION_AddSelfProp = 5,
  SKILL_CAUSE_CONDITION_EnterRoomForTar = 6,
};

enum BIND_POINT_TYPE : int {
  BIND_POINT_TYPE_Head = 0,
  BIND_POINT_TYPE_Weapon = 1,
  BIND_POINT_TYPE_Body = 2,
  BIND_POINT_TYPE_Foot = 3,
  BIND_POINT_TYPE_Max = 4,
};

enum AttribType : int { AttribType_Str = 0, AttribType_Dex = 1, AttribType_Int = 2, AttribType_Max = 3 };

// A buff row's FormulaType.
enum class EmSkillBuffFormulaType : int { AddNum = 1, MultiProp = 2, MultiLev = 3 };

// Slot indices of a unit's energy: 0 to 3 the common attacks, 4 the special skill; the energy
// gains of a character are indexed 0 to 4 by slot, 5 for a hit taken and 6 for a kill.
enum SkillDataCache : int {
  SkillDataCache_AUTO = 4,
  SkillDataCache_SKILL_INDEX = 4,
  SkillDataCache_AUTO_Max = 5,
  SkillDataCache_BEATTACKED = 5,
  SkillDataCache_KILLENEMY = 6,
};
