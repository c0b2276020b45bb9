/*
 * Flies a pooled shot to its target and turns its arrival, and each tick of a standing one, into
 * damage. Init must come first, as it clears the target and the started mark that StartTraceSkill
 * then sets. From there the manager's OnUpdate drives the object's OnUpdate, which picks the base
 * class's step by m_traceMove. Those steps call back through two functions bound in Init, and both
 * end in SetDamage. Arrival only marks the object with m_remove; the manager destroys it and
 * returns it to the pool on a later pass.
 */
#include "battle/CSkillObject.h"

#include <glm/geometric.hpp>

#include "battle/CAIBasePlayer.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "core/ClientContext.h"
#include "data/SkillTables.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {
struct SkillObjectPoolState {
  SSList::SList<CSkillObject> pool;  // grows by blocks of 20 from empty
};

glm::vec3 RootOf(const CAIBasePlayer& unit) {
  return unit.m_rootTrans->position();
}
}  // namespace

void CSkillObject::Init(glm::vec3 startPosition, int campID, int playerID, std::shared_ptr<SkillData> skill) {
  CStaticGObject::Init(startPosition, campID, playerID, std::move(skill));
  m_moveFinishFunc = [this] { MoveFinishedFunc(); };
  m_updateFinishFunc = [this] { UpdateFinishedFunc(); };
  m_followPlayer = nullptr;
}

void CSkillObject::OnDestory() {
  CStaticGObject::OnDestory();
}

// One number of the skill row serves each kind differently: a delay for Trace_None, a speed for
// Trace_Line, the arc's height for Trace_Parabola and a lifetime for the two timed kinds. Without
// a row it is 0.
void CSkillObject::StartTraceSkill(CAIBasePlayer* owner, CAIBasePlayer* target, glm::vec3 targetPos,
                                   TraceMove trace) {
  m_StartSkill = true;
  m_traceMove = trace;
  if (target && target->m_rootTrans) {
    m_targetPlayer = target;
    // Both positions start equal, so the first parabola step carries over only what the target has
    // moved since the launch.
    m_targetPos = m_lastTargetPos = RootOf(*target);
  } else {
    m_targetPos = m_lastTargetPos = targetPos;
  }
  m_ownerPlayer = owner;
  if (owner && owner->m_rootTrans) m_ownerPosition = RootOf(*owner);
  const float value = m_skillData ? m_skillData->BulletSpeedOrTimeAndHeight : 0.0f;
  switch (m_traceMove) {
    case Trace_None:
      m_moveFinished = false;
      m_hitCountdown = value;
      break;
    case Trace_Line: {
      if (!m_transform) {
        LandAsNone();
        break;
      }
      m_lineSpeed = value;
      glm::vec3 dir = m_lastTargetPos - m_transform->position();
      // Kept level like the direction in StepLine, which compares the two to tell that the target
      // has been passed.
      dir.y = 0;
      initMoveDir = engine::Normalized(dir);
      m_transform->SetRotation(engine::LookRotation(initMoveDir));
      m_moveFinished = false;
      break;
    }
    case Trace_Parabola:
      if (m_transform) {
        m_traceHeight = value;
        m_gravity = m_skillData ? m_skillData->BulletGravity : m_gravity;
      }
      // An arc without height, gravity or distance would never land: it lands after a delay.
      if (!CalculatePath()) LandAsNone();
      m_moveFinished = false;
      break;
    case Trace_Time:
    case Trace_TimeFollow:
      m_moveFinished = false;
      // StepTimed subtracts first and ticks below 0, so the first damage falls on the first frame
      // with time passing, not after a whole interval.
      m_hitCountdown = 0;
      m_lifeTime = value;
      break;
    default: break;
  }
}

void CSkillObject::OnUpdate() {
  if (!m_StartSkill) return;
  const float dt = engine::Time::deltaTime();
  switch (m_traceMove) {
    case Trace_None: StepNone(dt); break;
    case Trace_Line: StepLine(dt); break;
    case Trace_Parabola: StepParabola(dt); break;
    case Trace_Time:
      Track();
      StepTimed(dt);
      StepPath(dt);
      break;
    case Trace_TimeFollow: {
      CAIBasePlayer* glued = m_followPlayer ? m_followPlayer : m_ownerPlayer;
      // Moved before StepTimed, so a tick in this frame measures its sector or rectangle from the
      // new place.
      if (m_transform && glued && glued->m_rootTrans) m_transform->SetPosition(RootOf(*glued));
      StepTimed(dt);
      break;
    }
    default: break;
  }
}

void CSkillObject::MoveFinishedFunc() {
  m_remove = true;
  m_StartSkill = false;
  SetDamage();
  if (!m_skillData || m_skillData->EffectHit.empty()) return;
  CEffectGObject* effect = CEffectGObjectManage::AddNewEffect();
  if (!effect) return;
  const auto point = static_cast<BIND_POINT_TYPE>(m_skillData->BeAttackPosition);
  const bool targetPresent = m_targetPlayer && m_targetPlayer->m_rootTrans;
  if (targetPresent) m_targetPos = m_targetPlayer->GetBindTransform(point)->position();
  engine::Ref<engine::Transform> follow;
  if (m_skillData->IsFollow == 1) {
    // A Trace_Time object carries the effect itself; other kinds hang it on the unit's attachment
    // point. With no unit present follow stays null, and the effect gets only the position
    // m_targetPos.
    if (m_traceMove == Trace_Time) {
      follow = m_transform;
    } else if (targetPresent) {
      follow = engine::Ref<engine::Transform>(m_targetPlayer->GetBindTransform(point));
    }
  }
  effect->InitEffect(m_skillData->EffectHit, m_targetPos, this, follow, false);
  if (m_skillData->EffectHitTime > 0) {
    effect->SetTimeStart(m_skillData->EffectHitTime, 0);
  } else {
    effect->SetAnimationStart(EFFECT_Aimation);
  }
}

