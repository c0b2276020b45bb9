/*
 * Drives a hero figure through two nested states: ChangeAction sets the corps-level action, and
 * m_heroState tracks the step within it and selects the clip. OnFrameMove dispatches on the
 * action: running follows the parent transform, attacking cycles through idle, track and strike,
 * and dying goes through fly, wait and sink. A hero comes from GetNewCorpHero, needs InitCorpsHero
 * before it can move, and gets its corps and target through SetSelfCorp and SetAttackCorps. Hits
 * leave through AttackHurt, normally as a CorpsBullet. When the death sequence ends it sets
 * m_remove, and the manager recycles the hero on a later pass.
 */
#include "citybattle/CorpsHero.h"

#include <glm/geometric.hpp>

#include "battle/BattleMotion.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CorpsBullet.h"
#include "core/ClientContext.h"
#include "platform/engine/Time.h"

using engine::WrapMode;

// Indexed by CorpHeroState, like the wrap modes below, so both arrays must keep the enum's order.
// Tracking reuses the run clip, and the three death states share one.
const std::array<std::string, 10> CorpsHero::animationName = {
    "stand", "shengli", "run", "run", "stand", "attack_01", "skill_01_03", "die", "die", "die"};
// The two strikes must play once, since FrameStrike waits for the clip to stop; the death clip
// holds its last pose while the body lies and sinks.
const std::array<WrapMode, 10> CorpsHero::animationWrap = {
    WrapMode::Loop, WrapMode::Loop, WrapMode::Loop,         WrapMode::Loop,         WrapMode::Loop,
    WrapMode::Once, WrapMode::Once, WrapMode::ClampForever, WrapMode::ClampForever, WrapMode::ClampForever};

namespace {
struct HeroPoolState {
  SSList::SList<CorpsHero> pool;
};
constexpr int kHeroModelResource = 4;
constexpr float kModelScale = 1.3f;
}  // namespace

void CorpsHero::InitCorpsHero(const engine::Ref<engine::Transform>& p_parentTran, int p_campID,
                              const std::shared_ptr<CharacterClientData>& p_characterData) {
  ++m_loadGeneration;
  m_targetCorps = nullptr;
  m_selfCorps = nullptr;
  m_corpHeroTrans = engine::Ref<engine::Transform>(&engine::GameObject::Create("corpsHero")->transform());
  if (p_parentTran) m_corpHeroTrans->SetPosition(p_parentTran->position());
  m_parentTrans = p_parentTran;
  m_campID = p_campID;
  characterData = p_characterData;
  CommonAttackTime = 0.5f;
  m_animation = nullptr;
  m_animationAction = SOLDIER_ACTION_Idle;
  // Equal to CommonAttackTime, so a normal strike is ready on the first attack frame, while the
  // skill timer starts at 0 and has to pass 3 seconds.
  m_commonAttackTime = 0.5f;
  m_gravity = 10;
  m_heroState = CorpHeroState_idle;
  m_moveSpeed = 6;
  m_moveType = Soldier_MoveType_Delay;
  m_remove = false;
  m_speedRotio = 1;
  m_targetSoldier = nullptr;
  SkillAttackTime = 3;
  // Above the 3 that AttackHurt tests, so a hero set up here attacks with shots.
  m_attackDistance = 13.5f;
  m_hurtDone = false;
  m_hurtDelay = 0.3f;
  m_skillTimer = 0;
  m_nextStrike = 0;
  if (characterData && !characterData->model.empty() && GlobalRPG::LoadResCallBack()) {
    const int generation = m_loadGeneration;
    GlobalRPG::LoadResCallBack()(kHeroModelResource, characterData->model,
                                 [this, generation](const engine::Ref<engine::GameObject>& model) {
                                   // Drops a model that arrives for an earlier life or for a hero
                                   // already marked for removal.
                                   if (generation == m_loadGeneration && !m_remove)
                                     LoadCorpHeroComplete(model);
                                 });
  }
}

