// A battle unit's special skill (slot 4): aiming by the player while the game time stands still,
// the automatic cast, the cast itself, and the skills that a death triggers.
#include <glm/geometric.hpp>

#include "battle/CAIBasePlayer.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CSkillObject.h"
#include "battle/GlobalRPG.h"
#include "battle/SkillEnums.h"
#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {
// Margins around zero for m_skillDelay: above kCounting a shot is pending, at or below kFired it
// goes off, and -1 means that none is pending. A delay of exactly 0 therefore still counts as
// pending.
constexpr float kFired = 0.00001f;
constexpr float kCounting = -0.00001f;
constexpr std::size_t kSpecial = SkillDataCache_SKILL_INDEX;

// A negative winning camp means that the battle is still open.
bool Decided() {
  return CAIFcatoryManage::m_winCampID() >= 0;
}
}  // namespace

// Also guarantees that the skill row exists, which lets callers dereference it. It turns false as
// soon as CommitSpecialSkill clears the waiting flag.
bool CAIBasePlayer::SpecialReady() const {
  return m_attackwaiting[kSpecial] && m_aiState != CAIState_Die && !Decided() && m_skillDatas[kSpecial];
}

// Casting distance plus effect radius, since a target just outside the first can still be touched:
// 8 and 3 give 11. Without a skill it is 0.
float CAIBasePlayer::SpecialReach() const {
  const auto& skill = m_skillDatas[kSpecial];
  return skill ? skill->HitMaxDistance + skill->DamageRange1 : 0.0f;
}

void CAIBasePlayer::StartSpecialSkillState() {
  // An energy of -1 marks a cast that is committed but not yet fired. With the automatic cast on,
  // TryAutoSkill does the work without stopping time.
  if (!SpecialReady() || m_skillEnergy[kSpecial] == -1 || SetAutoSkill()) return;
  const SkillData& skill = *m_skillDatas[kSpecial];
  SetAIBasePlayerState(CAIState_WaitSpecialAttack);
  m_waitSkillSelect = true;
  engine::Time::SetTimeScale(0);
  // With the time scale at 0 the caster's animation would stand still too, and WorkSpecialSkill
  // waits for it to finish.
  if (m_animationManage) m_animationManage->SetNoScaleAnimation(true);
  m_selectAudioDelay = skill.SelectDelay;
  m_skillTarget = nullptr;
  m_skillTargetPostion = glm::vec3(0.0f);
  m_skillHasTarget = false;
  if (const auto& hook = GlobalRPG::startSpecialSkillState())
    hook(m_rootTrans.Get(), skill.DamageRangeType, skill.DamageRange1);
  CAIFcatoryManage::SetBrightTexture(this);
  if (Alive(m_targetPlayer)) {
    m_skillTarget = m_targetPlayer;
  } else {
    CAIFcatoryManage::SearchNearestPosEnemy(Position(), m_AIBaseCamp, *this, m_skillTarget, SpecialReach(),
                                            false, false);
  }
  // Recorded before the area case below clears the pointer, so the flag still tells that someone
  // was found.
  m_skillHasTarget = m_skillTarget != nullptr;
  if (skill.DamageRangeType != AttackRange_Single) {
    // With nobody found, the aim starts at full casting distance along the x axis: a caster at (2,
    // 0, 3) with distance 8 aims at (10, 0, 3).
    m_skillTargetPostion = m_skillTarget ? m_skillTarget->Position()
                                         : Position() + glm::vec3(1.0f, 0.0f, 0.0f) * skill.HitMaxDistance;
    m_skillTarget = nullptr;
  }
}

