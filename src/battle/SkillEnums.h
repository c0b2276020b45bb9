// The numbers of a skill row that the battle reads as kinds: buff kinds, the unit's reaction to a
// shot or hit, the flight of a skill object, its damage area and whom its area search takes.
#pragma once

// A buff row's BuffType: what the buff does to its unit each frame.
enum SKILL_BUFFER_TYPE : int {
  SKILL_BUFFER_NONE = 0,
  SKILL_BUFFER_FROZEN = 1,
  SKILL_BUFFER_SWIM = 2,      // stunned
  SKILL_BUFFER_ChaoFeng = 3,  // taunted
  SKILL_BUFFER_AddHurt = 4,
  SKILL_BUFFER_ContinueHURT = 5,
  SKILL_BUFFER_STOPSKILL = 6,
  SKILL_BUFFER_HUNLUAN = 7,  // confused
  SKILL_BUFFER_AddHPUP = 8,
  SKILL_BUFFER_AddATTACK = 9,
  SKILL_BUFFER_ADDCRIT = 10,
  SKILL_BUFFER_CANTDIE = 11,
  SKILL_BUFFER_FANTAN = 12,  // reflection
  SKILL_BUFFER_UNControl = 13,
  SKILL_BUFFER_AddFangYu = 14,  // defence
  SKILL_BUFFER_XiXue = 15,
  SKILL_BUFFER_Hudun = 16,    // shield
  SKILL_BUFFER_ZhiLiao = 17,  // healing over time
};

// A skill row's MoveEffect.
enum SKILL_MOVE_EFFECT : int {
  SKILL_MOVE_EFFECT_NONE = 0,
  SKILL_MOVE_EFFECT_SPRIT = 1,    // the caster sprints towards its target as it shoots
  SKILL_MOVE_EFFECT_HITBACK = 2,  // a hit unit is knocked back
};

// A skill row's BulletPath: how its skill object travels.
enum TraceMove : int {
  Trace_None = 0,        // no flight: the hit lands after a delay
  Trace_Line = 1,        // straight flight at a speed
  Trace_Parabola = 2,    // ballistic arc to a height
  Trace_Time = 3,        // a standing area that hits at intervals for a time
  Trace_TimeFollow = 4,  // like Trace_Time, glued to its caster
  Trace_Wait = 5,        // no behaviour
};

// A skill row's DamageRangeType.
enum AttackRange : int {
  AttackRange_Single = 0,
  AttackRange_Around = 1,
  AttackRange_Sector = 2,
  AttackRange_Rect = 3,
  AttackRange_All = 4,
};

// A skill row's SkillArmType as the skill object's area search reads it: 1 searches the caster's
// own camp.
enum AttackArmType : int { AttackFriend = 0, AttackEnemy = 1, AttackAll = 2 };
