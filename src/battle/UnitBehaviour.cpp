// A battle unit's frame: the state setter with its hit flash, the choice of target, walking into
// range, the common attacks with their timed shot, sprints, knock-backs, the corpse and energy.
#include <cmath>

#include "battle/BattleMotion.h"
#include "battle/CAIBasePlayer.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/CSkillObject.h"
#include "battle/GlobalRPG.h"
#include "data/CharacterTables.h"
#include "data/MailMapTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {
constexpr float kFired = 0.00001f;  // a shot delay at or below this has run out
// A delay above this is still running. The -1 set at firing lies below it, which keeps an attack
// to one shot.
constexpr float kCounting = -0.00001f;
constexpr float kHitFlashTime = 0.25f;
constexpr float kRunFastFactor = 2.2f;
constexpr float kTurnRate = 5.0f;
// Over kSinkTime the corpse goes down about 0.8 * 1.5 = 1.2 units.
constexpr float kSinkSpeed = 0.8f;
constexpr float kSinkTime = 1.5f;
}  // namespace

// Accepts null, so a target pointer can be tested without a check of its own.
bool CAIBasePlayer::Alive(const CAIBasePlayer* unit) {
  return unit && unit->m_aiState != CAIState_Die;
}

glm::vec3 CAIBasePlayer::Position() const {
  return m_rootTrans ? m_rootTrans->position() : glm::vec3(0.0f);
}

void CAIBasePlayer::SetAIBasePlayerState(CAIState state) {
  // Death is final, and asking again for the current state does nothing, so its animation is not
  // restarted. BeAttacked is let through again because each new hit replays the reaction.
  if (m_aiState == CAIState_Die || (state == m_aiState && state != CAIState_BeAttacked)) return;
  if (state == CAIState_BeAttacked) {
    FlashHit();
    // A hit changes the state only of a unit that is idle or already reacting; running, attacks
    // and skills are not interrupted.
    if (m_aiState != CAIState_Idle && m_aiState != CAIState_BeAttacked) return;
  }
  if (state == CAIState_WaitSpecialAttack) {
    if (m_clientData) m_delayAudioTime = m_clientData->AttackAnimDelay;
  }
  CAnimationManage* const animation = m_animationManage.Get();
  // Has to stand before m_aiState is overwritten, as it asks which state the unit is leaving. The
  // animation is started again so that the death clip can play.
  if (state == CAIState_Die && m_aiState == CAIState_SwimAndFrozen && animation) animation->StartAnim();
  m_aiState = state;
  // A knock-back has no clip of its own: the animation stops and RunFrame slides the unit until
  // the time is up.
  if (state == CAIState_HitBack) {
    if (animation) animation->StopAnim();
    return;
  }
  if (animation)
    animation->ChangeAnimation(animationName[state], animationWrap[state],
                               state == CAIState_Run_Fast ? kRunFastFactor : 1.0f,
                               state == CAIState_BeAttacked);
}

