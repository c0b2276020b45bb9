/*
 * Runs the shown figures of the corps battle through running, fighting, dying, cheering and
 * retreating, one small state machine step per frame. Figures live in a pool: one is taken out
 * fresh, initialised, bound to its scene object and then given a corps to fight, in that order,
 * since the later steps read what the earlier ones set. A landed blow goes to CBaseAiCorpsManage,
 * which holds the camps' death budget, so lost hit points alone do not kill a figure. A dead
 * figure flies, lies, sinks and is marked; the next pool pass destroys its object and recycles it.
 */
#include "citybattle/CSoldierAnimation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "battle/BattleMotion.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CorpsBullet.h"
#include "core/ClientContext.h"
#include "core/SceneHelpers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/Time.h"

using engine::WrapMode;

// Indexed by the number given to ChangeAnimation, which is often a cast move type, attack type or
// action. Reordering entries or those enums changes which clip plays.
const std::array<std::string, 8> CSoldierAnimation::animationName = {"stand",  "run",     "run",  "attack_01",
                                                                     "die_02", "shengli", "fail", "stand"};
// Parallel to animationName. The attack clip must play once, because FrameAttack takes the end of
// playback as the end of the swing; the death clip holds its last pose while the body lies.
const std::array<WrapMode, 8> CSoldierAnimation::animationWrap = {
    WrapMode::Loop,         WrapMode::Loop, WrapMode::Loop, WrapMode::Once,
    WrapMode::ClampForever, WrapMode::Loop, WrapMode::Loop, WrapMode::Loop};

namespace {

struct SoldierPoolState {
  SSList::SList<CSoldierAnimation> pool;
};

bool WallStands() {
  return CBaseAiCorpsManage::S().m_hasCityWall;
}

// Dropping the height keeps a figure upright when it turns towards something higher or lower.
glm::vec3 Ground(glm::vec3 v) {
  return {v.x, 0.0f, v.z};
}

// A roll of the battle's figures in first .. first + count - 1.
int Roll(int first, int count) {
  // Draw gives 0 to 9999 from one sequence shared by the battle, so an added, dropped or reordered
  // roll shifts all later ones. Roll(3000, 2000) gives 3000 to 4999.
  return first + CBaseAiCorpsManage::Draw() % count;
}

struct ShotKind {
  const char* resource;
  float traceHeight;
  float gravity;
  int hit;
};
constexpr ShotKind kArrow{"attack", 1, 13, 1};
constexpr ShotKind kStone{"che_attack", 8, 23, 3};

}  // namespace

void PlayDieAnimation::PlayAnimation() {
  // FrameDie calls this on every frame of the sinking, so without the latch the animations would
  // be told to play again each time.
  if (_isPlay) return;
  for (const auto& object : Objs)
    if (object)
      if (auto animation = object->GetComponent<engine::Animation>()) animation->Play();
  _isPlay = true;
}

// Resets only part of the figure; the remaining fields rely on the fresh value assigned in
// GetNewSildierAnimation. Must run before SetTransform, whose references it would clear.
void CSoldierAnimation::InitSoldierAnimation(int index, float p_attackDistance, float p_moveSpeed,
                                             int p_campID, int p_corpType,
                                             const std::shared_ptr<SoldierClientData>& p_soldierData) {
  m_soldierData = p_soldierData;
  m_attackDistance = p_attackDistance;
  m_moveSpeed = p_moveSpeed;
  m_currentIndex = index;
  m_campID = p_campID;
  m_corpType = p_corpType;
  m_animation = nullptr;
  m_animState.clear();
  m_animName.clear();
  m_animationClosed = false;
  m_soldierTrans = nullptr;
  m_remove = false;
  m_childSoldierTrans.clear();
  _dieAnimationObj = nullptr;
  m_selfCorps = nullptr;
  m_targetCorps = nullptr;
  m_targetSoldier = nullptr;
  m_nearestAttackTrans = nullptr;
  m_animationAction = SOLDIER_ACTION_Idle;
  // Hit points depend on the corps type: an ordinary figure at 16 is used up by 16 blows of 1, a
  // catapult by 32.
  if (p_corpType == CORP_TYPE_RAMPART)
    m_tempHPCount = 320;
  else if (p_corpType >= CORP_TYPE_ANTI_INFTRY)
    m_tempHPCount = 80;
  else if (p_corpType == CORP_TYPE_CATAPULT)
    m_tempHPCount = 32;
  else
    m_tempHPCount = 16;
  // Replaces the plain reach set above with 1.00 to 1.99 times its value, so figures of one corps
  // stop at different distances. A reach of 2 with a roll of 50 becomes 3.
  m_attackDistance = p_attackDistance * (1.0f + static_cast<float>(Roll(0, 100)) * 0.01f);
}

