/*
 * Carries a skill object from its start to its landing. Init builds the scene object and clears
 * the last target, owner and path; the derived class then chooses the kind of move and calls the
 * matching steps each frame. The waiting and flying steps aim at m_targetPos, which Track
 * refreshes, and end in Arrive, while StepTimed runs two countdowns and StepPath walks a chain of
 * ground points. initMoveDir holds a direction for lines and paths but a velocity for arcs.
 */
#include "battle/CStaticGObject.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/BattleMotion.h"
#include "battle/CAIBasePlayer.h"
#include "battle/GlobalRPG.h"
#include "battle/PathNode.h"
#include "data/SkillTables.h"
#include "platform/engine/VectorMath.h"

namespace {
constexpr int kEffectResource = 3;  // the loader's kind for effect templates

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void CStaticGObject::Init(glm::vec3 startPosition, int campID, int playerID,
                          std::shared_ptr<SkillData> skill) {
  m_skillData = std::move(skill);
  auto object = engine::GameObject::Create("xxx");
  object->transform().SetPosition(startPosition);
  m_transform = engine::Ref<engine::Transform>(&object->transform());
  m_remove = false;
  m_campID = campID;
  m_playerID = playerID;
  m_startPosition = startPosition;
  m_ownerPosition = startPosition;
  m_traceMove = m_skillData ? static_cast<TraceMove>(m_skillData->BulletPath) : Trace_None;
  m_targetPlayer = nullptr;
  m_ownerPlayer = nullptr;
  m_followPlayer = nullptr;
  m_handPathNode = nullptr;
  m_currentPathNode = nullptr;
  m_StartSkill = false;
  m_hunluan = false;
  m_addAttack_Value = 0;
  if (m_skillData && !m_skillData->EffectShoot.empty()) {
    if (const auto& load = GlobalRPG::LoadResCallBack()) {
      // The answer belongs to this use of the pooled object only.
      const engine::Ref<engine::Transform> requestedFor = m_transform;
      load(kEffectResource, m_skillData->EffectShoot,
           [this, requestedFor](const engine::Ref<engine::GameObject>& loaded) {
             // An answer that comes after OnDestory finds m_transform null, and one after the next
             // Init finds another transform; both are dropped.
             if (requestedFor && m_transform == requestedFor) LoadSkillComplete(loaded);
           });
    }
  }
}

void CStaticGObject::LoadSkillComplete(const engine::Ref<engine::GameObject>& loaded) {
  if (!loaded || !m_transform) return;
  engine::Transform& t = loaded->transform();
  t.SetParent(m_transform.Get(), false);
  t.SetLocalScale(glm::vec3(1.0f));
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CStaticGObject::OnDestory() {
  if (!m_transform) return;
  if (m_handPathNode) CHandPathNodeManage::ReleaseThehandPathNode(m_handPathNode);
  m_handPathNode = nullptr;
  m_currentPathNode = nullptr;
  engine::Object::Destroy(engine::Ref<engine::Object>(&m_transform->gameObject()));
  m_transform = nullptr;
}

void CStaticGObject::InitSkillExternValue(float addAttackValue, SKILL_HURT_TYPE type, bool hunluan) {
  m_addAttack_Value = addAttackValue;
  m_addAttack_Value_Type = type;
  m_hunluan = hunluan;
}

void CStaticGObject::SetTargetPosition(glm::vec3 position, bool orignPos) {
  m_targetPos = position;
  // Without orignPos, and with no target unit to track, the next parabola step takes the change as
  // movement of the target: from x 10 to 12, the shot jumps 2 in one frame.
  if (orignPos) m_lastTargetPos = position;
}

bool CStaticGObject::CalculatePath() {
  if (!m_transform) return false;
  const glm::vec3 d3 = m_lastTargetPos - m_transform->position();
  const float d = glm::length(d3);
  if (!(m_traceHeight > 0) || !(m_gravity > 0) || !(d > engine::kNormalizeEpsilon)) return false;
  // The flight lasts 2 / k, the time to rise to the height and fall back. With height 1.25,
  // gravity 10 and distance 6, k is 2, the speed 6, the time 1 s and the upward speed 5, which
  // peaks at 1.25 after 0.5 s.
  const float k = std::sqrt(0.5f * m_gravity / m_traceHeight);
  const float speed = d * k * 0.5f;
  initMoveDir = engine::Normalized(d3) * speed;
  m_maxMoveTime = d / speed;
  initMoveDir.y = std::sqrt(2.0f * m_gravity * m_traceHeight);
  return true;
}

void CStaticGObject::LandAsNone() {
  m_traceMove = Trace_None;
  m_hitCountdown = kFallbackDelay;
  m_moveFinished = false;
}

void CStaticGObject::Track() {
  if (m_targetPlayer && m_targetPlayer->m_rootTrans) m_targetPos = m_targetPlayer->m_rootTrans->position();
}

void CStaticGObject::Arrive() {
  m_moveFinished = true;
  if (m_moveFinishFunc) m_moveFinishFunc();
}

void CStaticGObject::StepNone(float dt) {
  if (m_moveFinished) return;
  Track();
  m_hitCountdown -= dt;
  if (m_hitCountdown <= 0) Arrive();
}

void CStaticGObject::StepLine(float dt) {
  if (m_moveFinished || !m_transform) return;
  Track();
  // The check below uses the direction from before the move, so arrival shows a step late: 1 away
  // with steps of 0.4, the shot reaches 0.4, 0.8 and 1.2, then turns back to 0.8 and arrives.
  const glm::vec3 dir = engine::Normalized(Flat(m_targetPos - m_transform->position()));
  m_transform->SetPosition(m_transform->position() + dir * m_lineSpeed * dt);
  battle::TurnTowards(*m_transform, dir, dt * 20.0f);
  // Standing exactly on its target it has nowhere to go: it has arrived.
  if (glm::dot(dir, initMoveDir) < 0 || initMoveDir == glm::vec3(0.0f) || dir == glm::vec3(0.0f)) Arrive();
}

void CStaticGObject::StepParabola(float dt) {
  if (m_moveFinished || !m_transform) return;
  Track();
  // The target's own movement is added to the step, so the arc follows it without a new launch
  // calculation; landing is decided by time alone.
  const glm::vec3 shift = m_targetPos - m_lastTargetPos;
  m_lastTargetPos = m_targetPos;
  initMoveDir.y -= dt * m_gravity;
  m_maxMoveTime -= dt;
  const glm::vec3 step = initMoveDir * dt + glm::vec3(shift.x, 0.0f, shift.z);
  m_transform->SetPosition(m_transform->position() + step);
  if (dt != 0) m_transform->SetRotation(engine::LookRotation(step));
  if (m_maxMoveTime <= 0) Arrive();
}

void CStaticGObject::StepTimed(float dt) {
  m_hitCountdown -= dt;
  if (m_hitCountdown < 0) {
    // Reset rather than added to, so a long frame gives one tick and its excess is lost; an
    // interval of 0 ticks on every frame with time passing.
    m_hitCountdown = m_skillData ? m_skillData->DamageInterval : 0.0f;
    if (m_updateFinishFunc) m_updateFinishFunc();
  }
  m_lifeTime -= dt;
  // Goes past Arrive, because for a standing object m_moveFinished tells whether its path walk has
  // stopped.
  if (m_lifeTime < 0 && m_moveFinishFunc) m_moveFinishFunc();
}

void CStaticGObject::SteerTo(const std::shared_ptr<PathNode>& node) {
  m_currentPathNode = node;
  m_targetPos = glm::vec3(node->positionX, 0.0f, node->positionZ);
  const glm::vec3 from = m_transform ? m_transform->position() : m_startPosition;
  initMoveDir = engine::Normalized(m_targetPos - from);
}

void CStaticGObject::AddHandPathNode(float x, float z, int pathNodeID, int pathIndex) {
  if (!m_handPathNode) m_handPathNode = CHandPathNodeManage::GetHandPathNode(x, z, pathNodeID, pathIndex);
  m_handPathNode->addNewPathNode(x, z, pathNodeID, pathIndex);
  if (!m_currentPathNode) {
    SteerTo(m_handPathNode->pathHead);
  } else if (m_moveFinished && m_currentPathNode->ParentNode) {
    // ParentNode is the next point to walk to. An object still walking needs no steering here,
    // since StepPath goes on along the chain itself.
    SteerTo(m_currentPathNode->ParentNode);
  }
  m_moveFinished = false;
}

void CStaticGObject::StepPath(float dt) {
  if (!m_handPathNode || !m_currentPathNode || !m_transform) return;
  const glm::vec3 dir = engine::Normalized(Flat(m_targetPos - m_transform->position()));
  const bool zero = dir == glm::vec3(0.0f);
  if (!zero && !m_moveFinished) {
    m_transform->SetPosition(m_transform->position() + dir * m_lineSpeed * dt);
    battle::TurnTowards(*m_transform, dir, dt * 20.0f);
    const bool reached = glm::dot(dir, initMoveDir) < 0 || initMoveDir == glm::vec3(0.0f);
    if (!reached) return;
  }
  if (m_currentPathNode->ParentNode) {
    SteerTo(m_currentPathNode->ParentNode);
  } else {
    // Standing at the path's end, not landed: the lifetime runs on, and a new point sets the
    // object walking again.
    m_moveFinished = true;
  }
}