void CorpsHero::LoadCorpHeroComplete(const engine::Ref<engine::GameObject>& p_gameobj) {
  if (!p_gameobj || !m_corpHeroTrans) return;
  engine::Transform& model = p_gameobj->transform();
  model.SetParent(m_corpHeroTrans.Get(), false);
  model.SetLocalScale(glm::vec3(kModelScale));
  model.SetLocalPosition(glm::vec3(0.0f));
  m_animation = p_gameobj->GetComponentInChildren<engine::Animation>(true);
  ChangeAnimation(CorpHeroState_idle);
}

void CorpsHero::SetSelfCorp(CBaseAiCorps* p_targetCorps) {
  m_selfCorps = p_targetCorps;
  // A hero without a corps has nothing to lead and plays the victory loop.
  if (!p_targetCorps) ChangeAnimation(CorpHeroState_idle_win);
}

void CorpsHero::SetAttackCorps(CBaseAiCorps* p_targetCorps) {
  m_targetCorps = p_targetCorps;
  m_targetSoldier = p_targetCorps ? p_targetCorps->SearchEnemySoldier(m_currentIndex, nullptr) : nullptr;
  if (m_moveType == Soldier_MoveType_Delay) m_speedRotio = 1;
}

void CorpsHero::ChangeAction(SOLDIER_ACTION p_heroState) {
  // Death is final: a later order from the corps can't bring the hero back to another action.
  if (m_animationAction == SOLDIER_ACTION_Die) return;
  m_animationAction = p_heroState;
  switch (p_heroState) {
    case SOLDIER_ACTION_Idle: ChangeAnimation(CorpHeroState_idle); break;
    case SOLDIER_ACTION_Run: ChangeAnimation(CorpHeroState_Run); break;
    case SOLDIER_ACTION_Attack: ChangeAnimation(CorpHeroState_attack_idle); break;
    case SOLDIER_ACTION_Die:
      StartFly();
      ChangeAnimation(CorpHeroState_die_fly);
      break;
    case SOLDIER_ACTION_BattleWin: ChangeAnimation(CorpHeroState_idle_win); break;
    default: break;  // a fleeing or chasing corps leaves its hero standing
  }
}

void CorpsHero::ChangeAnimation(CorpHeroState p_state) {
  // The state is stored before the checks, so the attack and death steps advance even when no
  // model has been loaded.
  m_heroState = p_state;
  if (p_state < 0 || p_state >= CorpHeroState_MAX) return;
  m_currentAnimName = animationName[static_cast<size_t>(p_state)];
  if (!m_animation) return;
  m_animation->SetWrapMode(m_currentAnimName, animationWrap[static_cast<size_t>(p_state)]);
  m_animation->CrossFade(m_currentAnimName, 0.3f);
}

// The transform is tested as well as the dying flag because callers read the target's position
// straight afterwards.
bool CorpsHero::TargetAlive() const {
  return m_targetSoldier && m_targetSoldier->m_soldierTrans && !m_targetSoldier->Dying();
}

void CorpsHero::OnFrameMove() {
  if (!m_corpHeroTrans) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_corpHeroTrans;
  switch (m_animationAction) {
    case SOLDIER_ACTION_Run:
      if (!m_parentTrans) break;
      if (m_moveType == Soldier_MoveType_Syn) {
        self.SetPosition(m_parentTrans->position());
        self.SetRotation(m_parentTrans->rotation());
      } else if (m_moveType == Soldier_MoveType_Delay) {
        // Closes a share of the gap each frame: at dt 0.02 and ratio 1 that is 20 percent. The cap
        // at 1 keeps a long frame from overshooting the parent.
        self.SetPosition(
            glm::mix(self.position(), m_parentTrans->position(), std::min(dt * m_speedRotio * 10, 1.0f)));
        self.SetRotation(battle::Nlerp(self.rotation(), m_parentTrans->rotation(), dt * 3));
      }
      break;
    case SOLDIER_ACTION_Attack: FrameAttack(); break;
    case SOLDIER_ACTION_Die: FrameDie(); break;
    default: break;
  }
}

