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
  m_time += Time::deltaTime();
  const bool loops = clip->wrapMode() == "Loop" || clip->wrapMode() == "PingPong";
  if (!loops && m_time >= clip->length()) {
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
