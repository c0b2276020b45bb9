// A battle unit taking a hit: dodge, buffs, knock-back, damage with defence, crit and lifesteal,
// shield, the cannot-die floor, death and the hurt numbers; its buff slots and status effects.
#include <cmath>
#include <stdexcept>

#include "battle/BattleRandom.h"
#include "battle/CAIBasePlayer.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/CSkillBuffer.h"
#include "battle/GlobalRPG.h"
#include "battle/SkillEnums.h"
#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/VectorMath.h"

namespace {

// Types that AddBuff refuses while m_cantBeControl is set, and that refresh a running buff of the
// same type instead of taking a second slot.
bool IsControl(int type) {
  return type == SKILL_BUFFER_FROZEN || type == SKILL_BUFFER_SWIM || type == SKILL_BUFFER_ChaoFeng ||
         type == SKILL_BUFFER_STOPSKILL || type == SKILL_BUFFER_HUNLUAN;
}

// Types for which GetHurt raises HP and returns before defence, crit, lifesteal and the shield are
// looked at.
bool IsHealing(SKILL_HURT_TYPE type) {
  return type == SKILL_HURT_TYPE_ADDHP || type == SKILL_HURT_TYPE_XIXUE;
}

// Types that go through the defence and crit formulas in GetHurt; other damage keeps its full
// amount and a flat crit chance.
bool IsMagicOrPhysical(SKILL_HURT_TYPE type) {
  return type == SKILL_HURT_TYPE_Mofa || type == SKILL_HURT_TYPE_Wuli;
}

}  // namespace

void CAIBasePlayer::BeAttacked(float hurt, const SkillData* skill, SKILL_HURT_TYPE type,
                               CAIBasePlayer* attacker, bool flag) {
  (void)flag;
  // Cleared first so that a hit without a skill doesn't inherit the colour change of the hit
  // before it.
  needChangeColor = false;
  if (skill) {
    if (skill->ImpactCameraShake > 0 && GlobalRPG::rpgShake())
      GlobalRPG::rpgShake()(skill->ImpactCameraShake);
    needChangeColor = skill->ImpactColorChange > 0;
    _impactColorChange = skill->ImpactColorChange;
  }
  // Must be set before the buffs and the damage: the taunt, the knock-back direction, lifesteal
  // and the kill reward all read m_lastAttacker.
  m_lastAttacker = attacker;

  const float x = std::max(0.0f, m_shanbi - (attacker ? attacker->m_minzhong : 0.0f));
  // Chance to be hit, in percent. A dodge surplus of 0 gives 100, a surplus of 120 gives 100 - 50
  // * 120 / 240 = 75, and no surplus brings it down to 50.
  const float chance = 100.0f - 50.0f * x / (x + 120.0f);
  const int draw = BattleRandom::Draw(BattleRoll::Dodge, static_cast<int>(BattleRandom::FrameNumber() / 1.5));
  if (static_cast<float>(draw) > chance * 0.01f * BattleRandom::kDrawCount) {
    // Calls GetHurt directly because DoHurt drops a hurt of zero. The zero skips the defence block
    // and costs no HP, but the dodge message is still sent. The return leaves out buffs,
    // knock-back and energy.
    GetHurt(0, SKILL_HURT_TYPE_SHANBI);
    return;
  }

  if (skill) {
    // AddBuff ignores ids below 1, so empty columns need no check here. The buffs go on before the
    // damage, so a shield brought by this skill already absorbs this hit.
    for (int buff : {skill->BuffID1, skill->BuffID2, skill->BuffID3, skill->BuffID4}) AddBuff(buff, attacker);
    if (skill->MoveEffect == SKILL_MOVE_EFFECT_HITBACK) StartHitBackState();
    if (!skill->EffectHit.empty()) {
      if (CEffectGObject* effect = CEffectGObjectManage::AddNewEffect()) {
        engine::Transform* point = GetBindTransform(static_cast<BIND_POINT_TYPE>(skill->BeAttackPosition));
        effect->InitEffect(skill->EffectHit, point ? point->position() : glm::vec3(0.0f), nullptr, nullptr,
                           false);
        if (skill->EffectHitTime > 0) {
          effect->SetTimeStart(skill->EffectHitTime, 0);
        } else {
          effect->SetAnimationStart(EFFECT_Aimation);
        }
      }
    }
  }
  if (m_clientData) AddPlayerSkillMP(m_clientData->GetCharacterAddEngry(SkillDataCache_BEATTACKED), 4);
  if (skill) {
    // DamageRate and DamageRateGrow are percentages, hence the 10000: a rate of 200 with a growth
    // of 50 gives 200 * 150 / 10000 = 3 times the hurt.
    hurt = skill->DamageRate * (skill->DamageRateGrow + 100) / 10000 * hurt;
    if (type == SKILL_HURT_TYPE_ADDHP) hurt *= 1 + skill->DamageRate * 0.01f;
  }
  DoHurt(hurt, false, type);
}