void CorpsHero::FrameAttack() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_corpHeroTrans;
  switch (m_heroState) {
    case CorpHeroState_attack_idle:
      // Both timers advance in this state alone; time spent tracking or striking doesn't count
      // towards the next strike.
      m_commonAttackTime += dt;
      m_skillTimer += dt;
      m_nextStrike = -1;
      // The skill is tested first, so it wins when both are due.
      if (m_skillTimer > SkillAttackTime)
        m_nextStrike = 1;
      else if (m_commonAttackTime >= CommonAttackTime)
        m_nextStrike = 0;
      else
        break;
      // If the search finds nobody, tracking falls back to idle with the timers untouched, and the
      // search is repeated on the next frame.
      if (!TargetAlive() && m_targetCorps)
        m_targetSoldier = m_targetCorps->SearchEnemySoldier(m_currentIndex, nullptr);
      ChangeAnimation(CorpHeroState_attack_track);
      break;
    case CorpHeroState_attack_track: {
      if (!TargetAlive()) {
        ChangeAnimation(CorpHeroState_attack_idle);
        break;
      }
      const glm::vec3 to = m_targetSoldier->m_soldierTrans->position() - self.position();
      // Out of range the hero walks closer, 0.12 units per frame at speed 6 and dt 0.02, and keeps
      // the strike it has chosen.
      if (glm::length(to) > m_attackDistance) {
        m_moveDir = engine::Normalized(to);
        self.SetPosition(self.position() + m_moveDir * m_moveSpeed * dt);
        battle::TurnTowards(self, m_moveDir, dt * 3);
        break;
      }
      // Rearms the hit for this strike; a flag left over from the last one would suppress it.
      m_hurtDone = false;
      m_hurtDelay = 0.3f;
      if (m_nextStrike == 1) {
        ChangeAnimation(CorpHeroState_attack_skill);
        // The corps' soldiers are held idle during the skill; FrameStrike releases them when it
        // ends.
        if (m_selfCorps) m_selfCorps->SetAllSoliderActionIdle(true);
      } else {
        ChangeAnimation(CorpHeroState_attack_attack);
      }
      break;
    }
    case CorpHeroState_attack_attack: FrameStrike(false); break;
    case CorpHeroState_attack_skill: FrameStrike(true); break;
    default: break;
  }
}

// Deals one hit per strike, 0.3 seconds in, or at the clip's end if that comes sooner. m_hurtDone
// keeps the two places from both firing.
void CorpsHero::FrameStrike(bool skill) {
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_corpHeroTrans;
  // Without a player there is no clip to wait for: the strike ends once its hit is dealt.
  const bool ended = m_animation ? !m_animation->IsPlaying(m_currentAnimName) : m_hurtDone;
  if (ended) {
    ChangeAnimation(CorpHeroState_attack_idle);
    if (!m_hurtDone) AttackHurt();
    if (skill) {
      if (m_selfCorps) m_selfCorps->SetAllSoliderActionIdle(false);
      // Each kind of strike resets its own timer, so normal strikes don't push the skill back.
      m_skillTimer = 0;
    } else {
      m_commonAttackTime = 0;
    }
  }
  if (m_targetSoldier && m_targetSoldier->m_soldierTrans)
    battle::TurnTowards(self, m_targetSoldier->m_soldierTrans->position() - self.position(), dt * 3);
  m_hurtDelay -= dt;
  if (m_hurtDelay <= 0 && !m_hurtDone) AttackHurt();
}

void CorpsHero::FrameDie() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = *m_corpHeroTrans;
  switch (m_heroState) {
    case CorpHeroState_die_fly: {
      initMoveDir.y -= dt * m_gravity;
      m_maxMoveTime -= dt;
      const glm::vec3 step = initMoveDir * dt;
      self.SetPosition(self.position() + step);
      if (dt != 0) self.SetRotation(engine::LookRotation(step));
      if (m_maxMoveTime <= 0 || self.position().y < 0.35f) {
        // Assigned directly instead of through ChangeAnimation, which would fade the death clip in
        // again.
        m_heroState = CorpHeroState_die_wait;
        m_dieWaitTime = 3;
      }
      break;
    }
    case CorpHeroState_die_wait:
      m_dieWaitTime -= dt;
      if (m_dieWaitTime < 0) {
        m_heroState = CorpHeroState_die_ground;
        m_moveInGroundTime = 0.6f;
      }
      break;
    case CorpHeroState_die_ground:
      m_moveInGroundTime -= dt;
      // Sinks one unit per second, about 0.6 units in all before the hero is marked for removal.
      self.SetPosition(self.position() - glm::vec3(0.0f, dt, 0.0f));
      if (m_moveInGroundTime < 0) m_remove = true;
      break;
    default: break;
  }
}

