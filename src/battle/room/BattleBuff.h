// A buff on a unit of the battle room: its row, the skill level it was applied at, who applied
// it, how long it has run, and its ticks of damage or healing once a second.
#pragma once

#include <memory>

class BattleUnit;
class SkillBuffData;

// The buff kinds (a buff row's BuffType) the battle room acts on.
enum BattleBuffType : int {
  BattleBuff_Freeze = 1,
  BattleBuff_Stun = 2,
  BattleBuff_DamageOverTime = 5,
  BattleBuff_Lifesteal = 15,
  BattleBuff_Shield = 16,
  BattleBuff_HealOverTime = 17,
  BattleBuff_PhysicAttack = 18,
  BattleBuff_MagicAttack = 19,
  BattleBuff_PhysicCrit = 20,
  BattleBuff_MagicCrit = 21,
};

class BattleBuff {
 public:
  enum BuffKind : int { NORMAL = 0, SKILL = 1, EQUIP = 2 };

  // Reads the row of `p_id`; without a row the buff is not valid and is never added.
  BattleBuff(int p_id, int p_skillLv, BattleUnit* p_srcUnit, BuffKind p_kind = SKILL);

  bool valid() const { return bufData != nullptr; }
  int getType() const;
  // Time runs on; while it lasts, a heal or damage over time ticks on its carrier once a second.
  void update(float dt);
  // A row time above 0 that the buff has run past; a row time of 0 or less never expires.
  bool isExpired() const;
  // The amount: a shield's stored points; else by the row's formula from the applier's base
  // attribute, its skill level and the row's two values.
  float getValue() const;

  int id = 0;
  int skillLv = 0;
  float totalTime = 0;               // seconds since applied
  float deltaTime = 0;               // seconds towards the next tick
  BattleUnit* srcUnit = nullptr;     // the units of a room outlive every buff of the room
  BattleUnit* targetUnit = nullptr;  // the carrier
  BuffKind kind = SKILL;
  std::shared_ptr<SkillBuffData> bufData;
  float value = 0;  // stored amount: a shield's points
};
