#include "platform/engine/Animation.h"

#include <utility>

#include "platform/engine/Time.h"

namespace engine {

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
  m_clips[name] = clip;
}

Ref<AnimationClip> Animation::GetClip(const std::string& name) const {
  auto found = m_clips.find(name);
  return found == m_clips.end() ? Ref<AnimationClip>() : found->second;
}

const std::string& Animation::WrapModeOf(const std::string& name) const {
  static const std::string kOnce = "Once";
  if (auto state = m_states.find(name); state != m_states.end() && !state->second.wrapMode.empty())
    return state->second.wrapMode;
  auto clip = m_clips.find(name);
  return clip != m_clips.end() && clip->second ? clip->second->wrapMode() : kOnce;
}

float Animation::SpeedOf(const std::string& name) const {
  auto state = m_states.find(name);
  return state == m_states.end() ? 1.0f : state->second.speed;
}

bool Animation::Play(const std::string& name) {
  if (!GetClip(name)) return false;
  m_playing = name;
  m_queued.clear();
  m_time = 0.0f;
  return true;
}

bool Animation::PlayQueued(const std::string& name) {
  if (!GetClip(name)) return false;
  if (m_playing.empty()) return Play(name);
  m_queued = name;
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
  if (!Play(name)) return false;
  m_fadeLength = fadeLength;
  return true;
}

void Animation::Stop() {
  m_playing.clear();
  m_time = 0.0f;
}

void Animation::Update() {
  if (m_playing.empty()) return;
  auto clip = GetClip(m_playing);
  if (!clip) {
    Stop();
    return;
  }
  m_time += Time::deltaTime() * SpeedOf(m_playing);
  const std::string& wrapMode = WrapModeOf(m_playing);
  // A looping clip goes on; one clamped for ever holds its last pose and stays playing.
  const bool goesOn = wrapMode == "Loop" || wrapMode == "PingPong" || wrapMode == "ClampForever";
  if (!goesOn && m_time >= clip->length()) {
    std::string next = std::exchange(m_queued, {});
    Stop();
    if (!next.empty()) Play(next);
  }
}

bool Animator::GetBool(const std::string& name) const {
  auto found = m_bools.find(name);
  return found != m_bools.end() && found->second;
}

void Animator::CrossFade(const std::string& state, float duration) {
  m_state = state;
  m_transition = duration;
}

void ParticleSystem::Play() {
  m_playing = true;
  m_time = 0.0f;
}

void ParticleSystem::Stop() {
  m_playing = false;
  m_time = 0.0f;
}

void ParticleSystem::Update() {
  if (!m_playing) return;
  m_time += Time::deltaTime();
  if (!loop && m_time >= duration) Stop();
}

}  // namespace engine
