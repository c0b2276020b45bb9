/*
 * Runs pooled shots from launch to hit. A caller takes a shot from GetNewBullet, then calls
 * InitCorpsBullet, which creates its transform and sets gravity and arc height, and then
 * StartBullet, which computes the launch from them. CorpsBulletManage::OnFrameMove steps each busy
 * shot; a landed one marks itself with m_remove and goes back to the pool on a later pass.
 */
#include "citybattle/CorpsBullet.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/BattleMotion.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CSoldierAnimation.h"
#include "core/ClientContext.h"
#include "platform/engine/Time.h"

namespace {
struct BulletPoolState {
  SSList::SList<CorpsBullet> pool;
};
constexpr int kEffectResource = 3;
}  // namespace

// The height is a divisor and must be above 0. With gravity 10, height 5 and offset (8, 0, 0), k
// is 1, the velocity becomes (4, 10, 0) and the time 2: one second up, one down, 8 units covered.
BallisticLaunch LaunchTowards(glm::vec3 offset, float gravity, float height) {
  BallisticLaunch launch;
  const float k = std::sqrt(gravity * 0.5f / height);
  launch.velocity = offset * k * 0.5f;  // normalise(d) x |d| x k x 0.5
  launch.time = launch.velocity.x != 0 ? offset.x / launch.velocity.x : 0;
  // Set last because it replaces the y scaled from the offset: the climb depends on gravity and
  // height alone, not on how high the target stands.
  launch.velocity.y = std::sqrt(2 * gravity * height);
  return launch;
}

void CorpsBullet::InitCorpsBullet(const std::string& p_bulletRes, const std::string& p_blastRes,
                                  glm::vec3 p_initPos, float p_blastTime, float p_traceHeight,
                                  float p_gravity, int p_hitHurt) {
  // Voids loads requested for an earlier use of this pooled shot: a callback that captured 4 finds
  // 5 here and is dropped.
  ++m_loadGeneration;
  // The shot moves this plain object, so it flies and hits even if its effect is still loading or
  // has no name.
  m_bulletTrans = engine::Ref<engine::Transform>(&engine::GameObject::Create("bullet")->transform());
  m_bulletTrans->SetPosition(p_initPos);
  m_startMove = false;
  m_remove = false;
  m_bulletRes = p_bulletRes;
  m_blastRes = p_blastRes;
  m_blastTime = p_blastTime;
  m_traceHeight = p_traceHeight;
  m_gravity = p_gravity;
  hitHurt = p_hitHurt;
  m_targetSoldier = nullptr;
  if (!p_bulletRes.empty() && GlobalRPG::LoadResCallBack()) {
    const int generation = m_loadGeneration;
    GlobalRPG::LoadResCallBack()(kEffectResource, p_bulletRes,
                                 [this, generation](const engine::Ref<engine::GameObject>& effect) {
                                   if (generation == m_loadGeneration) LoadBulletFinished(effect);
                                 });
  }
}

void CorpsBullet::LoadBulletFinished(const engine::Ref<engine::GameObject>& p_gameobj) {
  if (!p_gameobj || !m_bulletTrans) return;
  engine::Transform& effect = p_gameobj->transform();
  effect.SetParent(m_bulletTrans.Get(), false);
  effect.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  effect.SetLocalPosition(glm::vec3(0.0f));
}

void CorpsBullet::StartBullet(glm::vec3 targetPos, CSoldierAnimation* p_targetSoldier) {
  m_startMove = true;
  // The aim point is fixed at launch, yet the hit goes to the soldier by pointer, wherever it has
  // moved since. A null soldier leaves just the blast.
  m_targetPosition = targetPos;
  m_targetSoldier = p_targetSoldier;
  const glm::vec3 from = m_bulletTrans ? m_bulletTrans->position() : glm::vec3(0.0f);
  const BallisticLaunch launch = LaunchTowards(targetPos - from, m_gravity, m_traceHeight);
  m_maxMoveTime = launch.time;
  initMoveDir = launch.velocity;
}

void CorpsBullet::OnFrameMove() {
  if (!m_startMove) return;
  if (!m_bulletTrans) {
    m_remove = true;
    return;
  }
  const float dt = engine::Time::deltaTime();
  initMoveDir.y -= dt * m_gravity;
  m_maxMoveTime -= dt;
  const glm::vec3 step = initMoveDir * dt;
  m_bulletTrans->SetPosition(m_bulletTrans->position() + step);
  // A step of zero length has no direction to look along, as when the time scale is 0.
  if (dt != 0) m_bulletTrans->SetRotation(engine::LookRotation(step));
  // The height test holds once the shot comes down: a shot from the ground would else land at once.
  if (m_maxMoveTime >= 0 && (initMoveDir.y > 0 || m_bulletTrans->position().y > 0.2f)) return;
  // The transform must outlive this call, since the blast below is placed at its position; the
  // manager destroys it later.
  m_remove = true;
  m_startMove = false;
  if (m_targetSoldier) m_targetSoldier->BeAttacked(hitHurt, true);
  m_targetSoldier = nullptr;
  if (m_blastRes.empty()) return;
  if (CEffectGObject* blast = CEffectGObjectManage::AddNewEffect()) {
    blast->InitEffect(m_blastRes, m_bulletTrans->position(), nullptr, nullptr, false);
    if (m_blastTime > 0)
      blast->SetTimeStart(m_blastTime, 0);
    else
      blast->SetAnimationStart(EFFECT_Aimation);
  }
}

void CorpsBullet::OnRemove() {
  // A load that finishes after removal must not attach its effect to the shot's next use.
  ++m_loadGeneration;
  if (m_bulletTrans) engine::Object::Destroy(engine::Ref<engine::Object>(&m_bulletTrans->gameObject()));
  m_bulletTrans = nullptr;
  m_targetSoldier = nullptr;
}

SSList::SList<CorpsBullet>& CorpsBulletManage::m_bulletsPool() {
  return ClientState<BulletPoolState>().pool;
}

// The shot may still carry values of its last flight, m_remove among them, so InitCorpsBullet has
// to run before the next manager pass.
CorpsBullet* CorpsBulletManage::GetNewBullet() {
  return &m_bulletsPool().Pop()->baseElement;
}

void CorpsBulletManage::OnFrameMove() {
  if (GlobalRPG::m_allTimeStop()) return;
  auto& pool = m_bulletsPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    CorpsBullet& bullet = element->baseElement;
    if (bullet.m_remove) {
      bullet.OnRemove();
      pool.Push(element);
    } else {
      bullet.OnFrameMove();
    }
  }
}

void CorpsBulletManage::ClearAllBullets() {
  auto& pool = m_bulletsPool();
  auto seek = pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) element->baseElement.OnRemove();
  pool.ClearAllBusy();
}