// Needs the corps type already set, as only the wall collects aim points and collapse animations.
// The figure starts on its slot's position; a null figure transform leaves it without animation,
// and OnFrame then skips it.
void CSoldierAnimation::SetTransform(const engine::Ref<engine::Transform>& p_parentTran,
                                     const engine::Ref<engine::Transform>& p_soilderTran) {
  m_soldierTrans = p_soilderTran;
  m_parentTrans = p_parentTran;
  if (!p_soilderTran) return;
  engine::GameObject& object = p_soilderTran->gameObject();
  m_animation = object.GetComponent<engine::Animation>();
  if (!m_animation) m_animation = object.GetComponentInChildren<engine::Animation>(true);
  if (p_parentTran) p_soilderTran->SetPosition(p_parentTran->position());
  if (m_corpType == CORP_TYPE_RAMPART) {
    if (auto aims = object.GetComponent<CatchChildTrans>()) m_childSoldierTrans = aims->transChilds;
    _dieAnimationObj = object.GetComponent<PlayDieAnimation>();
  }
}

// Infantry and cavalry search with themselves as the reference, the others with their index in the
// corps. Without a target corps the previous target stays.
void CSoldierAnimation::FindTargetSoldier() {
  if (!m_targetCorps) return;
  m_targetSoldier = m_corpType == CORP_TYPE_INFANTRY || m_corpType == CORP_TYPE_CAVALRY
                        ? m_targetCorps->SearchEnemySoldier(-1, this)
                        : m_targetCorps->SearchEnemySoldier(m_currentIndex, nullptr);
}

// The target has to be found before its nearest attack point can be asked for.
void CSoldierAnimation::SetAttackCorps(CBaseAiCorps* p_targetCorps, CBaseAiCorps* p_selfCorps) {
  m_targetCorps = p_targetCorps;
  m_selfCorps = p_selfCorps;
  m_targetSoldier = nullptr;
  FindTargetSoldier();
  if (m_targetSoldier) m_nearestAttackTrans = m_targetSoldier->NearestAttackPoint(*this);
  const float s = m_soldierData ? m_soldierData->speedRotio : 1.0f;
  // The row's ratio s sets how evenly a corps follows its slots: s = 1 gives every figure 0.5, s =
  // 0 spreads them from 0.1 to about 0.69. With s = 0.5 and a roll of 50 it is 0.2 + 0.15 + 0.1 =
  // 0.45.
  m_speedRotio = 0.4f * s + static_cast<float>(Roll(0, 100)) * 0.006f * (1.0f - s) + 0.1f;
}

// While the wall stands, defenders keep the standing clip where others would run and do not walk
// to their targets.
bool CSoldierAnimation::HoldsBehindWall() const {
  return WallStands() && m_campID == CORP_ATTACETYPE_DEFEND;
}

