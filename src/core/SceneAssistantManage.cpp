/*
 * Keeps a pooled list of scenery transforms per client context and, on a countdown, switches each
 * object on or off by its distance from the camera. InitSceneAssistantManage has to run before
 * scenery registers, since it releases every entry already held. SceneAssistantMove registers
 * itself in Awake, then drives its own looping motion.
 */
#include "core/SceneAssistantManage.h"

#include <cmath>

#include "core/ClientContext.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"

namespace {

struct AssistantState {
  SSList::SList<SceneAssistant> pool;
  engine::Ref<engine::Transform> camera;
  float checkTime = SceneAssistantManage::kCheckInterval;
};

AssistantState& State() {
  return ClientState<AssistantState>();
}

}  // namespace

SSList::SList<SceneAssistant>& SceneAssistantManage::m_SceneAssistantPool() {
  return State().pool;
}

engine::Ref<engine::Transform>& SceneAssistantManage::m_cameraTrans() {
  return State().camera;
}

float& SceneAssistantManage::m_checkTime() {
  return State().checkTime;
}

void SceneAssistantManage::InitSceneAssistantManage() {
  m_SceneAssistantPool().ClearAllBusy();
  auto camera = engine::Camera::main();
  m_cameraTrans() =
      camera ? engine::Ref<engine::Transform>(&camera->transform()) : engine::Ref<engine::Transform>();
}

void SceneAssistantManage::RegisterSceneAssistantObj(engine::Transform& scenery) {
  // When Pop yields no entry the scenery stays unregistered, so UpdateCheck never changes its
  // active state.
  if (auto* entry = m_SceneAssistantPool().Pop())
    entry->baseElement.m_gameTrans = engine::Ref<engine::Transform>(&scenery);
}

void SceneAssistantManage::UpdateCheck() {
  m_checkTime() -= engine::Time::deltaTime();
  if (m_checkTime() >= 0.0f) return;
  // The overshoot is dropped, not carried over: with frames of 0.125 s the timer goes 0.175, 0.05,
  // -0.075, checks, and restarts at 0.3.
  m_checkTime() = kCheckInterval;
  auto& pool = m_SceneAssistantPool();
  auto& seek = pool.GetGlobalBusyListSeek();
  const auto& camera = m_cameraTrans();
  while (auto* entry = seek.GetNextElement()) {
    const auto& scenery = entry->baseElement.m_gameTrans;
    if (scenery && camera) {
      // Only X counts and the limit is exclusive: with the camera at 5, scenery at 16 is shown and
      // at 17 is hidden.
      const bool near = std::abs(scenery->position().x - camera->position().x) < kShowDistance;
      scenery->gameObject().SetActive(near);
    } else {
      entry->baseElement.m_gameTrans.Reset();
      pool.Push(entry);
    }
  }
}

void SceneAssistantManage::Destory() {
  auto& seek = m_SceneAssistantPool().GetGlobalBusyListSeek();
  while (auto* entry = seek.GetNextElement()) entry->baseElement.m_gameTrans.Reset();
  m_SceneAssistantPool().ClearAllBusy();
  m_cameraTrans().Reset();
}

void SceneAssistantMove::Awake() {
  SceneAssistantManage::RegisterSceneAssistantObj(transform());
}

void SceneAssistantMove::Start() {
  // The direction is fixed here; later changes to the speeds affect only the end test in Update.
  m_moveDir = glm::vec3(m_moveSpeedX, 0.0f, m_moveSpeedZ);
  m_initPos = glm::vec3(m_maxMoveInitX, transform().position().y, m_maxMoveInitZ);
}

void SceneAssistantMove::Update() {
  transform().SetPosition(transform().position() + m_moveDir * engine::Time::deltaTime());
  const glm::vec3 p = transform().position();
  // The sign of each speed picks the side of the end mark to test, and a zero speed never triggers
  // the jump. With the defaults, the way from -22 to 25 at 0.1 per second takes 470 s.
  const bool past =
      (m_moveSpeedX > 0.0f && p.x >= m_maxMoveEndX) || (m_moveSpeedX < 0.0f && p.x <= m_maxMoveEndX) ||
      (m_moveSpeedZ > 0.0f && p.z >= m_maxMoveEndZ) || (m_moveSpeedZ < 0.0f && p.z <= m_maxMoveEndZ);
  if (past) transform().SetPosition(m_initPos);
}
