// A skill a unit of the battle room carries: its row, level and slot, and the energy it gathers
// towards its next use.
#pragma once

#include <memory>

class SkillData;

class BattleSkill {
 public:
  BattleSkill(std::shared_ptr<SkillData> p_skillData, int p_level, int p_pos);
  virtual ~BattleSkill() = default;
  BattleSkill(const BattleSkill&) = delete;
  BattleSkill& operator=(const BattleSkill&) = delete;

  // Gathers time; after each full second the energy grows by the row's gain (one gain per call).
  virtual void update(float dt) final {
    deltaTime += dt;
    if (deltaTime >= 1) {
      deltaTime -= 1;
      engery += m_engeryAddSpeed;
    }
  }
  // The share of the attack the skill deals: the row's rate grown by the level, 1 = 100 %.
  float getDamageRate() const { return m_damageRate; }
  float addEngery(float amount) { return engery += amount; }
  // The row's energy of a full skill.
  float getEngeryMax() const { return m_engeryMax; }
  const SkillData& data() const { return *skillData; }

  std::shared_ptr<SkillData> skillData;  // never null
  int level = 0;
  float deltaTime = 0;  // seconds towards the next energy gain
  int pos = 0;          // slot 0 to 4
  float engery = 0;

 protected:
  float m_damageRate = 0;
  float m_engeryMax = 0;  // the row's values, read once: a room steps every skill each frame
  float m_engeryAddSpeed = 0;
};

// The skill of slot 4, the unit's big skill: it starts empty.
class BattleBigSkill : public BattleSkill {
 public:
  BattleBigSkill(std::shared_ptr<SkillData> p_skillData, int p_level);
  // A step of the big skill's own: it does nothing (the timer of every skill is update(dt)).
  void update() {}
  using BattleSkill::update;
};