// Ignored without an animation, once the animation is closed, or while dying. A request to die
// only raises a flag; the death itself starts in SetAnimationDie, after the camp's budget has
// agreed.
void CSoldierAnimation::ChangeAction(SOLDIER_ACTION p_action) {
  if (!m_animation || m_animationClosed || Dying()) return;
  if (p_action == SOLDIER_ACTION_Die) {
    m_waitDieState = true;
    return;
  }
  const auto rowMoveType = [this] {
    return m_soldierData ? static_cast<Soldier_MoveType>(m_soldierData->moveType) : Soldier_MoveType_Idle;
  };
  switch (p_action) {
    case SOLDIER_ACTION_Idle:
      m_animationAction = p_action;
      ChangeAnimation(0, 1);
      break;
    case SOLDIER_ACTION_Run:
    case SOLDIER_ACTION_WinChase:
      m_animationAction = SOLDIER_ACTION_Run;
      m_moveType = rowMoveType();
      // The chase is stored as a plain run, and this timer is what sets it apart: FrameRun pushes
      // the goal outwards once it falls below zero.
      if (p_action == SOLDIER_ACTION_WinChase) m_actionRunTime = 1.5f;
      ChangeAnimation(HoldsBehindWall() ? 0 : static_cast<int>(m_moveType), 1);
      break;
    case SOLDIER_ACTION_Attack:
      m_animationAction = p_action;
      m_attackType = Soldier_AttackType_Idle;
      ChangeAnimation(0, 1);
      break;
    case SOLDIER_ACTION_BattleWin:
      m_animationAction = p_action;
      m_battleWinType = Soldier_BattleWin_Idle;
      ChangeAnimation(0, 1);
      // A wait of 0 to 0.99 seconds, so the figures do not all start cheering on the same frame.
      m_battleWinTime = static_cast<float>(Roll(0, 100)) * 0.01f;
      break;
    case SOLDIER_ACTION_BattleFail:
      m_animationAction = p_action;
      // m_moveType is left alone, so the retreat in OnFrame follows the slot in the manner of the
      // last run.
      m_failType = Soldier_FailType_Run;
      ChangeAnimation(1, 1);
      break;
    default: m_animationAction = p_action; break;
  }
}

// Acts only on running or attacking figures. FrameAttack has no step for the wait type, so a
// waiting attacker stands still until this is called again with false.
void CSoldierAnimation::SetAttackWaitState(bool p_waitState) {
  if (m_animationAction == SOLDIER_ACTION_Run) {
    m_moveType = p_waitState || !m_soldierData ? Soldier_MoveType_Idle
                                               : static_cast<Soldier_MoveType>(m_soldierData->moveType);
    ChangeAnimation(static_cast<int>(m_moveType), 2);
  } else if (m_animationAction == SOLDIER_ACTION_Attack) {
    m_attackType = p_waitState ? Soldier_AttackType_Wait : Soldier_AttackType_Idle;
    ChangeAnimation(p_waitState ? Soldier_AttackType_Wait : 0, 1);
  }
}

void CSoldierAnimation::OnFrame() {
  if (m_remove || !m_soldierTrans) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_soldierTrans;
  switch (m_animationAction) {
    case SOLDIER_ACTION_Run: FrameRun(); break;
    case SOLDIER_ACTION_Attack: FrameAttack(); break;
    case SOLDIER_ACTION_Die: FrameDie(); break;
    case SOLDIER_ACTION_BattleWin:
      if (const auto& camera = CBaseAiCorpsManage::S().s_cameraTrans)
        battle::TurnTowards(self, Ground(camera->position() - self.position()), dt * 3);
      if (m_battleWinType == Soldier_BattleWin_Idle) {
        m_battleWinTime -= dt;
        if (m_battleWinTime < 0) {
          m_battleWinType = Soldier_BattleWin_Win;
          ChangeAnimation(5, 1);
        }
      }
      break;
    case SOLDIER_ACTION_BattleFail:
      if (!m_parentTrans) break;
      if (m_moveType == Soldier_MoveType_Delay) {
        // Closes a share of the remaining gap each frame, at twice the rate of a run: 0.02 s with
        // a ratio of 0.5 covers a tenth. The cap at 1 stops a long frame from overshooting the
        // slot.
        self.SetPosition(
            glm::mix(self.position(), m_parentTrans->position(), std::min(dt * m_speedRotio * 10, 1.0f)));
        self.SetRotation(battle::Nlerp(self.rotation(), m_parentTrans->rotation(), dt * 3));
      } else if (m_moveType == Soldier_MoveType_Syn) {
        self.SetPosition(m_parentTrans->position());
        self.SetRotation(m_parentTrans->rotation());
      }
      break;
    default: break;
  }
}

