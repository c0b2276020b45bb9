// The projectiles of the battle room: a bullet flies from its shooter towards the aimed point by
// one of five flights and, on arrival, hits the units of its skill's damage area.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"

class BattleSkill;
class BattleTeam;
class BattleUnit;

class Bullet {
 public:
  // Makes the flying point "bullet_src" at the shooter's bind point of the skill and the aimed
  // point "bullet_target" at the target (at the origin without one), taking objects the
  // shooter's team put away first. Each kind runs its init.
  Bullet(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  virtual ~Bullet();
  Bullet(const Bullet&) = delete;
  Bullet& operator=(const Bullet&) = delete;

  virtual void init() = 0;
  // One step of the flight; true when the bullet has arrived.
  virtual bool onUpdate(float deltaTime) = 0;
  // Sends BeAttack with the shooter and the skill to every unit of the skill's damage area.
  virtual void attack();
  // A step; an arrived bullet hits, gives its two scene objects to its team to put away (destroys
  // them without a team) and leaves its team. A bullet destroyed in flight destroys them.
  void update(float deltaTime);

  glm::vec3 flyingPoint() const { return m_flying; }
  glm::vec3 aimedPoint() const { return m_aimed; }

  BattleTeam* team = nullptr;  // set by the team that takes the bullet
  BattleUnit* src = nullptr;
  BattleUnit* target = nullptr;
  BattleSkill* skill = nullptr;
  engine::Ref<engine::Transform> srcTransform;
  engine::Ref<engine::Transform> targetTransform;

 protected:
  // Moves the flying point and its scene object.
  void moveTo(glm::vec3 at);
  // Turns the flying point towards the unit direction `dir` by `factor` (1 = all the way); a
  // direction it already faces is skipped.
  void turnAlong(glm::vec3 dir, float factor);

 private:
  void destroyObjects();

  engine::Ref<engine::GameObject> m_srcObject, m_targetObject;  // the objects of the two points
  glm::vec3 m_flying{0.0f};  // where the flying point stands, kept with its scene object
  glm::vec3 m_aimed{0.0f};
  glm::vec3 m_facing{0.0f};  // the direction the flying point was last turned to all the way
};

// Hits at its first step.
class BulletNone : public Bullet {
 public:
  BulletNone(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  void init() override {}
  bool onUpdate(float) override { return true; }
};

// Hits at its first step.
class BulletTimeFollow : public Bullet {
 public:
  BulletTimeFollow(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  void init() override {}
  bool onUpdate(float) override { return true; }
};

// Hits once its flight time (the skill's speed-or-time value) has run out.
class BulletTime : public Bullet {
 public:
  BulletTime(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  void init() override;
  bool onUpdate(float deltaTime) override;

  float flyTime = 0;
};

// Flies straight at the skill's speed towards the aimed point, and hits once it has passed it.
class BulletLine : public Bullet {
 public:
  BulletLine(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  void init() override;
  bool onUpdate(float deltaTime) override;

  glm::vec3 initMoveDir{0.0f};
};

// A ballistic arc to the skill's height under its gravity, landing after 2 x sqrt(2 x height /
// gravity) whatever the distance; an arc without height or gravity lands at its first step.
class BulletParabola : public Bullet {
 public:
  BulletParabola(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill);
  void init() override;
  bool onUpdate(float deltaTime) override;

  float height = 0;
  float gravity = 0;
  glm::vec3 initMoveDir{0.0f};
  glm::vec3 targetPos{0.0f};
  float maxMoveTime = 0;
};