// Common entry for hits and buff damage. A dead unit takes nothing more, so neither a second death
// nor a second kill reward can come from here.
void CAIBasePlayer::DoHurt(float hurt, bool immediate, SKILL_HURT_TYPE type) {
  if (m_aiState == CAIState_Die || hurt == 0) return;
  if (immediate) {
    GetHurtImmediate(hurt, type);
  } else {
    GetHurt(hurt, type);
  }
  // The unit was alive at the top, so a Die state here means that this hurt killed it. An attacker
  // that is dead by now gets no energy.
  if (m_aiState == CAIState_Die && m_lastAttacker && m_lastAttacker->m_aiState != CAIState_Die)
    m_lastAttacker->AddKillEnemyMP();
}

// The shield pays first and only the rest reaches HP. With a shield of 50, a hurt of 30 leaves a
// shield of 20 and full HP, while a hurt of 80 empties the shield and costs 30 HP.
void CAIBasePlayer::TakeOnShieldAndHp(float hurt) {
  float& shield = m_bufferState.m_hudunValue;
  if (hurt <= shield) {
    shield -= hurt;
    return;
  }
  const float left = CurrentHp() - (hurt - shield);
  shield = 0;
  // Under the cannot-die effect a lethal hit leaves one HP and is never reported as a death.
  SetCurrentHp(m_bufferState.m_cantDie && left <= 0 ? 1.0f : left);
}

void CAIBasePlayer::GetHurt(float hurt, SKILL_HURT_TYPE type) {
  if (IsHealing(type)) {
    SetCurrentHp(CurrentHp() + hurt);
    if (CurrentHp() > m_maxHp) SetCurrentHp(m_maxHp);
    // The message carries the whole heal, including any part cut off at m_maxHp.
    GetHurtAfter(hurt, type);
    return;
  }
  if (hurt > 0) {
    // Every type other than Mofa reads the physical defence fields below.
    const bool magic = type == SKILL_HURT_TYPE_Mofa;
    const float defend = magic ? m_initMagicDefend : m_initPhysicDefend;
    const float defendValue = magic ? m_bufferState.m_addDefend_Value_0 : m_bufferState.m_addDefend_Value_1;
    // In percent: damage that is neither magic nor physical keeps this 1 percent chance.
    float crit = 1;
    if (IsMagicOrPhysical(type)) {
      const float factor = magic ? m_bufferState.m_addDefend_Precent_0 : m_bufferState.m_addDefend_Precent_1;
      // A total defence of 100 makes the divisor 1 and leaves the hurt as it is; 350 makes it 250
      // * 0.004 + 1 = 2 and halves the hurt; below 100 the hurt grows. The factor is the product
      // that AddDefence builds up.
      hurt = factor * hurt / (((defend + defendValue) * std::max(25, 100) / 100 - 100) * 0.004f + 1);
      const float own = magic ? m_initMagicCrit : m_initPhysicCrit;
      // Also in percent, falling as defence rises: a crit value of 700 gives 100 against a total
      // defence of 0 and 50 against 200.
      crit = own * 200 / (own + 700) * 200 / (defend + 200 + defendValue);
    }
    const int draw = BattleRandom::Draw(BattleRoll::Crit, BattleRandom::FrameNumber());
    if (static_cast<float>(draw) < crit * 0.01f * BattleRandom::kDrawCount) {
      // Doubles what defence has left over, and the changed type reaches the hurt message in
      // GetHurtAfter.
      hurt *= 2;
      type = SKILL_HURT_TYPE_Crit;
    }
    if (m_lastAttacker) {
      const float heal =
          m_initSuckHP * (hurt / 3) /
          (m_lastAttacker->m_initSuckHP + 100 + static_cast<float>(m_lastAttacker->m_playerLev));
      // The heal enters the healing branch of GetHurt, which returns before this point, so
      // lifesteal can't set off more lifesteal. It is reckoned before the shield takes its share,
      // so an absorbed hit heals too.
      if (heal > 0) m_lastAttacker->GetHurt(heal, SKILL_HURT_TYPE_XIXUE);
    }
  }
  // HP has to change first: the triggers compare the new percentage, and GetHurtAfter decides on
  // death from it.
  TakeOnShieldAndHp(hurt);
  ShowHitAndTriggers();
  GetHurtAfter(hurt, type);
}