// Delayed figures trail behind their slot and ease towards it, synchronous ones sit exactly on it;
// with any other move type the figure stays where it is.
void CSoldierAnimation::FrameRun() {
  if (!m_parentTrans) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_soldierTrans;
  if (m_moveType == Soldier_MoveType_Delay) {
    m_actionRunTime -= dt;
    glm::vec3 goal = m_parentTrans->position();
    // Widens the formation: a slot at local x = 2 has its goal moved a further 3 along x.
    if (m_actionRunTime < 0) goal += 1.5f * m_parentTrans->localPosition();
    self.SetPosition(glm::mix(self.position(), goal, std::min(dt * m_speedRotio * 5, 1.0f)));
    self.SetRotation(battle::Nlerp(self.rotation(), m_parentTrans->rotation(), dt * 3));
  } else if (m_moveType == Soldier_MoveType_Syn) {
    self.SetPosition(m_parentTrans->position());
    self.SetRotation(m_parentTrans->rotation());
  }
}

// A removed figure has lost its transform, while a falling one still has it but is dying. Either
// sends the attacker back to searching.
bool CSoldierAnimation::TargetAlive() const {
  return m_targetSoldier && m_targetSoldier->m_soldierTrans && !m_targetSoldier->Dying();
}

// Cycles from idle (interval, then target search) to tracking to the swing and back to idle.
// Losing the target while tracking also returns to idle.
void CSoldierAnimation::FrameAttack() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_soldierTrans;
  switch (m_attackType) {
    case Soldier_AttackType_Idle:
      // The interval must drop below zero, so even an interval of 0 costs one frame.
      if (m_attackInterval >= 0) {
        m_attackInterval -= dt;
        break;
      }
      if (TargetAlive()) {
        m_attackType = Soldier_AttackType_Track;
        ChangeAnimation(HoldsBehindWall() ? 0 : 1, 1);
      } else if (m_targetCorps) {
        FindTargetSoldier();
        if (m_targetSoldier) {
          m_nearestAttackTrans = m_targetSoldier->NearestAttackPoint(*this);
          m_attackType = Soldier_AttackType_Track;
        }
        // With no point to aim at the corps is given up, and the figure idles until SetAttackCorps
        // names another.
        if (!m_nearestAttackTrans) m_targetCorps = nullptr;
      }
      break;
    case Soldier_AttackType_Track: {
      if (!TargetAlive()) {
        m_attackType = Soldier_AttackType_Idle;
        ChangeAnimation(0, 1);
        break;
      }
      const glm::vec3 aim = m_nearestAttackTrans ? m_nearestAttackTrans->position()
                                                 : m_targetSoldier->m_soldierTrans->position();
      if (DistancePosVPos(aim, self.position()) <= m_attackDistance) {
        m_attackType = Soldier_AttackType_Attack;
        // Arms the single hurt of this swing; effectDelay places it within the clip.
        m_hurtDone = false;
        m_hurtDelay = m_soldierData ? m_soldierData->effectDelay : 0;
        ChangeAnimation(3, 1);
        break;
      }
      // Corps types above the catapult and defenders behind the wall do not walk; they wait until
      // the target comes within reach.
      if (m_corpType > CORP_TYPE_CATAPULT || HoldsBehindWall()) break;
      m_moveDir = engine::Normalized(aim - self.position());
      m_moveDir.y = 0;
      // Normalised again because removing the height shortened the direction; otherwise a target
      // higher up would slow the walk.
      self.SetPosition(self.position() + engine::Normalized(m_moveDir) * m_moveSpeed * dt);
      battle::TurnTowards(self, m_moveDir, dt * 3);
      break;
    }
    case Soldier_AttackType_Attack:
      if (!m_animation || !m_animation->IsPlaying(m_animName)) {
        m_attackType = Soldier_AttackType_Idle;
        ChangeAnimation(0, 1);
        // If the delay outlasts the clip, the hurt is dealt here, so a completed swing never goes
        // without its blow.
        if (!m_hurtDone) AttackHurt();
        m_attackInterval = m_soldierData ? m_soldierData->attackInterval : 0;
        break;
      }
      if (m_nearestAttackTrans)
        battle::TurnTowards(self, Ground(m_nearestAttackTrans->position() - self.position()), dt * 3);
      m_hurtDelay -= dt;
      if (m_hurtDelay < 0 && !m_hurtDone) AttackHurt();
      break;
    default: break;
  }
}

