/*
 * Carries one effect from InitEffect through its frames to OnDestory. InitEffect makes the empty
 * scene object, a start method picks the end rule, and OnUpdate counts down the delay, requests
 * the asset and sets m_remove when the end is reached. OnDestory acts on that flag and leaves the
 * effect ready for its next use.
 */
#include "battle/CEffectGObject.h"

#include "battle/EffectComponents.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"

namespace {
constexpr int kEffectResource = 3;  // the loader's kind for effect templates
}

void CEffectGObject::InitEffect(const std::string& effectName, glm::vec3 position, CStaticGObject* handle,
                                const engine::Ref<engine::Transform>& followTransform, bool noTimeScale) {
  auto object = engine::GameObject::Create(effectName);
  object->transform().SetPosition(position);
  m_transform = engine::Ref<engine::Transform>(&object->transform());
  m_effectName = effectName;
  m_handle = handle;
  m_followTransform = followTransform;
  m_noTimeScale = noTimeScale;
  m_effectTime = kDefaultEffectTime;
  m_remove = false;
  m_delayTime = 0.0f;
  lastEffectTime = -1.0f;
  TimeOverCallBack = nullptr;
}

void CEffectGObject::SetTimeStart(float time, float delayTime) {
  if (!m_transform) return;
  m_effectTime = time;
  m_delayTime = delayTime;
  m_effectMode = EFFECT_Time;
}

void CEffectGObject::SetAnimationStart(EFFECT_MODE mode) {
  if (!m_transform) return;
  m_effectMode = mode;
  // The reference may come from an earlier use of this pooled effect; a new search is made when it
  // no longer points to anything.
  if (!m_animation) m_animation = m_transform->gameObject().GetComponent<engine::Animation>();
  if (m_animation) m_animation->Play();
}

void CEffectGObject::SetQuaternion(const glm::quat& rotation) {
  if (m_transform) m_transform->SetRotation(rotation);
}

void CEffectGObject::PlayAudio(const std::string&, bool, int, bool) {}

void CEffectGObject::OnUpdate() {
  if (m_remove) return;
  deltaTime = engine::Time::deltaTime();
  if (GlobalRPG::m_allTimeStop()) {
    // During the time stop an effect either freezes here, delay and lifetime included, or goes on
    // with real time: stamps of 10.00 and 10.05 give a step of 0.05. The first stopped frame has
    // no earlier stamp and keeps the engine's delta.
    if (!m_noTimeScale) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (lastEffectTime >= 0.0f) deltaTime = now - lastEffectTime;
    lastEffectTime = now;
    for (const auto& particles : particleHelp) {
      if (!particles) continue;
      if (particles->isStopped()) particles->Play();
      // The particle systems are advanced by hand with the real step, without a restart, so they
      // keep moving while the battle stands still.
      particles->Simulate(deltaTime, true, false);
    }
  }
  if (m_delayTime >= 0.0f) {
    m_delayTime -= deltaTime;
    if (m_delayTime < 0.0f) {
      // Marks the request as made, so it is not repeated. A delay of 0.1 at 0.04 a frame goes
      // 0.06, 0.02, -0.02 and asks in the third frame.
      m_delayTime = -1.0f;
      if (!m_effectName.empty()) {
        const auto& load = GlobalRPG::LoadResCallBack();
        // The answer belongs to this use of the pooled effect only: a later use has its own object.
        const engine::Ref<engine::Transform> requestedFor = m_transform;
        if (load)
          load(kEffectResource, m_effectName,
               [this, requestedFor](const engine::Ref<engine::GameObject>& loaded) {
                 if (requestedFor && m_transform == requestedFor) LoadEffectComplete(loaded);
               });
      }
    }
  }
  if (m_effectMode == EFFECT_Aimation) {
    // A missing animation counts as a finished one.
    if (!m_animation || !m_animation->isPlaying()) {
      m_remove = true;
      return;
    }
  } else if (m_effectMode == EFFECT_Time && m_effectTime > 0.0f && m_delayTime < 0.0f) {
    m_effectTime -= deltaTime;
    if (m_effectTime < 0.0f) {
      m_remove = true;
      return;
    }
  }
  if (m_followTransform && m_transform) m_transform->SetPosition(m_followTransform->position());
}

// Resetting the local transform after SetParent puts the asset exactly on the effect's object,
// whatever offsets it was loaded with. Particle systems are collected from the first child alone,
// and just for effects that ignore the time stop.
void CEffectGObject::LoadEffectComplete(const engine::Ref<engine::GameObject>& loaded) {
  if (!loaded || !m_transform) return;
  if (loaded->GetComponent<engine::BoxCollider>())
    loaded->AddComponent<CStaticObjectHandle>()->m_handleStaticGObject = m_handle;
  engine::Transform& asset = loaded->transform();
  asset.SetParent(m_transform.Get(), false);
  asset.SetLocalScale(glm::vec3(1.0f));
  asset.SetLocalPosition(glm::vec3(0.0f));
  asset.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (m_handle && loaded->GetComponent<engine::Collider>())
    loaded->AddComponent<CEffectControl>()->m_handleTheEffect = m_handle;
  if (m_noTimeScale) {
    particleHelp.clear();
    if (asset.childCount() > 0)
      particleHelp = asset.GetChild(0)->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    for (const auto& particles : particleHelp) {
      if (particles && particles->isStopped()) particles->Play();
    }
  }
}

void CEffectGObject::OnDestory() {
  if (!m_remove) return;
  // The callback is taken out of its slot before it runs, so it cannot fire twice, and it runs
  // while the scene object still exists.
  if (EffectTimeOver callback = std::exchange(TimeOverCallBack, nullptr)) callback();
  if (m_transform) engine::Object::Destroy(engine::Ref<engine::Object>(&m_transform->gameObject()));
  m_effectTime = kDefaultEffectTime;
  m_remove = false;
  m_transform = nullptr;
  m_effectMode = EFFECT_None;
  m_effectName.clear();
}
