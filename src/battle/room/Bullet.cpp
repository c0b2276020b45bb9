/*
 * Carries a shot from its shooter to a point fixed when the bullet is made, then delivers the hit.
 * The base constructor places both points, and the derived constructor then runs its own init,
 * which reads them. Each update asks onUpdate for one step; once that reports arrival, attack
 * sends the events and the scene objects are handed back or destroyed. Positions are computed from
 * the stored points, which the scene objects mirror.
 */
#include "battle/room/Bullet.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/SkillEnums.h"
#include "battle/room/BattleTeam.h"
#include "battle/room/BattleUnit.h"
#include "data/SkillTables.h"
#include "platform/engine/VectorMath.h"

namespace {

// A scene object of the kind at a point, put away by the shooter's team if it has one; `object`
// keeps it to be put away or destroyed.
engine::Ref<engine::Transform> MakePoint(BattleTeam* team, BulletPoints::Kind kind, glm::vec3 at,
                                         engine::Ref<engine::GameObject>& object) {
  object = team ? team->bulletPoints().Take(kind, at) : BulletPoints::Make(kind, at);
  return engine::Ref<engine::Transform>(&object->transform());
}

// Cosine of about 0.081 degrees.
constexpr float kSameDirection = 0.999999f;

// Drops the height, so a straight flight keeps the height it started at.
glm::vec3 Flat(glm::vec3 v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

Bullet::Bullet(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : src(p_src), target(p_target), skill(p_skill) {
  glm::vec3 from(0.0f);
  if (src && skill) {
    if (const auto bind = src->getBindTransform(skill->data().BindPosition)) from = bind->position();
  }
  m_flying = from;
  // Copied once: a target that walks on does not bend the flight, yet a single-target skill still
  // hits it, since attack uses the pointer.
  m_aimed = target ? target->getPosition() : glm::vec3(0.0f);
  BattleTeam* shooters = src ? src->getTeam() : nullptr;
  srcTransform = MakePoint(shooters, BulletPoints::kFlying, m_flying, m_srcObject);
  targetTransform = MakePoint(shooters, BulletPoints::kAimed, m_aimed, m_targetObject);
}

Bullet::~Bullet() {
  destroyObjects();
}

void Bullet::moveTo(glm::vec3 at) {
  // Stored first, so the flight goes on and can arrive even when the scene object is gone.
  m_flying = at;
  if (engine::Transform* t = srcTransform.Get()) t->SetPosition(at);
}

void Bullet::turnAlong(glm::vec3 dir, float factor) {
  // Unit directions this close differ by less than a tenth of a degree.
  if (dir == glm::vec3(0.0f) || glm::dot(dir, m_facing) > kSameDirection) return;
  engine::Transform* t = srcTransform.Get();
  if (!t) return;
  const glm::quat look = engine::LookRotation(dir);
  if (factor >= 1) {
    t->SetRotation(look);
    m_facing = engine::Normalized(dir);
  } else {
    t->SetRotation(glm::slerp(t->rotation(), look, std::max(factor, 0.0f)));
    // After a partial turn the facing is unknown; zero gives a dot product of 0, so the next call
    // is not skipped.
    m_facing = glm::vec3(0.0f);
  }
}

void Bullet::update(float deltaTime) {
  if (!onUpdate(deltaTime)) return;
  // The hit comes before the clean-up, and leaving the team comes last, after the final use of the
  // members.
  attack();
  if (team) {
    // The team puts the two points away for its next bullets.
    team->bulletPoints().Put(BulletPoints::kFlying, std::move(m_srcObject));
    team->bulletPoints().Put(BulletPoints::kAimed, std::move(m_targetObject));
  }
  destroyObjects();
  if (team) team->removeBullet(this);
}

void Bullet::destroyObjects() {
  for (auto* object : {&m_srcObject, &m_targetObject}) {
    if (*object) engine::Object::Destroy(*object);
    // Cleared so that the destructor, running this again after an arrival, finds nothing to
    // destroy.
    object->Reset();
  }
  srcTransform.Reset();
  targetTransform.Reset();
}

void Bullet::attack() {
  if (!src || !skill) return;
  const SkillData& row = skill->data();
  const bool isFriend = row.SkillArmType == AttackEnemy;
  const bool confusion = src->currentState() == BattleUnit::State::Dizzy;
  // Areas are measured from where the shooter stands on arrival, not from the flying point; the
  // aimed point only gives sector and rectangle their direction.
  const glm::vec3 origin = src->getPosition();
  if (row.DamageRangeType == AttackRange_Single) {
    if (target) target->onEvent(BattleUnit::Event::BeAttack, {src, skill});
    return;
  }
  std::vector<BattleUnit*> hit;
  switch (row.DamageRangeType) {
    case AttackRange_Around:
      hit = src->findPostionAroundUnits(origin, row.DamageRange1, isFriend, confusion);
      break;
    case AttackRange_Sector:
      hit = src->findPostionSectorUnits(origin, aimedPoint(), row.DamageRange1, row.DamageRange2, isFriend,
                                        confusion);
      break;
    case AttackRange_Rect:
      hit = src->findPositionRectUnits(origin, aimedPoint(), row.DamageRange1, row.DamageRange2, isFriend,
                                       confusion);
      break;
    default: break;
  }
  for (BattleUnit* unit : hit) unit->onEvent(BattleUnit::Event::BeAttack, {src, skill});
}

BulletNone::BulletNone(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : Bullet(p_src, p_target, p_skill) {
  // Called here and not in Bullet's constructor, where a virtual call would not reach the derived
  // override.
  init();
}

BulletTimeFollow::BulletTimeFollow(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : Bullet(p_src, p_target, p_skill) {
  init();
}

BulletTime::BulletTime(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : Bullet(p_src, p_target, p_skill) {
  init();
}

void BulletTime::init() {
  flyTime = skill ? skill->data().BulletSpeedOrTimeAndHeight : 0;
}

bool BulletTime::onUpdate(float deltaTime) {
  flyTime -= deltaTime;
  // Strictly below zero: a time of 0.5 with steps of 0.25 leaves 0.25, 0, then -0.25, so the third
  // step hits.
  return flyTime < 0;
}

BulletLine::BulletLine(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : Bullet(p_src, p_target, p_skill) {
  init();
}

void BulletLine::init() {
  initMoveDir = engine::Normalized(Flat(aimedPoint() - flyingPoint()));
  turnAlong(initMoveDir, 1);
}

bool BulletLine::onUpdate(float deltaTime) {
  // The direction is taken before the move, so passing the point shows one step later: 2.5 away at
  // 1 per step, the third step reaches 3 and the fourth sees the direction reversed and hits.
  const glm::vec3 dir = engine::Normalized(Flat(aimedPoint() - flyingPoint()));
  const float speed = skill ? skill->data().BulletSpeedOrTimeAndHeight : 0;
  moveTo(flyingPoint() + dir * speed * deltaTime);
  turnAlong(dir, deltaTime * 20);
  // Passed the aimed point, or standing on it.
  return glm::dot(dir, initMoveDir) < 0 || initMoveDir == glm::vec3(0.0f) || dir == glm::vec3(0.0f);
}

BulletParabola::BulletParabola(BattleUnit* p_src, BattleUnit* p_target, BattleSkill* p_skill)
    : Bullet(p_src, p_target, p_skill) {
  init();
}

void BulletParabola::init() {
  height = skill ? skill->data().BulletSpeedOrTimeAndHeight : 0;
  gravity = skill ? skill->data().BulletGravity : 0;
  targetPos = aimedPoint();
  // Written as negations so that NaN also lands here; the divisions by height and k below need
  // both values positive.
  if (!(height > 0) || !(gravity > 0)) {
    // No arc to fly: it lands at its first step.
    initMoveDir = glm::vec3(0.0f);
    maxMoveTime = 0;
    return;
  }
  const glm::vec3 d = targetPos - flyingPoint();
  // 1 / k is the time to fall from the height, so the flight lasts 2 / k and the speed is distance
  // / (2 / k). With gravity 10, height 5 and distance 8: k = 1, time 2, speed 4, upward speed 10.
  const float k = std::sqrt(0.5f * gravity / height);
  initMoveDir = engine::Normalized(d) * (glm::length(d) * k * 0.5f);
  maxMoveTime = 2 / k;
  // Set last, replacing the vertical part of the scaled direction.
  initMoveDir.y = std::sqrt(2 * gravity * height);
}

bool BulletParabola::onUpdate(float deltaTime) {
  initMoveDir.y -= gravity * deltaTime;
  maxMoveTime -= deltaTime;
  const glm::vec3 step = initMoveDir * deltaTime;
  moveTo(flyingPoint() + step);
  // A step of no time has no direction to turn to.
  if (deltaTime != 0) turnAlong(engine::Normalized(step), 1);
  return maxMoveTime <= 0;
}