void CAIBasePlayer::FlashHit() {
  // Looked up at the first hit that finds a model and kept from then on; inactive children are
  // searched too.
  if (!m_meshRender && m_rootTrans)
    m_meshRender = m_rootTrans->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (!m_meshRender || !needChangeColor) return;
  const auto material = m_meshRender->material();
  if (_impactColorChange != -1) {
    if (const auto row =
            TableTool<ColorChangeData>::GetTableDataRow(TableType::ColorChange, _impactColorChange)) {
      material->SetColor("_RimColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
      material->SetFloat("_RimPower", row->RimPower);
      material->SetFloat("_RimRange", row->RimRange);
    }
    // The colour change is used up by one flash, also when its row does not exist; -1 means none
    // is pending.
    _impactColorChange = -1;
  }
  material->SetFloat("_BeAttacked", 1);
  // RunFrame counts this down and then sets _BeAttacked back to 0.
  shaderTime = kHitFlashTime;
  needChangeColor = false;
}

// Sets the state without the checks of SetAIBasePlayerState, the one for death included, so the
// caller must know which state the unit is in.
void CAIBasePlayer::SetAIWaitBasePlayerState(CAIState state, engine::WrapMode wrap) {
  m_aiState = state;
  if (CAnimationManage* animation = m_animationManage.Get())
    animation->WaitChangeAnimation(animationName[state], wrap);
}

void CAIBasePlayer::StartSprintState(glm::vec3 target) {
  m_moveDir = engine::Normalized(target - Position());
  // The direction has length 1, so the sprint ends one unit behind the target: from x = 0 to a
  // target at x = 5 the end point is x = 6.
  m_sprintTargetPos = target + m_moveDir;
  SetAIBasePlayerState(CAIState_Sprint);
}

void CAIBasePlayer::OnFrame() {
  // RunFrame has several early returns; the reset stands outside it so that it follows each of
  // them.
  RunFrame();
  // The buffs write their effects again before the next frame, also while the model is loading.
  m_bufferState.InitBufferStateValue();
}

void CAIBasePlayer::RunFrame() {
  const float realDelta = engine::Time::unscaledDeltaTime();
  // The voice and the hit flash count in unscaled time and come before the time-stop check, so
  // both finish while the battle stands still. -1 means no voice is pending.
  if (m_selectAudioDelay != -1) {
    m_selectAudioDelay -= realDelta;
    if (m_selectAudioDelay <= 0) {
      m_selectAudioDelay = -1;
      const auto& voice = GlobalRPG::selectSkillAudioPlay();
      const auto& skill = m_skillDatas[SkillDataCache_SKILL_INDEX];
      if (voice && skill && !skill->SelectSlogan.empty())
        voice(BindPosition(skill->BindPosition), skill->SelectSlogan);
    }
  }
  if (shaderTime > 0) {
    shaderTime -= realDelta;
    if (shaderTime <= 0) {
      if (m_meshRender) m_meshRender->material()->SetFloat("_BeAttacked", 0);
      shaderTime = 0;
    }
  }
  // Looked up once: every look-up of a scene object checks that it still lives.
  CAnimationManage* const animation = m_animationManage.Get();
  // During a time stop only units whose animation ignores it go on.
  if (GlobalRPG::m_allTimeStop() && (!animation || !animation->m_noScaleAnimation)) return;
  if (!animation || m_aiState == CAIState_Idle_Wait) return;
  const float delta = engine::Time::deltaTime();
  // Handled before the search for a target, so a corpse neither picks an enemy nor gains energy.
  if (m_aiState == CAIState_Die) {
    SinkCorpse(delta);
    return;
  }
  if (!Alive(m_targetPlayer)) {
    // Starts as null, so a dead target is dropped even when the search sets no new one. The search
    // returns a squared distance, hence the root below.
    CAIBasePlayer* found = nullptr;
    const float d2 = CAIFcatoryManage::SearchNearestEnemy(*this, found, false, false);
    m_targetPlayer = found;
    m_targetDistance = std::sqrt(d2);
  }
  switch (m_aiState) {
    case CAIState_Idle: WorkIdle(); break;
    case CAIState_Run: WorkRun(delta); break;
    case CAIState_Run_Fast:
      Turn(glm::vec3(1.0f, 0.0f, 0.0f), delta);
      // This run always goes along +x, whatever the target. The clip is sped up by the same factor
      // in SetAIBasePlayerState, which keeps steps and speed together.
      Move(glm::vec3(1.0f, 0.0f, 0.0f) * m_moveSpeed * kRunFastFactor * delta);
      break;
    case CAIState_CommonAttack:
    case CAIState_CommonAttack1:
    case CAIState_CommonAttack2:
    case CAIState_CommonAttack3: WorkCommonAttack(delta, *animation); break;
    case CAIState_WaitSpecialAttack:
    case CAIState_WaitSpecialAttackLoop:
    case CAIState_SpecialAttack: WorkSpecialSkill(delta, *animation); break;
    case CAIState_Sprint: {
      Turn(m_moveDir, delta);
      Move(m_moveDir * m_SprintSpeed * delta);
      m_beBeforeAttackedPosition = Position();
      // The end is passed once the way to it points against the movement: with the end at x = 6,
      // the product is 1 at 5.9 and -1 at 6.1. A zero direction, from a sprint begun on the target
      // itself, ends at once.
      const glm::vec3 toEnd = engine::Normalized(m_sprintTargetPos - Position());
      if (glm::dot(m_moveDir, toEnd) < 0 || m_moveDir == glm::vec3(0.0f)) SetAIBasePlayerState(CAIState_Idle);
      break;
    }
    case CAIState_HitBack:
      m_hitBackTime -= delta;
      // Moves without turning, so the unit keeps facing as it did when it was hit.
      Move(m_moveDir * m_SprintSpeed * delta);
      m_beBeforeAttackedPosition = Position();
      if (m_hitBackTime < 0) SetAIBasePlayerState(CAIState_Idle);
      break;
    case CAIState_BeAttacked:
      if (!animation->IsPlaying()) SetAIBasePlayerState(CAIState_Idle);
      break;
    default: break;
  }
  // Energy also grows in the states for which the switch has no case.
  AddPlayerMP();
}

void CAIBasePlayer::SinkCorpse(float delta) {
  if (m_dieWaitTime > 0) {
    m_dieWaitTime -= delta;
    if (m_dieWaitTime < 0) {
      m_dieWaitTime = 0;
      m_dieSinkTime = kSinkTime;
    }
  }
  // The frame that ends the wait already takes the first step down. Once the sink time is below 0
  // this block is no longer entered, and m_dieFinished stays set.
  if (m_dieWaitTime <= 0 && m_dieSinkTime > 0) {
    m_dieSinkTime -= delta;
    Move(glm::vec3(0.0f, -kSinkSpeed * delta, 0.0f));
    if (m_dieSinkTime < 0) m_dieFinished = true;
  }
}

void CAIBasePlayer::WorkIdle() {
  if (!m_targetPlayer) return;
  m_targetDistance = std::sqrt(CAIFcatoryManage::PowerDistanceOfTwoPlayer(*this, *m_targetPlayer));
  m_skillTarget = nullptr;
  // A skill goes before the common attacks and ends the work of this frame.
  if (TryAutoSkill()) return;
  for (int i = 0; i < 4; ++i) {
    // The lowest charged slot wins. With no slot charged the unit stays idle, even when its target
    // is out of range.
    if (!m_attackwaiting[static_cast<std::size_t>(i)]) continue;
    m_curSkillIndex = i;
    if (m_attackDistance > m_targetDistance) {
      // Relies on the four common attack states being numbered in a row: slot 2 gives
      // CAIState_CommonAttack2.
      SetAIBasePlayerState(static_cast<CAIState>(CAIState_CommonAttack + i));
      m_attackFired = false;
      m_attackDelay = ShotDelay(i);
    } else {
      SetAIBasePlayerState(CAIState_Run);
    }
    return;
  }
}

void CAIBasePlayer::WorkRun(float delta) {
  engine::Transform* const root = m_rootTrans.Get();
  if (!Alive(m_targetPlayer) || !root) {
    SetAIBasePlayerState(CAIState_Idle);
    return;
  }
  const glm::vec3 target = m_targetPlayer->Position();
  m_moveDir = engine::Normalized(target - root->position());
  battle::TurnTowards(*root, m_moveDir, delta * kTurnRate);
  root->SetPosition(root->position() + m_moveDir * m_moveSpeed * delta);
  m_beBeforeAttackedPosition = root->position();
  // Distance on the ground only; a difference in height does not count.
  const float dx = m_beBeforeAttackedPosition.x - target.x, dz = m_beBeforeAttackedPosition.z - target.z;
  m_targetDistance = std::sqrt(dx * dx + dz * dz);
  // Stops well inside the range that WorkIdle asks for: with a range of 5 the run ends below 4, so
  // a target stepping back a little can still be attacked without another run.
  if (m_targetDistance < 0.8f * m_attackDistance) SetAIBasePlayerState(CAIState_Idle);
}

void CAIBasePlayer::WorkCommonAttack(float delta, const CAnimationManage& animation) {
  const int slot = m_curSkillIndex;
  if (m_targetPlayer) {
    m_moveDir = engine::Normalized(m_targetPlayer->Position() - Position());
    Turn(m_moveDir, delta);
  }
  // With a delay of 0.3 and frames of 0.1 the shot leaves on the third frame; kFired absorbs the
  // rounding left over. A delay of 0 fires on the first frame.
  if (m_attackDelay > kCounting) {
    m_attackDelay -= delta;
    if (m_attackDelay <= kFired) {
      m_attackDelay = -1;  // fired: counts no further until the next attack
      FireCommonShot(slot);
    }
  }
  // Both conditions are needed: a clip that ends before the delay does not cost the unit its shot.
  if (m_attackFired && !animation.IsPlaying()) {
    SetAIWaitBasePlayerState(CAIState_Idle, engine::WrapMode::Loop);
    m_attackFired = false;
    m_attackDelay = ShotDelay(slot);
  }
}

void CAIBasePlayer::FireCommonShot(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  // The slot is checked before the index is used. The copied pointer keeps the row alive while the
  // shot is made.
  const std::shared_ptr<SkillData> skill = slot >= 0 && slot < 4 ? m_skillDatas[index] : nullptr;
  if (skill) {
    const glm::vec3 at = BindPosition(skill->BindPosition);
    ShowBeforeShoot(*skill, at, m_targetPlayer);
    // Each common attack charges the special skill, by an amount that depends on the slot.
    if (m_clientData) AddPlayerSkillMP(m_clientData->GetCharacterAddEngry(slot), SkillDataCache_SKILL_INDEX);
    if (CSkillObject* shot = TakeShot(skill, at)) {
      // Only slot 0 hands the unit's own attack to the shot. With attack 100, a bonus value of 20
      // and a percentage of 0.5 it carries 1.5 * 120 = 180.
      if (slot == 0) {
        if (skill->DamageType == SKILL_HURT_TYPE_Mofa) {
          shot->InitSkillExternValue(
              (1 + m_bufferState.m_addAttack_Percent_0) * (MagicAttack + m_bufferState.m_addAttack_Value_0),
              SKILL_HURT_TYPE_Mofa, false);
        } else if (skill->DamageType == SKILL_HURT_TYPE_Wuli) {
          shot->InitSkillExternValue(
              (1 + m_bufferState.m_addAttack_Percent_1) * (PhysicAttack + m_bufferState.m_addAttack_Value_1),
              SKILL_HURT_TYPE_Wuli, false);
        }
      }
      // A skill that is not for enemies goes to the caster itself.
      CAIBasePlayer* target = skill->SkillArmType != CATTACKARM_TYPE_Enemy ? this : m_targetPlayer;
      // Without a target the shot is aimed at the unit's own position.
      const glm::vec3 targetAt = target ? target->Position() : Position();
      shot->StartTraceSkill(this, target, targetAt, static_cast<TraceMove>(skill->BulletPath));
      if (skill->MoveEffect == SKILL_MOVE_EFFECT_SPRIT) StartSprintState(targetAt);
    }
    m_attackFired = true;
  }
  // The slot is emptied even when no shot could be made, so WorkIdle does not pick it again until
  // it has recharged.
  if (slot >= 0 && slot < kSlotCount) {
    m_attackwaiting[index] = false;
    m_skillEnergy[index] = 0;
  }
}

void CAIBasePlayer::ShowBeforeShoot(const SkillData& skill, glm::vec3 at, const CAIBasePlayer* target) {
  if (skill.EffectBeforeShoot.empty()) return;
  CEffectGObject* effect = CEffectGObjectManage::AddNewEffect();
  if (!effect) return;
  effect->InitEffect(skill.EffectBeforeShoot, at, nullptr, nullptr, false);
  effect->SetTimeStart(0.3f, 0);
  if (target) effect->SetQuaternion(engine::LookRotation(target->Position() - Position()));
}

// The slogan sounds only once there is an object to launch. The caller still has to start its
// flight with StartTraceSkill.
CSkillObject* CAIBasePlayer::TakeShot(const std::shared_ptr<SkillData>& skill, glm::vec3 at) {
  CSkillObject* shot = CSkilldObjectManage::AddNewSkillObject();
  if (!shot) return nullptr;
  const auto& voice = GlobalRPG::attackAudioPlay();
  if (voice && !skill->SkillSlogan.empty()) voice(at, skill->SkillSlogan);
  shot->Init(at, m_AIBaseCamp, m_aiPlayerID, skill);
  return shot;
}

glm::vec3 CAIBasePlayer::BindPosition(int point) {
  engine::Transform* t = GetBindTransform(static_cast<BIND_POINT_TYPE>(point));
  // A model without this bind point uses the unit's root position.
  return t ? t->position() : Position();
}

float CAIBasePlayer::ShotDelay(int slot) const {
  // Without character data the delay is 0, so the shot leaves on the first frame of the attack.
  return m_clientData ? m_clientData->GetCharacterSkillDelay(slot) : 0.0f;
}

void CAIBasePlayer::Turn(glm::vec3 direction, float delta) {
  if (m_rootTrans) battle::TurnTowards(*m_rootTrans, direction, delta * kTurnRate);
}

void CAIBasePlayer::Move(glm::vec3 step) {
  if (m_rootTrans) m_rootTrans->SetPosition(m_rootTrans->position() + step);
}

// ---- energy ----

void CAIBasePlayer::AddPlayerSkillMP(float amount, int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  const auto index = static_cast<std::size_t>(slot);
  const auto& skill = m_skillDatas[index];
  float& energy = m_skillEnergy[index];
  // Negative energy marks a slot that does not charge; it stays as it is until something else sets
  // it.
  if (energy < 0 || !skill) return;
  energy += amount;
  // Energy is capped, so 95 plus 10 with a maximum of 100 gives 100. Only common skills raise the
  // flag that WorkIdle looks for.
  if (energy >= skill->SkillEngryMax) {
    energy = skill->SkillEngryMax;
    if (skill->SkillType == SKILL_CAUSE_CONDITION_Common) m_attackwaiting[index] = true;
  }
  if (slot == SkillDataCache_SKILL_INDEX) ReportSkillEnergy();
}

void CAIBasePlayer::ReportSkillEnergy() {
  const auto& skill = m_skillDatas[SkillDataCache_SKILL_INDEX];
  const float max = skill ? skill->SkillEngryMax : 0.0f;
  // Sends the filled share, such as 45 of 60 as 0.75; a missing skill or a maximum of 0 sends 0
  // and avoids the division.
  _onChangeMp.Invoke(max != 0 ? m_skillEnergy[SkillDataCache_SKILL_INDEX] / max : 0.0f);
}

void CAIBasePlayer::AddPlayerMP() {
  const float delta = engine::Time::deltaTime();
  for (int i = 0; i < kSlotCount; ++i) {
    if (const auto& skill = m_skillDatas[static_cast<std::size_t>(i)])
      AddPlayerSkillMP(skill->SkillEngryAddSpeed * delta, i);
  }
}

void CAIBasePlayer::AddKillEnemyMP() {
  if (m_clientData)
    AddPlayerSkillMP(m_clientData->GetCharacterAddEngry(SkillDataCache_KILLENEMY),
                     SkillDataCache_SKILL_INDEX);
}