// Takes the hurt as given: no defence, crit, lifesteal or HP triggers, only shield, HP, the hit
// state and the death check.
void CAIBasePlayer::GetHurtImmediate(float hurt, SKILL_HURT_TYPE type) {
  TakeOnShieldAndHp(hurt);
  SetAIBasePlayerState(CAIState_BeAttacked);
  GetHurtAfter(hurt, type);
}

void CAIBasePlayer::ShowHitAndTriggers() {
  SetAIBasePlayerState(CAIState_BeAttacked);
  const float percent = m_maxHp != 0 ? CurrentHp() / m_maxHp * 100 : 0.0f;
  // Runs from the back so that erasing an entry doesn't shift those still to be visited.
  for (std::size_t i = showIDList.size(); i-- > 0;) {
    const int entry = showIDList[i];
    // An entry packs an HP percentage and an id as percentage * 10000 + id: 500012 fires id 12
    // once HP is below 50 percent. It is erased afterwards, so it fires once, and it goes even
    // when no hook is set.
    if (static_cast<float>(static_cast<int>(entry * 0.0001)) > percent) {
      if (const auto& trigger = GlobalRPG::rpgTriggerMonsters()) trigger(entry % 10000, m_AIBaseCamp);
      showIDList.erase(showIDList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void CAIBasePlayer::GetHurtAfter(float hurt, SKILL_HURT_TYPE type) {
  if (CurrentHp() <= 0) {
    if (m_bufferState.m_cantDie) {
      // Listeners get the HP bar's fraction, not the HP: with a maximum of 200, one HP is sent as
      // 0.005.
      m_curHp = 1;
      _onChangeHp.Invoke(m_maxHp != 0 ? 1 / m_maxHp : 0.0f);
    } else {
      SetCurrentHp(0);
      // The state check keeps a later call on a dead unit from running Die again, which would call
      // RemoveFriends a second time.
      if (m_aiState != CAIState_Die) Die();
    }
  }
  const auto& message = GlobalRPG::rpgHurtMessage();
  engine::Transform* head = message ? HeadTransform() : nullptr;
  // Amounts that round to zero stay silent, so 0.4 shows nothing and 0.5 does. A dodge always
  // carries zero and is therefore let through by its type.
  if (head && (type == SKILL_HURT_TYPE_SHANBI || std::round(hurt) >= 1))
    message(type, hurt, head->position(), m_AIBaseCamp);
}

void CAIBasePlayer::Die() {
  m_dieWaitTime = 4;
  m_dieSinkTime = 1.5f;
  // Set before the death skills are looked up, because CauseTheConditionSkill revives its own unit
  // only from the Die state.
  SetAIBasePlayerState(CAIState_Die);
  const auto& voice = GlobalRPG::diedAudioPlay();
  if (voice && m_clientData) {
    const auto model = m_clientData->DtModel();
    if (model && !model->DieSlogan.empty()) {
      if (engine::Transform* head = HeadTransform()) voice(head->position(), model->DieSlogan);
    }
  }
  if (m_animationManage) m_animationManage->SetCloseAnimation(true);
  // CauseTheConditionSkill reads m_lastDiePlayer to learn whom to revive, so this has to precede
  // GetDieConditionSkill.
  CAIFcatoryManage::m_lastDiePlayer() = this;
  CAIFcatoryManage::GetDieConditionSkill(this);
  // RemoveFriends stands first so that it runs even without a finish hook. Any result but -1 ends
  // the battle, and the stop state is set only after the hook has run.
  if (CAIFcatoryManage::RemoveFriends(m_AIBaseCamp) != -1 && GlobalRPG::rpgBattleFinish()) {
    GlobalRPG::rpgBattleFinish()();
    CAIFcatoryManage::m_stopState() = true;
  }
}

// Turns a buff row into a hurt and sends it through DoHurt. The row's ValueType becomes the hurt
// type, so a buff can heal as well as harm.
void CAIBasePlayer::AddSkillBuffHurt(const SkillBuffData& buff, CAIBasePlayer* owner) {
  (void)owner;
  float base = 0;
  switch (buff.AttributeType) {
    case 0: base = CurrentHp(); break;
    case 1: base = PhysicAttack; break;
    case 2: base = MagicAttack; break;
    default: break;
  }
  float hurt = 0;
  switch (static_cast<EmSkillBuffFormulaType>(buff.FormulaType)) {
    case EmSkillBuffFormulaType::AddNum: hurt = 0; break;
    case EmSkillBuffFormulaType::MultiProp:
    // A base of 500 with values 0.1 and 20 gives 70. An unknown AttributeType leaves the base at
    // 0, so only BufferValue2 counts.
    case EmSkillBuffFormulaType::MultiLev: hurt = base * buff.BufferValue1 + buff.BufferValue2; break;
    default:
      throw std::out_of_range("buff " + std::to_string(buff.BuffId) + ": formula type " +
                              std::to_string(buff.FormulaType));
  }
  DoHurt(hurt, false, static_cast<SKILL_HURT_TYPE>(static_cast<int>(buff.ValueType)));
}

void CAIBasePlayer::StartHitBackState() {
  if (!m_lastAttacker || !m_lastAttacker->m_rootTrans || !m_rootTrans) return;
  // Points from the attacker to this unit, so the push leads away from whoever hit last.
  m_moveDir = engine::Normalized(m_rootTrans->position() - m_lastAttacker->m_rootTrans->position());
  SetAIBasePlayerState(CAIState_HitBack);
  m_hitBackTime = 0.3f;
}

// ---- buff slots ----

void CAIBasePlayer::AddBuff(int buffId, CAIBasePlayer* owner) {
  if (buffId < 1) return;
  auto row = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, buffId);
  if (!row) {
    engine::Debug::LogError("skill buff " + std::to_string(buffId) + " has no row");
    return;
  }
  const int type = row->BuffType;
  if (IsControl(type) || type == SKILL_BUFFER_Hudun) {
    if (IsControl(type) && m_bufferState.m_cantBeControl) return;
    // Control and shield buffs don't stack: a running one keeps the larger shield and the longer
    // total time. A shield worn down to 30 is refilled to 50 by a 50-point buff, while one at 80
    // stays. Other types take a slot each.
    if (CSkillBuffer* existing = SerchSkillBufferType(static_cast<SKILL_BUFFER_TYPE>(type))) {
      if (type == SKILL_BUFFER_Hudun)
        m_bufferState.m_hudunValue = std::max(m_bufferState.m_hudunValue, row->BufferValue1);
      existing->m_totalTime = std::max(existing->m_totalTime, row->TotalTime);
      return;
    }
  }
  std::size_t slot = 0;
  while (slot < m_skillBufferList.size() && m_skillBufferList[slot]) ++slot;
  // Gaps are reused first, and the list grows only while it is shorter than m_maxBuffCount.
  if (slot == m_skillBufferList.size() &&
      m_skillBufferList.size() >= static_cast<std::size_t>(m_maxBuffCount))
    return;  // every slot is taken
  // Fetched before the list grows, so a failure leaves the slots unchanged.
  CSkillBuffer* buffer = CSkillBufferManage::GetNewSkillBuffer(row, this, owner);
  if (!buffer) return;
  if (slot == m_skillBufferList.size()) m_skillBufferList.push_back(nullptr);
  m_skillBufferList[slot] = buffer;
  // EmptySlotOf finds the buff again by this index.
  buffer->m_slotIndex = static_cast<int>(slot);
  switch (type) {
    case SKILL_BUFFER_Hudun: m_bufferState.m_hudunValue = row->BufferValue1; break;
    case SKILL_BUFFER_FROZEN: SetFrozen(); break;
    case SKILL_BUFFER_SWIM: SetSwim(); break;
    case SKILL_BUFFER_ChaoFeng: m_tauntPlayer = m_lastAttacker; break;
    default: break;
  }
}

// Returns the first buff of the type in slot order, whatever its id or owner, or null.
CSkillBuffer* CAIBasePlayer::SerchSkillBufferType(SKILL_BUFFER_TYPE type) {
  for (CSkillBuffer* buffer : m_skillBufferList) {
    if (buffer && buffer->m_bufferInfo && buffer->m_bufferInfo->BuffType == type) return buffer;
  }
  return nullptr;
}

void CAIBasePlayer::EmptySlotOf(const CSkillBuffer& buffer) {
  // A negative index turns into a huge number here and fails the size test.
  const auto slot = static_cast<std::size_t>(buffer.m_slotIndex);
  // Only the buff's own slot: another buff may have taken it since.
  if (slot < m_skillBufferList.size() && m_skillBufferList[slot] == &buffer)
    m_skillBufferList[slot] = nullptr;
}

// Ends the freeze or stun and frees the slot, but doesn't mark the buff for removal; DeBuff does
// that itself.
void CAIBasePlayer::SubBuff(CSkillBuffer* buffer) {
  if (!buffer) return;
  if (buffer->m_bufferInfo) {
    if (buffer->m_bufferInfo->BuffType == SKILL_BUFFER_FROZEN) CancelFrozen();
    if (buffer->m_bufferInfo->BuffType == SKILL_BUFFER_SWIM) CancelSwim();
  }
  EmptySlotOf(*buffer);
}

void CAIBasePlayer::DeBuff(int buffId, CAIBasePlayer* owner) {
  if (buffId < 1) return;
  if (!owner) {
    engine::Debug::LogError("buffer 释放者为空 不能减持buff");
    return;
  }
  auto row = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, buffId);
  if (!row) return;
  CSkillBuffer* buffer = SerchSkillBufferType(static_cast<SKILL_BUFFER_TYPE>(row->BuffType));
  // The match is by type, not by id, and only the owner who put the buff on can take it off.
  if (!buffer || buffer->m_ownerPlayer != owner) return;
  // Taken off, it acts no more (a freeze or stun ends with it): the pool releases it at its next pass.
  SubBuff(buffer);
  buffer->m_baseObject = nullptr;
  buffer->m_remove = true;
}

// ---- status effects ----

void CAIBasePlayer::SetFrozen() {
  // A second freeze changes nothing, and a dead unit must not leave the Die state.
  if (m_bufferState.m_frozenAction || m_aiState == CAIState_Die) return;
  if (m_animationManage) m_animationManage->StopAnim();
  m_bufferState.m_frozenAction = true;
  SetAIBasePlayerState(CAIState_SwimAndFrozen);
}

void CAIBasePlayer::CancelFrozen() {
  // Without this check the Idle state below would bring a dead unit out of Die.
  if (m_aiState == CAIState_Die) return;
  if (m_animationManage) m_animationManage->StartAnim();
  m_bufferState.m_frozenAction = false;
  SetAIBasePlayerState(CAIState_Idle);
}

void CAIBasePlayer::SetSwim() {
  if (m_bufferState.m_swimAction || m_aiState == CAIState_Die) return;
  m_bufferState.m_swimAction = true;
  SetAIBasePlayerState(CAIState_SwimAndFrozen);
}

void CAIBasePlayer::CancelSwim() {
  if (m_aiState == CAIState_Die) return;
  m_bufferState.m_swimAction = false;
  SetAIBasePlayerState(CAIState_Idle);
}

// Both amounts are summed, so a negative one takes back an earlier bonus. Kinds other than 0 and 1
// are ignored.
void CAIBasePlayer::AddAttackUp(float value, float percent, int kind) {
  if (kind == 0) {
    m_bufferState.m_addAttack_Value_0 += value;
    m_bufferState.m_addAttack_Percent_0 += percent;
  } else if (kind == 1) {
    m_bufferState.m_addAttack_Value_1 += value;
    m_bufferState.m_addAttack_Percent_1 += percent;
  }
}

void CAIBasePlayer::AddAttackCrit(float percent, int kind) {
  if (kind == 0) m_bufferState.m_attackCrit_Percent_0 += percent;
  if (kind == 1) m_bufferState.m_attackCrit_Percent_1 += percent;
}

// Unlike the overload with two arguments, this one changes the m_xixue fields and leaves crit
// alone, so the number of arguments decides which bonus is raised.
void CAIBasePlayer::AddAttackCrit(float value, float percent, int kind) {
  if (kind == 0) {
    m_bufferState.m_xixue_Value_0 += value;
    m_bufferState.m_xixue_Percent_0 += percent;
  } else if (kind == 1) {
    m_bufferState.m_xixue_Value_1 += value;
    m_bufferState.m_xixue_Percent_1 += percent;
  }
}

void CAIBasePlayer::AddBeAttackedHurt(float value, float percent, int kind) {
  if (kind == 0) {
    m_bufferState.m_addHurt_Value_0 += value;
    m_bufferState.m_addHurt_Percent_0 += percent;
  } else if (kind == 1) {
    m_bufferState.m_addHurt_Value_1 += value;
    m_bufferState.m_addHurt_Percent_1 += percent;
  }
}

// Kind 0 is read by GetHurt for magic damage and kind 1 for the rest. The flat values add up, but
// the percentages multiply: two buffs of 0.2 leave a damage factor of 0.8 * 0.8 = 0.64.
void CAIBasePlayer::AddDefence(float value, float percent, int kind) {
  if (kind == 0) {
    m_bufferState.m_addDefend_Value_0 += value;
    m_bufferState.m_addDefend_Precent_0 *= 1 - percent;
  } else if (kind == 1) {
    m_bufferState.m_addDefend_Value_1 += value;
    m_bufferState.m_addDefend_Precent_1 *= 1 - percent;
  }
}

// Any kind other than 0 lands in the second pair, where the methods above ignore unknown kinds.
void CAIBasePlayer::FanTanHurt(float percent1, float percent2, int kind) {
  if (kind == 0) {
    m_bufferState.m_fantanHurt_Percent1_0 += percent1;
    m_bufferState.m_fantanHurt_Percent2_0 += percent2;
  } else {
    m_bufferState.m_fantanHurt_Percent1_1 += percent1;
    m_bufferState.m_fantanHurt_Percent2_1 += percent2;
  }
}
