/*
 * Plays one model's clips by name. ChangeAnimation starts a clip with its attached effect and
 * records the name that later changes are compared with; WaitChangeAnimation only stores a
 * request, which Update hands on near the end of the loop. In real-time mode a coroutine moves the
 * clip by real time, so it advances even at a time scale of 0. The coroutine keeps
 * m_specialPlaying, which IsPlaying reads while time stands still.
 */
#include "battle/CAnimationManage.h"

#include <cmath>

#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "data/CharacterTables.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

// Copies the points, their paths and the fade time only; character data, a queued change and the
// real-time state start at their defaults.
CAnimationManage::CAnimationManage(const CAnimationManage& other)
    : engine::Behaviour(other),
      bodyTrans(other.bodyTrans),
      emitTrans(other.emitTrans),
      footTrans(other.footTrans),
      headTrans(other.headTrans),
      bodyPath(other.bodyPath),
      emitPath(other.emitPath),
      footPath(other.footPath),
      headPath(other.headPath),
      m_CrossFadeTime(other.m_CrossFadeTime) {}

// Fills empty slots only, so Start can repeat Awake's search without replacing a point already
// found or assigned.
void CAnimationManage::FindParts() {
  auto find = [this](engine::Ref<engine::Transform>& point, const std::string& path) {
    if (!point && !path.empty()) point = transform().Find(path);
  };
  find(bodyTrans, bodyPath);
  find(emitTrans, emitPath);
  find(footTrans, footPath);
  find(headTrans, headPath);
  if (!m_animation) m_animation = gameObject().GetComponent<engine::Animation>();
}

void CAnimationManage::Awake() {
  FindParts();
}

void CAnimationManage::Start() {
  FindParts();
}

void CAnimationManage::ChangeAnimation(const std::string& name, engine::WrapMode wrap, float speed,
                                       bool refresh) {
  if (!m_animation) return;
  // Cleared before the refusal below, so a change asked for while m_closeAnimation is set still
  // cancels the queued one.
  m_waitChange = false;
  if (m_closeAnimation) return;
  // Must be compared before the name is overwritten below: repeating the current clip without a
  // refresh starts no second effect.
  if ((name != m_currentAnimationName || refresh) && m_characterData) {
    std::string effectName;
    float delay = 0.0f, exitTime = 0.0f;
    glm::vec3 offset(0.0f);
    m_characterData->GetCharacterAnimationEffect(m_characterData->id, name, effectName, delay, exitTime,
                                                 offset);
    if (!effectName.empty()) {
      if (CEffectGObject* effect = CEffectGObjectManage::AddNewEffect()) {
        m_animationEffect = effect;
        const glm::vec3 foot = footTrans ? footTrans->position() : transform().position();
        effect->InitEffect(effectName, foot + offset, nullptr, nullptr, true);
        effect->SetTimeStart(exitTime, delay);
        effect->SetQuaternion(transform().rotation());
        // The callback tests this reference first, in case the component is gone when the effect
        // ends.
        engine::Ref<CAnimationManage> self(this);
        effect->TimeOverCallBack = [self] {
          if (self) self->EffectTimeOverCallBack();
        };
      }
    }
  }
  if (m_noScaleAnimation) {
    m_lastRealTime = engine::Time::realtimeSinceStartup();
    m_playedTime = 0.0f;
  }
  // Recorded even when the model has no such clip; m_currentState is then left empty.
  m_currentAnimationName = name;
  const bool hasClip = static_cast<bool>(m_animation->GetClip(name));
  // A fade to the clip already playing keeps its time: only a refresh starts it over.
  if (hasClip && !m_animation->IsPlaying(name)) m_animation->CrossFade(name);
  m_animation->SetWrapMode(name, wrap);
  m_currentState = hasClip ? name : std::string();
  if (hasClip) {
    if (refresh) m_animation->SetNormalizedTime(name, 0.0f);
    m_animation->SetSpeed(name, speed);
  } else if (refresh) {
    engine::Debug::LogWarning("CAnimationManage: " + gameObject().name() + " has no animation state " + name);
  }
  m_specialPlaying = false;
  if (m_noScaleAnimation) RestartSpecialAnimation();
}

