// A unit of the battle room, hero or monster: its attributes, skills and buffs, the state
// machine of its states, its step (find a target, walk, wait) and how it takes a hit.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/room/BattleBuff.h"
#include "battle/room/BattleSkill.h"
#include "core/FSM.h"
#include "data/AttribValue.h"
#include "platform/engine/GameObject.h"

class BattleTeam;
class CharacterClientData;

class BattleUnit : public IFSMEntity {
 public:
  enum class State : int32_t {
    Idle = 0,
    Running = 1,
    Attacking = 2,
    BeAttack = 3,
    Dizzy = 4,
    Frozen = 5,
    Die = 6,
    MAX = 7
  };
  enum class Event : int32_t {
    Idle = 0,
    Run = 1,
    Attack = 2,
    BeAttack = 3,
    Dizzy = 4,
    Frozen = 5,
    Die = 6,
    MAX = 7
  };
  static constexpr int kSkillCount = 5;
  static constexpr int kBigSkillPos = 4;

  // Makes the scene object `name` at `position` and registers the transitions.
  BattleUnit(std::shared_ptr<CharacterClientData> p_characterData, const std::string& name,
             glm::vec3 position);
  ~BattleUnit() override;
  BattleUnit(const BattleUnit&) = delete;
  BattleUnit& operator=(const BattleUnit&) = delete;

  int getState() override { return state; }
  void setState(int p_state) override { state = p_state; }
  int64_t getStateTime() override { return stateTime; }
  void setStateTime(int64_t time) override { stateTime = time; }
  virtual void initFSM();
  virtual void initBuff() {}
  virtual int getLevel() const = 0;
  virtual void onUpdate(float dt) = 0;
  virtual bool onWait(std::vector<std::any>& args) = 0;
  virtual bool onMove(std::vector<std::any>& args) = 0;
  // Arguments: the target and the skill used. The big skill gains the used slot's energy.
  virtual bool onAttack(std::vector<std::any>& args);
  // The other team's units that aimed at this one lose their target.
  virtual bool onDie(std::vector<std::any>& args);
  virtual bool onDizzy(std::vector<std::any>& args) = 0;
  virtual bool onFrozen(std::vector<std::any>& args) = 0;
  // Arguments: the attacker and its skill. The dodge roll, the damage, crit and lifesteal, the
  // skill's buffs and the energy for being hit and for a kill.
  virtual bool onBeAttacked(std::vector<std::any>& args);
  // The skills of the unit's slots (its driver calls it once).
  virtual void initSkills() = 0;

  // Keeps the arguments and passes the event to the state machine; false when refused.
  bool onEvent(Event event, std::vector<std::any> args = {});
  State currentState() const { return static_cast<State>(state); }
  bool isDead() const { return state == static_cast<int>(State::Die); }

  void update(float dt);
  // Each buff from the last to the first; expired ones are removed (a freeze or stun ending
  // returns the unit to Idle).
  void updateBuffs(float dt);
  void updateSkills(float dt);

  float getHp() const { return hp; }
  float getMaxHp() const { return maxHp; }
  float getPhysicAttack() const { return physicAttack + buffSum(BattleBuff_PhysicAttack); }
  float getMagicAttack() const { return magicAttack + buffSum(BattleBuff_MagicAttack); }
  float getPhysicCrit() const { return physicCrit + buffSum(BattleBuff_PhysicCrit); }
  float getMagicCrit() const { return magicCrit + buffSum(BattleBuff_MagicCrit); }
  float getSuckHP() const { return suckHP + buffSum(BattleBuff_Lifesteal); }
  float getPhysicDefend() const { return physicDefend; }
  float getMagicDefend() const { return magicDefend; }
  float getPhysicThrough() const { return physicThrough; }
  float getMagicThrough() const { return magicThrough; }
  float getHurtImmune() const { return hurtImmune; }
  float getHitRating() const { return hitRating; }
  float getDodge() const { return dodge; }
  float getHealingAdd() const { return healingAdd; }
  // hp := max(0, hp + amount); a heal may pass maxHp.
  void addHp(float amount);

  // Ignored for an id of 0 or less or an id without a row.
  void addBuff(int id, int skillLv, BattleUnit* src);
  // The same id again restarts the buff's time; a freeze or stun raises Frozen or Dizzy.
  void addBuff(BattleBuff buff);
  void removeBuff(const BattleBuff* buff);
  BattleBuff* getBuffById(int id);
  BattleBuff* getBuffByType(int type);
  std::vector<BattleBuff*> getAllBuffsByType(int type);