// Goes from flight to lying to sinking, then marks the figure for removal.
void CSoldierAnimation::FrameDie() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_soldierTrans;
  switch (m_dieType) {
    case Soldier_DieType_Fly:
      // These types are not thrown: they play the death clip on the spot, wait 3 seconds and sink
      // for 1.5.
      if (m_corpType > CORP_TYPE_CATAPULT) {
        m_dieType = Soldier_DieType_Wait;
        m_dieWaitTime = 3;
        m_moveInGroundTime = 1.5f;
        ChangeAnimation(SOLDIER_ACTION_Die, 1);
        // Has to follow ChangeAnimation, which does nothing once the animation is closed. Closing
        // it keeps later changes from replacing the death pose.
        m_animationClosed = true;
        break;
      }
      if (initMoveDir.y > 0) {
        initMoveDir.y -= dt * m_gravity;
        // Happens once, at the top of the arc: the sideways speed along x drops to a tenth and the
        // body falls almost straight in that axis.
        if (initMoveDir.y <= 0) initMoveDir.x *= 0.1f;
      } else {
        initMoveDir.y -= dt * m_gravity;
      }
      m_maxMoveTime -= dt;
      self.SetPosition(self.position() + initMoveDir * dt);
      if (m_maxMoveTime <= 0 || self.position().y < 0.2f) {
        m_dieType = Soldier_DieType_Wait;
        m_dieWaitTime = 15;
        // The clip was stopped when the death began, so playback is resumed before fading to the
        // death pose.
        StartAnim();
        ChangeAnimation(SOLDIER_ACTION_Die, 1);
        m_animationClosed = true;
      }
      // Set on each flying frame, the landing one included. At one unit per second the body later
      // sinks about 0.6.
      m_moveInGroundTime = 0.6f;
      break;
    case Soldier_DieType_Wait:
      m_dieWaitTime -= dt;
      if (m_dieWaitTime < 0) m_dieType = Soldier_DieType_Ground;
      break;
    case Soldier_DieType_Ground:
      if (_dieAnimationObj) _dieAnimationObj->PlayAnimation();
      m_moveInGroundTime -= dt;
      self.SetPosition(self.position() - glm::vec3(0.0f, dt, 0.0f));
      if (m_moveInGroundTime < 0) m_remove = true;
      break;
  }
}

// The swing counts as spent even if the target is gone. Bowmen and catapults with bullets enabled
// hand the hurt to a bullet; everyone else strikes directly for 1.
void CSoldierAnimation::AttackHurt() {
  m_hurtDone = true;
  if (!m_targetSoldier) return;
  const bool shooter = m_corpType == CORP_TYPE_BOWMAN || m_corpType == CORP_TYPE_CATAPULT;
  if (m_bulletState && shooter && m_targetSoldier->m_soldierTrans && m_soldierTrans) {
    const ShotKind& shot = m_corpType == CORP_TYPE_BOWMAN ? kArrow : kStone;
    CorpsBullet* bullet = CorpsBulletManage::GetNewBullet();
    bullet->InitCorpsBullet(shot.resource, m_soldierData ? m_soldierData->hitEffect : std::string(),
                            m_soldierTrans->position(), 1, shot.traceHeight, shot.gravity, shot.hit);
    const glm::vec3 aim =
        m_nearestAttackTrans ? m_nearestAttackTrans->position() : m_targetSoldier->m_soldierTrans->position();
    bullet->StartBullet(aim, m_targetSoldier);
    return;
  }
  m_targetSoldier->BeAttacked(1, true);
}