void CAnimationManage::WaitChangeAnimation(const std::string& name, engine::WrapMode wrap) {
  m_waitChange = true;
  m_waitChangeAnimationName = name;
  m_waitWrapMode = wrap;
}

bool CAnimationManage::IsPlaying(const std::string& name) const {
  if (m_currentAnimationName.empty()) return false;
  // The routine places the clip by hand here, so its flag answers, whatever name was asked for.
  if (m_noScaleAnimation && engine::Time::timeScale() == 0.0f) return m_specialPlaying;
  return m_animation && m_animation->IsPlaying(name.empty() ? m_currentAnimationName : name);
}

void CAnimationManage::SetNoScaleAnimation(bool on) {
  if (on) {
    m_lastRealTime = engine::Time::realtimeSinceStartup();
    m_playedTime = 0.0f;
  }
  // Set before the restart, whose loop runs on this flag. Switching off clears both loop flags, so
  // a running routine ends when it next resumes.
  m_noScaleAnimation = on;
  GlobalRPG::m_allTimeStop() = on;
  m_specialPlaying = false;
  if (on) RestartSpecialAnimation();
}

void CAnimationManage::StopAnim() {
  if (m_animation) m_animation->Stop();
}

void CAnimationManage::StartAnim() {
  if (m_animation) m_animation->Play();
}

void CAnimationManage::EffectTimeOverCallBack() {
  m_animationEffect = nullptr;
}

void CAnimationManage::Update() {
  if (!m_waitChange || !m_animation) return;
  bool change = !m_animation->IsPlaying(m_currentAnimationName);
  if (!change) {
    const auto clip = m_animation->GetClip(m_currentState);
    const float t = m_animation->NormalizedTimeOf(m_currentState);
    // Due once the rest of the loop fits within the fade. For a 0.5 second clip and a 0.2 second
    // fade the limit is 0.4: at time 2.7 the rest is 0.3 and the change comes, at 2.5 it is 0.5
    // and waits.
    change = clip && clip->length() > 0.0f && 1.0f - (t - std::trunc(t)) <= m_CrossFadeTime / clip->length();
  }
  if (!change) return;
  ChangeAnimation(m_waitChangeAnimationName, m_waitWrapMode, 1.0f, false);
  m_waitChange = false;
}

void CAnimationManage::RestartSpecialAnimation() {
  // Two routines would both add to m_playedTime, so the old one is stopped first.
  StopCoroutine(m_specialAnimation);
  if (gameObject().activeInHierarchy()) m_specialAnimation = StartCoroutine(SpecialAnimation());
}

engine::Task CAnimationManage::SpecialAnimation() {
  m_specialPlaying = true;
  if (m_animation) m_animation->Play(m_currentAnimationName);
  while (m_noScaleAnimation || m_specialPlaying) {
    m_nowRealTime = engine::Time::realtimeSinceStartup();
    m_deltaTime = m_nowRealTime - m_lastRealTime;
    m_lastRealTime = m_nowRealTime;
    m_playedTime += m_deltaTime;
    const auto clip =
        m_animation ? m_animation->GetClip(m_currentState) : engine::Ref<engine::AnimationClip>();
    if (clip && clip->length() > 0.0f) {
      m_animation->SetNormalizedTime(m_currentState, m_playedTime / clip->length());
      m_animation->Sample();
      if (m_playedTime >= clip->length()) {
        // A wrap mode other than "Loop" ends the routine after one pass, and IsPlaying then
        // reports false at a time scale of 0 although real-time mode is still on.
        if (m_animation->WrapModeOf(m_currentState) != "Loop") {
          m_specialPlaying = false;
          co_return;
        }
        m_playedTime = 0.0f;
      }
    }
    co_await engine::WaitForEndOfFrame{};
  }
}