  int getSkillIdx(const BattleSkill* skill) const;
  BattleSkill* getSkillByIdx(int index) const {
    return index < 0 || index >= kSkillCount ? nullptr : skills[static_cast<std::size_t>(index)].get();
  }

  // The nearest living unit of the other team in the ground plane (the first of equals).
  BattleUnit* findNearstUnit() const;
  // Living units of the other team (own team with isFriend) around a point: a radius above 0
  // keeps those strictly inside, a negative radius every unit, 0 none.
  std::vector<BattleUnit*> findPostionAroundUnits(glm::vec3 centre, float radius, bool isFriend,
                                                  bool confusion) const;
  // Strictly within the radius and within half the angle (radians) of origin -> aim.
  std::vector<BattleUnit*> findPostionSectorUnits(glm::vec3 origin, glm::vec3 aim, float radius, float angle,
                                                  bool isFriend, bool confusion) const;
  // In front of the origin, nearer than `length` along origin -> aim and than width / 2 across.
  std::vector<BattleUnit*> findPositionRectUnits(glm::vec3 origin, glm::vec3 aim, float length, float width,
                                                 bool isFriend, bool confusion) const;
  engine::Ref<engine::Transform> getBindTransform(int bindPoint) const;

  glm::vec3 getPosition() const { return m_position; }
  // Moves the unit and its scene object.
  void setPosition(glm::vec3 position);
  // The model's attack distance (0 without a model row).
  float getAttackRange() const { return m_attackRange; }
  // The model's walking speed (0 without a model row).
  float getMoveSpeed() const { return m_moveSpeed; }
  BattleTeam* getTeam() const { return team; }
  void setTeam(BattleTeam* p_team) { team = p_team; }
  BattleUnit* getTarget() const { return target; }
  void setTarget(BattleUnit* p_target) { target = p_target; }

  int32_t state = static_cast<int32_t>(State::Idle);
  int64_t stateTime = 0;
  FSM fsm;
  std::vector<std::any> eventParams;
  engine::Ref<engine::Transform> transform;
  glm::vec3 speed{0.0f};
  float duration = 0;  // seconds left before a dead unit leaves its team
  BattleTeam* team = nullptr;
  BattleUnit* target = nullptr;  // units stay alive as long as their room
  std::shared_ptr<CharacterClientData> characterData;
  float hp = 0, maxHp = 0;
  float physicAttack = 0, physicDefend = 0, physicCrit = 0, physicThrough = 0;
  float magicAttack = 0, magicDefend = 0, magicCrit = 0, magicThrough = 0;
  float hurtImmune = 0;
  float suckHP = 0;
  float hitRating = 0, dodge = 0;
  float healingAdd = 0;
  std::array<std::unique_ptr<BattleSkill>, kSkillCount> skills;
  std::vector<BattleBuff> buffs;

 protected:
  // The step heroes and monsters share: the dead wait to leave, runners stop by their target,
  // idle units pick the nearest enemy and run when it is out of reach.
  void stepUnit(float dt);
  // The attributes by AttribValue index from a lookup.
  template <class Get>
  void readAttributes(Get get);
  // A skill row of the character's slot, or null.
  static std::shared_ptr<SkillData> skillRow(int id);

 private:
  float buffSum(int type) const;
  // A freeze raises Frozen, a stun Dizzy, with the applier as argument.
  void raiseControl(int type, BattleUnit* src);
  template <class Keep>
  std::vector<BattleUnit*> searchUnits(bool isFriend, Keep keep) const;

  glm::vec3 m_position{0.0f};
  float m_attackRange = 0;
  float m_moveSpeed = 0;
};

template <class Get>
void BattleUnit::readAttributes(Get get) {
  hp = maxHp = get(AttribValue_HP);
  physicAttack = get(AttribValue_PhysicAttack);
  magicAttack = get(AttribValue_MagicAttack);
  physicDefend = get(AttribValue_PhysicDefend);
  magicDefend = get(AttribValue_MagicDefend);
  physicCrit = get(AttribValue_PhysicCrit);
  magicCrit = get(AttribValue_MagicCrit);
  suckHP = get(AttribValue_Vampire);
  dodge = get(AttribValue_Dodge);
  physicThrough = get(AttribValue_PhysicPThrough);
  magicThrough = get(AttribValue_MagicPThrough);
  hitRating = get(AttribValue_HitRating);
  healingAdd = get(AttribValue_Healing_Add);
  hurtImmune = get(AttribValue_HurtImmune);
}