// Adds 30 percent, rounded down: 1 stays 1, 3 stays 3, 16 becomes 20. The hit goes to the camp and
// corps type, not straight to this figure's hit points.
void CSoldierAnimation::BeAttacked(int hit, bool check) {
  if (Dying()) return;
  const int h = hit + static_cast<int>(static_cast<float>(hit) * 0.3f);
  if (m_corpType != CORP_TYPE_RAMPART) {
    CBaseAiCorpsManage::HitTheAICorpsByType(m_campID, m_corpType, h, check, this);
    return;
  }
  // While traps of the camp still have deaths to spend, a hit on the wall falls on them.
  bool allSpent = true;
  // Every trap type receives the full hit. Each count is read before its hit is passed on, so the
  // wall is struck only if no trap could be attacked beforehand; a missing count is treated as
  // spent.
  for (int trap = CORP_TYPE_ANTI_INFTRY; trap <= CORP_TYPE_ANTI_RANGED; ++trap) {
    const CorpsCount* count = CBaseAiCorpsManage::Count(m_campID, trap);
    if (count && count->CanBeAttacked()) allSpent = false;
    CBaseAiCorpsManage::HitTheAICorpsByType(m_campID, trap, h, check, nullptr);
  }
  if (allSpent) CBaseAiCorpsManage::HitTheAICorpsByType(m_campID, CORP_TYPE_RAMPART, h, check, nullptr);
}

// CanDie paces the deaths: 1 holds back even a figure with no hit points left, 2 lets one die
// early, though never the wall, and otherwise the hit points decide. GetWhetherDie has the last
// word, so a refused figure stays up with its hit points at or below zero.
void CSoldierAnimation::GetHurt(int hit, bool check) {
  m_tempHPCount -= hit;
  const int mode = CBaseAiCorpsManage::CanDie(m_campID);
  if (m_tempHPCount < 1) {
    if (mode == 1) return;
  } else if (mode != 2 || m_corpType == CORP_TYPE_RAMPART) {
    return;
  }
  if (CBaseAiCorpsManage::GetWhetherDie(m_campID, m_corpType, check, hit)) SetAnimationDie();
}

void CSoldierAnimation::SetAnimationDie() {
  m_animationAction = SOLDIER_ACTION_Die;
  // The wall is neither stopped nor thrown and keeps the die type it has.
  if (m_corpType != CORP_TYPE_RAMPART) {
    StopAnim();
    StartFly();
    m_dieType = Soldier_DieType_Fly;
  }
  if (m_selfCorps) m_selfCorps->RemoveShowSoldierNum(1, false);
}

// Throws the body 3 to 4.999 units backwards on a ballistic arc. Speeding up x by 2.5 afterwards
// lengthens the throw along that axis but leaves the flight time as computed. The shadow is hidden
// because the body leaves the ground.
void CSoldierAnimation::StartFly() {
  m_traceHeight = 2;
  m_gravity = 20;
  const glm::vec3 forward = m_soldierTrans ? m_soldierTrans->forward() : glm::vec3(0, 0, 1);
  const glm::vec3 d = -forward * (static_cast<float>(Roll(3000, 2000)) * 0.001f);
  const BallisticLaunch launch = LaunchTowards(d, m_gravity, m_traceHeight);
  m_maxMoveTime = launch.time;
  initMoveDir = launch.velocity;
  initMoveDir.x *= 2.5f;
  if (m_soldierTrans)
    if (auto shadow = m_soldierTrans->Find("shadow")) shadow->gameObject().SetActive(false);
}

void CSoldierAnimation::StopAnim() {
  if (m_animation) m_animation->Stop();
}

void CSoldierAnimation::StartAnim() {
  if (m_animation) m_animation->Play();
}

void CSoldierAnimation::ChangeAnimation(int p_actionIndex, float animSpeed) {
  if (m_animationClosed || !m_animation) return;
  if (p_actionIndex < 0 || p_actionIndex >= static_cast<int>(animationName.size())) return;
  try {
    const std::string& name = animationName[static_cast<size_t>(p_actionIndex)];
    // Set before the engine calls, which may throw: after a failure m_animName names the new clip
    // while m_animState can still hold the old one.
    m_animName = name;
    m_animation->CrossFade(name, 0.3f);
    m_animation->SetWrapMode(name, animationWrap[static_cast<size_t>(p_actionIndex)]);
    m_animState = name;
    m_animation->SetSpeed(name, animSpeed);
  } catch (const engine::EngineException& e) {
    engine::Debug::LogError(e.what());
  }
}