void CSkillObject::SetDamage() {
  if (!m_skillData) return;
  const SkillData& skill = *m_skillData;
  const bool targetPresent = m_targetPlayer && m_targetPlayer->m_rootTrans;
  m_hitUnits.clear();
  if (skill.DamageRangeType == AttackRange_Single) {
    if (!targetPresent) return;
    m_hitUnits.push_back(m_targetPlayer);
  } else {
    if (targetPresent) m_targetPos = RootOf(*m_targetPlayer);
    const bool friends = skill.SkillArmType == AttackEnemy;
    const glm::vec3 at = m_transform ? m_transform->position() : m_startPosition;
    auto& found = CAIFcatoryManage::m_searchResultPlayers();
    // A range the search does not know hits nobody.
    found.clear();
    switch (skill.DamageRangeType) {
      case AttackRange_Around:
        CAIFcatoryManage::SearchPostionAroundEnemys(m_campID, m_targetPos, skill.DamageRange1, friends,
                                                    m_hunluan);
        break;
      case AttackRange_Sector: {
        const glm::vec3 v = at - m_ownerPosition;
        float r = glm::length(v);
        // The sector's apex lies on the line from the caster's launch position to the shot, held
        // just short of the skill's reach: with a reach of 8, a shot 10 away gives 7.9, and one 5
        // away stays at 5.
        if (r > skill.HitMaxDistance) r = skill.HitMaxDistance - 0.1f;
        const glm::vec3 apex = m_ownerPosition + engine::Normalized(v) * r;
        CAIFcatoryManage::SearchPostionSectorEnemys(m_campID, apex, m_targetPos, skill.DamageRange1,
                                                    skill.DamageRange2, friends, m_hunluan);
        break;
      }
      case AttackRange_Rect:
        CAIFcatoryManage::SearchPositionRectEnemys(m_campID, at, m_targetPos, skill.DamageRange1,
                                                   skill.DamageRange2, friends, m_hunluan);
        break;
      case AttackRange_All:
        CAIFcatoryManage::SearchPostionAroundEnemys(m_campID, at, -1, friends, m_hunluan);
        break;
      default: break;
    }
    // The search's result list is shared, so the units are copied out before the first is hit; a
    // search made during a hit cannot then change the loop below.
    for (CAIBasePlayer* unit : found) {
      if (unit && unit->m_rootTrans) m_hitUnits.push_back(unit);
    }
  }
  for (CAIBasePlayer* unit : m_hitUnits) HitUnit(*unit);
  const auto& sound = GlobalRPG::beAttackedAudioPlay();
  if (sound && !skill.HitSlogan.empty() && m_targetPlayer) {
    sound(m_targetPlayer->GetBindTransform(static_cast<BIND_POINT_TYPE>(skill.BeAttackPosition))->position(),
          skill.HitSlogan);
  }
}

void CSkillObject::HitUnit(CAIBasePlayer& unit) {
  // The extra attack lands first as a blow of its own, without a skill row: 50 extra on a damage
  // of 200 makes two calls, 50 and then 200. m_skillData must be set, which SetDamage checks
  // before it calls.
  if (m_addAttack_Value != 0)
    unit.BeAttacked(m_addAttack_Value, nullptr, m_addAttack_Value_Type, m_ownerPlayer, true);
  unit.BeAttacked(m_skillData->Damage, m_skillData.get(),
                  static_cast<SKILL_HURT_TYPE>(m_skillData->DamageType), m_ownerPlayer, false);
}

SSList::SList<CSkillObject>& CSkilldObjectManage::m_skillObjListPool() {
  return ClientState<SkillObjectPoolState>().pool;
}

CSkillObject* CSkilldObjectManage::AddNewSkillObject() {
  auto* element = m_skillObjListPool().Pop();
  return element ? &element->baseElement : nullptr;
}

void CSkilldObjectManage::OnUpdate() {
  if (GlobalRPG::m_allTimeStop()) return;
  auto& pool = m_skillObjListPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CSkillObject& object = element->baseElement;
    if (object.m_remove) {
      // Must come before Push: the next Init overwrites m_transform without destroying the scene
      // object it pointed to.
      object.OnDestory();
      pool.Push(element);
    } else {
      object.OnUpdate();
    }
  }
}

void CSkilldObjectManage::ClearAllSkillObject() {
  auto& pool = m_skillObjListPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) element->baseElement.OnDestory();
  pool.ClearAllBusy();
}

void CSkilldObjectManage::InitSkillObjectManage() {
  m_skillObjListPool().InitPool(20, true);
}