void CorpsHero::AttackHurt() {
  // Set before the target test, so a strike whose target is gone still counts as dealt and can
  // end.
  m_hurtDone = true;
  if (!m_targetSoldier) return;
  if (m_targetSoldier->m_soldierTrans && m_attackDistance > 3) {
    // Character data of another kind, or none, gives empty effect names: the shot is then unseen
    // but still flies and hits.
    const auto* hero = dynamic_cast<const RpgHeroClientData*>(characterData.get());
    CorpsBullet* bullet = CorpsBulletManage::GetNewBullet();
    // The shot carries 5 hurt and deals it on landing, about 0.78 seconds later over level ground
    // (gravity 13, height 1); the close hit below deals 1 at once.
    bullet->InitCorpsBullet(hero ? hero->shootEffect : std::string(),
                            hero ? hero->bleastEffect : std::string(), m_corpHeroTrans->position(), 1, 1, 13,
                            5);
    bullet->StartBullet(m_targetSoldier->m_soldierTrans->position(), m_targetSoldier);
    return;
  }
  m_targetSoldier->BeAttacked(1, true);
}

void CorpsHero::StartFly() {
  m_traceHeight = 1;
  m_gravity = 13;
  // Separate statements fix the order of the two draws, which C++ leaves open between arguments of
  // one call. A draw of 4000 gives 1000 - 1500 = -500, an offset of -0.25.
  const float a = static_cast<float>(CBaseAiCorpsManage::Draw() % 3000 - 1500);
  const float b = static_cast<float>(CBaseAiCorpsManage::Draw() % 3000 - 1500);
  const BallisticLaunch launch =
      LaunchTowards(glm::vec3(a * 0.0005f, 0.0f, b * 0.0005f), m_gravity, m_traceHeight);
  m_maxMoveTime = launch.time;
  initMoveDir = launch.velocity;
}

void CorpsHero::Reset() {
  // A fresh object would restart the count at 0, and InitCorpsHero would then reach 1 again, the
  // number an old load may still hold. Carried over, 1 becomes 2 here and 3 there.
  const int generation = m_loadGeneration;
  *this = CorpsHero();
  m_loadGeneration = generation + 1;
}

void CorpsHero::Remove() {
  ++m_loadGeneration;
  if (m_corpHeroTrans) engine::Object::Destroy(engine::Ref<engine::Object>(&m_corpHeroTrans->gameObject()));
  m_corpHeroTrans = nullptr;
}

SSList::SList<CorpsHero>& CorpsHeroManage::m_corpHerosPool() {
  return ClientState<HeroPoolState>().pool;
}

CorpsHero* CorpsHeroManage::GetNewCorpHero() {
  auto* element = m_corpHerosPool().Pop();
  // Reset comes before the hero is handed out because Remove clears little more than the
  // transform; old corps and target pointers would otherwise survive into the next life.
  element->baseElement.Reset();
  return &element->baseElement;
}

void CorpsHeroManage::OnFrameMove() {
  if (GlobalRPG::m_allTimeStop()) return;
  auto& pool = m_corpHerosPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CorpsHero& hero = element->baseElement;
    // Checked before stepping, so a hero that finished sinking is taken out on the pass after the
    // one that marked it.
    if (hero.m_remove) {
      hero.Remove();
      pool.Push(element);
    } else {
      hero.OnFrameMove();
    }
  }
}

void CorpsHeroManage::ClearAllCorpHeros() {
  auto& pool = m_corpHerosPool();
  auto seek = pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) element->baseElement.Remove();
  pool.ClearAllBusy();
}