// Only the wall has several points. Null points measure as the largest float and cannot win, so a
// list of nulls falls back to the figure's own transform.
engine::Ref<engine::Transform> CSoldierAnimation::NearestAttackPoint(
    const CSoldierAnimation& searchFrom) const {
  if (m_childSoldierTrans.empty()) return m_soldierTrans;
  engine::Ref<engine::Transform> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& point : m_childSoldierTrans) {
    const float d = DistanceOfSoldiers(searchFrom.m_soldierTrans.Get(), point.Get());
    if (d < bestDistance) {
      bestDistance = d;
      best = point;
    }
  }
  return best ? best : m_soldierTrans;
}

// Squared ground distance, fit for comparing with its own results but not with m_attackDistance.
float CSoldierAnimation::DistanceOfSoldiers(const engine::Transform* trans1,
                                            const engine::Transform* trans2) {
  if (!trans1 || !trans2) return std::numeric_limits<float>::max();
  const glm::vec3 d = trans1->position() - trans2->position();
  return d.x * d.x + d.z * d.z;
}

// Depth counts for a fifth (0.04 is 0.2 squared), so reach stretches along z: 3 in x and 20 in z
// give sqrt(9 + 16) = 5.
float CSoldierAnimation::DistancePosVPos(glm::vec3 pos1, glm::vec3 pos2) {
  const glm::vec3 d = pos1 - pos2;
  return std::sqrt(d.x * d.x + 0.04f * d.z * d.z);
}

// Clearing the transform is also what tells attackers, through TargetAlive, that this target is
// gone. A second call destroys nothing.
void CSoldierAnimation::OnRemove() {
  if (m_soldierTrans) engine::Object::Destroy(engine::Ref<engine::Object>(&m_soldierTrans->gameObject()));
  m_soldierTrans = nullptr;
  m_animation = nullptr;
  m_childSoldierTrans.clear();
  _dieAnimationObj = nullptr;
}

SSList::SList<CSoldierAnimation>& CSoldierAnimationManage::m_soldierAnimationPool() {
  return ClientState<SoldierPoolState>().pool;
}

// Assigning a new value wipes whatever the element's previous figure left. The returned pointer
// refers to pool storage, which is reused once the element is pushed back.
CSoldierAnimation* CSoldierAnimationManage::GetNewSildierAnimation() {
  auto* element = m_soldierAnimationPool().Pop();
  element->baseElement = CSoldierAnimation();
  return &element->baseElement;
}

// Stopped time freezes deaths and removals too. A figure marked during its step is removed on the
// following pass.
void CSoldierAnimationManage::OnFrame() {
  if (GlobalRPG::m_allTimeStop()) return;
  auto& pool = m_soldierAnimationPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CSoldierAnimation& figure = element->baseElement;
    if (figure.m_remove) {
      figure.OnRemove();
      pool.Push(element);
      continue;
    }
    try {
      figure.OnFrame();
    } catch (const engine::EngineException&) {
      // An engine fault in one figure's step ends that step only.
    }
  }
}

// Hits each figure for its own remaining hit points, so with the surcharge 7 left means a hit of
// 9. Deaths still pass through CanDie and GetWhetherDie.
void CSoldierAnimationManage::SubHPAllCampsByHits() {
  auto seek = m_soldierAnimationPool().GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CSoldierAnimation& figure = element->baseElement;
    if (!figure.Dying() && !figure.m_remove) figure.BeAttacked(figure.m_tempHPCount, false);
  }
}

// Scene objects are destroyed while the busy list can still reach them; only then is the list
// emptied.
void CSoldierAnimationManage::ClearAllSoldierAnimation() {
  auto& pool = m_soldierAnimationPool();
  auto seek = pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) element->baseElement.OnRemove();
  pool.ClearAllBusy();
}