void CAIBasePlayer::UpdateSpecialSkillState(glm::vec3 point) {
  if (!SpecialReady()) return;
  const SkillData& skill = *m_skillDatas[kSpecial];
  // This shape has nothing to aim, so the target flag from the start of aiming stands.
  if (skill.DamageRangeType == AttackRange_All) return;
  const glm::vec3 caster = Position();
  glm::vec3 ground = point - caster;
  ground.y = 0;
  // A point beyond casting distance is pulled back onto the circle around the caster, keeping its
  // own height. With the caster at the origin and distance 8, (30, 0, 40) becomes (4.8, 0, 6.4).
  if (glm::length(ground) > skill.HitMaxDistance) {
    const glm::vec3 onCircle = caster + engine::Normalized(ground) * skill.HitMaxDistance;
    point = glm::vec3(onCircle.x, point.y, onCircle.z);
  }
  // Judged afresh for every point; otherwise a unit touched earlier in the drag would still allow
  // the cast.
  m_skillHasTarget = false;
  glm::vec3 aim = point;
  if (skill.DamageRangeType != AttackRange_Single) {
    m_skillTarget = nullptr;
    m_skillTargetPostion = point;
    // Everyone else is dimmed first, and the units found below are then lit again, so those that
    // dropped out of the area lose their highlight.
    for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers()) {
      if (!unit || unit == this) continue;
      unit->SetTextureColorBright(0.6f);
      unit->ShowHPProcess(false);
    }
    const bool friends = skill.SkillArmType == CATTACKARM_TYPE_Friend;
    auto& found = CAIFcatoryManage::m_searchResultPlayers();
    // The result list is shared, and a shape without a search would otherwise light up the units
    // of an earlier one.
    found.clear();
    switch (skill.DamageRangeType) {
      case AttackRange_Around:
        CAIFcatoryManage::SearchPostionAroundEnemys(m_AIBaseCamp, point, SpecialReach(), friends, false);
        break;
      case AttackRange_Sector:
        CAIFcatoryManage::SearchPostionSectorEnemys(m_AIBaseCamp, caster, point, SpecialReach(),
                                                    skill.DamageRange2, friends, false);
        break;
      case AttackRange_Rect:
        CAIFcatoryManage::SearchPositionRectEnemys(m_AIBaseCamp, caster, point, SpecialReach(),
                                                   skill.DamageRange2, friends, false);
        break;
      default: break;
    }
    for (CAIBasePlayer* unit : found) {
      if (!unit || !unit->m_rootTrans) continue;
      unit->SetTextureColorBright(1.3f);
      unit->ShowHPProcess(true);
      m_skillHasTarget = true;
    }
  } else {
    // The old target is dimmed before the search, which may put another unit in m_skillTarget.
    if (m_skillTarget) {
      m_skillTarget->SetTextureColorBright(0.6f);
      m_skillTarget->ShowHPProcess(false);
    }
    CAIFcatoryManage::SearchNearestPosEnemy(point, m_AIBaseCamp, *this, m_skillTarget, SpecialReach(), false,
                                            false);
    if (m_skillTarget) {
      m_skillTarget->SetTextureColorBright(1.3f);
      m_skillTarget->ShowHPProcess(true);
      m_skillHasTarget = true;
      aim = m_skillTarget->Position();
    }
  }
  if (const auto& hook = GlobalRPG::updateSpecialSkillState())
    hook(m_rootTrans.Get(), point, aim, skill.DamageRangeType, skill.HitMaxDistance);
}

void CAIBasePlayer::EndSpecialSkillState() {
  // Comes before the checks so that the highlights go even when the cast is no longer possible.
  CAIFcatoryManage::RevertBrightTexture();
  if (!SpecialReady() || !m_waitSkillSelect) return;
  if (m_skillHasTarget) {
    CommitSpecialSkill();
    // Clearing this flag releases WorkSpecialSkill from its wait. Time stays stopped until that
    // method enters the attack state and calls RestartGameTime.
    m_waitSkillSelect = false;
    return;
  }
  // Nothing in reach: the skill stays ready and the game time goes on.
  m_waitSkillSelect = false;
  engine::Time::SetTimeScale(1);
  if (m_animationManage) m_animationManage->SetNoScaleAnimation(false);
  SetAIBasePlayerState(CAIState_Idle);
  if (const auto& hook = GlobalRPG::endSpecialSkillState()) hook();
}

// Spends the skill before the shot exists: the cleared flag and the -1 block a second cast, and
// FireSpecialShot later puts the energy back to 0.
void CAIBasePlayer::CommitSpecialSkill() {
  m_attackwaiting[kSpecial] = false;
  m_skillEnergy[kSpecial] = -1;
  m_skillDelay = ShotDelay(SkillDataCache_SKILL_INDEX);
  ReportSkillEnergy();
}

bool CAIBasePlayer::TryAutoSkill() {
  if (!SetAutoSkill() || !SpecialReady()) return false;
  if (Alive(m_targetPlayer)) {
    m_skillTarget = m_targetPlayer;
  } else {
    CAIFcatoryManage::SearchNearestPosEnemy(Position(), m_AIBaseCamp, *this, m_skillTarget, SpecialReach(),
                                            false, false);
  }
  // Without a target nothing has been spent, so the cast can be tried again later.
  if (!m_skillTarget) return false;
  m_skillHasTarget = true;
  CommitSpecialSkill();
  SetAIBasePlayerState(CAIState_WaitSpecialAttack);
  return true;
}

void CAIBasePlayer::RestartGameTime() {
  if (m_animationManage) m_animationManage->SetNoScaleAnimation(false);
  engine::Time::SetTimeScale(1);
  if (const auto& hook = GlobalRPG::endSpecialSkillState()) hook();
}

