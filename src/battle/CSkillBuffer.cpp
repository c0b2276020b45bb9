/*
 * Applies timed buffs to battle units. A buff from the pool is stepped each frame: periodic kinds
 * act once per interval, the others set their effect on the unit again at each step. An ended buff
 * just sets m_remove, and the manager's next pass detaches it from the unit and returns it to the
 * pool.
 */
#include "battle/CSkillBuffer.h"

#include "battle/CAIBasePlayer.h"
#include "battle/GlobalRPG.h"
#include "battle/SkillEnums.h"
#include "core/ClientContext.h"
#include "data/SkillTables.h"
#include "platform/engine/Time.h"

namespace {
struct BuffPoolState {
  SSList::SList<CSkillBuffer> pool;  // grows by blocks of 20 from empty
};

bool Periodic(int type) {
  return type == SKILL_BUFFER_ContinueHURT || type == SKILL_BUFFER_ZhiLiao;
}
}  // namespace

// A null row is accepted: both times become 0 and the first Update flags the buff for removal.
void CSkillBuffer::InitSkillBuffer(std::shared_ptr<SkillBuffData> row, CAIBasePlayer* target,
                                   CAIBasePlayer* caster) {
  m_bufferInfo = std::move(row);
  m_baseObject = target;
  m_ownerPlayer = caster;
  m_remove = false;
  m_IntervalTime = m_bufferInfo ? m_bufferInfo->IntervalTime : 0.0f;
  m_totalTime = m_bufferInfo ? m_bufferInfo->TotalTime : 0.0f;
  m_slotIndex = 0;
}

void CSkillBuffer::Update() {
  if (m_remove || !m_baseObject || !m_bufferInfo) {
    m_remove = true;
    return;
  }
  const float delta = engine::Time::deltaTime();
  m_totalTime -= delta;
  // Exactly 0 still counts as running. With a total of 3, an interval of 1 and steps of 0.25, the
  // ticks fall at 1, 2 and 3 seconds, the last with the total at 0.
  if (m_totalTime < 0) {
    m_remove = true;
    return;
  }
  const SkillBuffData& row = *m_bufferInfo;
  if (Periodic(row.BuffType)) {
    m_IntervalTime -= delta;
    if (m_IntervalTime <= 0) {
      Tick();
      // Starts a full interval again without carrying over the overshoot, so long frames stretch
      // the spacing between ticks.
      m_IntervalTime = row.IntervalTime;
    }
    return;
  }
  CAIBasePlayer& unit = *m_baseObject;
  const int kind = static_cast<int>(row.ValueType);
  switch (row.BuffType) {
    case SKILL_BUFFER_FROZEN: unit.SetFrozen(); break;
    case SKILL_BUFFER_SWIM: unit.SetSwim(); break;
    case SKILL_BUFFER_ChaoFeng:
      // A taunt lasts no longer than the taunting unit: once that is dead or unset, the buff ends
      // before its time.
      if (unit.m_tauntPlayer && unit.m_tauntPlayer->m_aiState != CAIState_Die) {
        unit.SetBeTaunted(true);
      } else {
        unit.m_tauntPlayer = nullptr;
        m_remove = true;
      }
      break;
    case SKILL_BUFFER_AddHurt: unit.AddBeAttackedHurt(row.BufferValue1, row.BufferValue2, kind); break;
    case SKILL_BUFFER_STOPSKILL: unit.SetCantSkill(true); break;
    case SKILL_BUFFER_HUNLUAN: unit.SetHunLuan(true); break;
    case SKILL_BUFFER_AddHPUP: unit.IntensifyHpUp(row.BufferValue1); break;
    case SKILL_BUFFER_AddATTACK: unit.AddAttackUp(row.BufferValue1, row.BufferValue2, kind); break;
    case SKILL_BUFFER_ADDCRIT: unit.AddAttackCrit(row.BufferValue1, kind); break;
    case SKILL_BUFFER_CANTDIE: unit.CanNotDie(true); break;
    case SKILL_BUFFER_FANTAN: unit.FanTanHurt(row.BufferValue1, row.BufferValue2, kind); break;
    case SKILL_BUFFER_UNControl: unit.CantBeControlled(true); break;
    case SKILL_BUFFER_AddFangYu:
    case SKILL_BUFFER_XiXue: unit.AddDefence(row.BufferValue1, row.BufferValue2, kind); break;
    case SKILL_BUFFER_Hudun:
      // The shield buff changes nothing on the unit here; it just ends early once the shield value
      // is used up.
      if (unit.GetHudunValue() <= 0) m_remove = true;
      break;
    default: break;
  }
}

// Relies on Update having checked the row and the target. Healing passes through GetHurt as
// negative damage: a BufferValue1 of 50 becomes -50.
void CSkillBuffer::Tick() {
  const SkillBuffData& row = *m_bufferInfo;
  if (row.BuffType == SKILL_BUFFER_ContinueHURT) {
    m_baseObject->AddSkillBuffHurt(row, m_ownerPlayer);
  } else {
    m_baseObject->GetHurt(-row.BufferValue1, static_cast<SKILL_HURT_TYPE>(static_cast<int>(row.ValueType)));
  }
}

void CSkillBuffer::OnRemove() {
  if (m_baseObject) m_baseObject->SubBuff(this);
}

SSList::SList<CSkillBuffer>& CSkillBufferManage::m_skillBuffPool() {
  return ClientState<BuffPoolState>().pool;
}

// Returns null when the pool yields no element. The buff is not attached to the target's own list
// here.
CSkillBuffer* CSkillBufferManage::GetNewSkillBuffer(std::shared_ptr<SkillBuffData> row, CAIBasePlayer* target,
                                                    CAIBasePlayer* caster) {
  auto* element = m_skillBuffPool().Pop();
  if (!element) return nullptr;
  element->baseElement.InitSkillBuffer(std::move(row), target, caster);
  return &element->baseElement;
}

void CSkillBufferManage::OnUpdate() {
  // Buffs keep their remaining time and interval while the battle's time stands still, and flagged
  // ones wait as well.
  if (GlobalRPG::m_allTimeStop()) return;
  auto& pool = m_skillBuffPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CSkillBuffer& buff = element->baseElement;
    if (buff.m_remove) {
      // The unit lets go of the buff before the element is pushed back, since a pooled element may
      // be handed out again for another unit.
      buff.OnRemove();
      pool.Push(element);
    } else {
      buff.Update();
    }
  }
}

// Live buffs are detached from their units too, not just the flagged ones, and then the whole busy
// list is released at once.
void CSkillBufferManage::ClearAllBufferInfo() {
  auto& pool = m_skillBuffPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) element->baseElement.OnRemove();
  pool.ClearAllBusy();
}

void CSkillBufferManage::InitSkillBufferManage() {
  m_skillBuffPool().InitPool(80, true);
}