// Steps the cast from wind-up through the aiming loop to the attack. The wind-up ends with its
// animation, the loop when EndSpecialSkillState clears m_waitSkillSelect, and the attack once the
// shot is out and the animation is over.
void CAIBasePlayer::WorkSpecialSkill(float delta, const CAnimationManage& animation) {
  if (m_aiState == CAIState_WaitSpecialAttack) {
    if (animation.IsPlaying()) return;
    if (m_waitSkillSelect) {
      SetAIBasePlayerState(CAIState_WaitSpecialAttackLoop);
      return;
    }
    SetAIBasePlayerState(CAIState_SpecialAttack);
    // The automatic cast never stopped the time, so there is nothing to restart.
    if (!SetAutoSkill()) RestartGameTime();
    return;
  }
  if (m_aiState == CAIState_WaitSpecialAttackLoop) {
    if (m_waitSkillSelect) return;
    SetAIBasePlayerState(CAIState_SpecialAttack);
    RestartGameTime();
    return;
  }
  if (m_delayAudioTime != -1) {
    m_delayAudioTime -= delta;
    if (m_delayAudioTime <= 0) {
      // Back to -1, which means no voice pending, so the line is spoken once.
      m_delayAudioTime = -1;
      const auto& voice = GlobalRPG::rpgAudioPlay();
      if (voice && m_clientData && !m_clientData->AttackAnimSlogan.empty())
        voice(BindPosition(BIND_POINT_TYPE_Head), m_clientData->AttackAnimSlogan);
    }
  }
  Turn((m_skillTarget ? m_skillTarget->Position() : m_skillTargetPostion) - Position(), delta);
  if (m_skillDelay > kCounting) {
    m_skillDelay -= delta;
    // With a delay of 0.05 and steps of 0.02 the rest is 0.03, 0.01, then -0.01, so the shot
    // leaves on the third step.
    if (m_skillDelay <= kFired) {
      m_skillDelay = -1;
      FireSpecialShot();
    }
  }
  // Needs both conditions: an animation shorter than the shot delay must not end the attack before
  // the shot is out.
  if (m_attackFired && !animation.IsPlaying()) {
    SetAIBasePlayerState(CAIState_Idle);
    m_attackFired = false;
    m_skillDelay = ShotDelay(SkillDataCache_SKILL_INDEX);
  }
}

void CAIBasePlayer::FireSpecialShot() {
  // Holds its own reference so that the row outlives any change of the slot during the shot.
  const std::shared_ptr<SkillData> skill = m_skillDatas[kSpecial];
  // Set before the null check, so WorkSpecialSkill can leave the attack state even when there is
  // no skill row.
  m_attackFired = true;
  m_attackwaiting[kSpecial] = false;
  if (!skill) return;
  const glm::vec3 at = BindPosition(skill->BindPosition);
  ShowBeforeShoot(*skill, at, m_targetPlayer);
  // Replaces the -1 of the commit, so the energy gained next is counted from 0.
  m_skillEnergy[kSpecial] = 0;
  if (m_clientData) {
    AddPlayerSkillMP(m_clientData->GetCharacterAddEngry(SkillDataCache_SKILL_INDEX),
                     SkillDataCache_SKILL_INDEX);
  } else {
    ReportSkillEnergy();
  }
  const glm::vec3 aimAt = m_skillTarget ? m_skillTarget->Position() : m_skillTargetPostion;
  if (CSkillObject* shot = TakeShot(skill, at)) {
    // Skills not aimed at enemies start on the caster itself, whatever target was chosen.
    if (skill->SkillArmType != CATTACKARM_TYPE_Enemy) {
      shot->StartTraceSkill(this, this, Position(), static_cast<TraceMove>(skill->BulletPath));
    } else {
      shot->StartTraceSkill(this, m_skillTarget, aimAt, static_cast<TraceMove>(skill->BulletPath));
    }
  }
  if (skill->MoveEffect == SKILL_MOVE_EFFECT_SPRIT) StartSprintState(aimAt);
}

void CAIBasePlayer::CauseTheConditionSkill(int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  const auto index = static_cast<std::size_t>(slot);
  const auto& skill = m_skillDatas[index];
  // Only a revive skill with full energy goes on from here.
  if (!skill || m_skillEnergy[index] < skill->SkillEngryMax || skill->DamageType != SKILL_HURT_TYPE_FuHuo)
    return;
  CAIBasePlayer* dead = CAIFcatoryManage::m_lastDiePlayer();
  // A unit can revive itself only with a skill aimed at itself; the friend case below needs a
  // living caster's skill aimed at friends.
  if (dead == this && m_aiState == CAIState_Die) {
    if (skill->SkillArmType != CATTACKARM_TYPE_Self) return;
    SetCurrentHp(m_maxHp);
    SetAIBasePlayerState(CAIState_Idle);
    m_skillEnergy[index] = 0;
    return;
  }
  if (!dead || skill->SkillArmType != CATTACKARM_TYPE_Friend) return;
  dead->SetCurrentHp(dead->m_maxHp);
  dead->SetAIBasePlayerState(CAIState_Idle);
  m_skillEnergy[index] = 0;
  // Zero counts as pending, so the shot leaves on the first attack step of WorkSpecialSkill.
  m_skillDelay = 0;
  SetAIBasePlayerState(CAIState_SpecialAttack);
}
