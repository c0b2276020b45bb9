#include "platform/engine/Animation.h"

#include <utility>

#include "platform/engine/PropertyValue.h"
#include "platform/engine/Time.h"

namespace engine {

std::string WrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Once: return "Once";
    case WrapMode::Loop: return "Loop";
    case WrapMode::PingPong: return "PingPong";
    case WrapMode::ClampForever: return "ClampForever";
    case WrapMode::Default: break;
  }
  return "";
}

WrapMode WrapModeOf(std::string_view name) {
  for (WrapMode mode : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
    if (name == WrapModeName(mode)) return mode;
  }
  return WrapMode::Default;
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
  m_clips[name] = clip;
  if (m_default.empty()) m_default = name;
  if (name == m_playing) Forget();  // another clip, maybe of another wrap mode, under the name
}

void Animation::SetWrapMode(const std::string& name, std::string wrapMode) {
  m_states[name].wrapMode = std::move(wrapMode);
  if (name == m_playing) Forget();
}

void Animation::SetSpeed(const std::string& name, float speed) {
  m_states[name].speed = speed;
  if (name == m_playing) Forget();
}

bool Animation::AddClips(std::string_view description) {
  while (!description.empty()) {
    const std::size_t end = description.find(';');
    std::string_view entry = description.substr(0, end);
    description = end == std::string_view::npos ? std::string_view() : description.substr(end + 1);
    if (entry.empty()) continue;
    const std::size_t first = entry.find(':');
    if (first == std::string_view::npos || first == 0) return false;
    const std::string name(entry.substr(0, first));
    std::string_view rest = entry.substr(first + 1);
    const std::size_t second = rest.find(':');
    float length = 0.0f;
    if (!ParsePropertyValue(rest.substr(0, second), length) || length <= 0.0f) return false;
    const std::string wrap(second == std::string_view::npos ? "Once" : rest.substr(second + 1));
    auto clip = MakeObject<AnimationClip>(name, length, wrap, "");
    m_ownClips.push_back(clip);
    AddClip(Ref<AnimationClip>(clip), name);
  }
  return true;
}

float Animation::NormalizedTimeOf(const std::string& name) const {
  if (m_playing.empty() || name != m_playing) return 0.0f;
  const auto clip = GetClip(name);
  return clip && clip->length() > 0.0f ? m_time / clip->length() : 0.0f;
}

void Animation::SetNormalizedTime(const std::string& name, float normalizedTime) {
  if (m_playing.empty() || name != m_playing) return;
  if (const auto clip = GetClip(name)) m_time = normalizedTime * clip->length();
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
  Forget();
  return true;
}

bool Animation::Play() {
  return !m_default.empty() && Play(m_default);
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
  Forget();
}

const Animation::PlayingPlace& Animation::Playing() {
  if (m_place.found) return m_place;
  const auto clip = m_clips.find(m_playing);
  const auto state = m_states.find(m_playing);
  m_place.clip = clip == m_clips.end() ? nullptr : &clip->second;
  m_place.state = state == m_states.end() ? nullptr : &state->second;
  // The state's wrap mode over the clip's. A clip's wrap mode is its own for its life, and a
  // clip gone stops the animation at its next frame, so the mode is read once.
  const AnimationClip* target = m_place.clip ? m_place.clip->Get() : nullptr;
  const std::string* wrapMode = m_place.state && !m_place.state->wrapMode.empty() ? &m_place.state->wrapMode
                                : target                                          ? &target->wrapMode()
                                                                                  : nullptr;
  // A looping clip goes on; one clamped for ever holds its last pose and stays playing.
  m_place.goesOn =
      wrapMode && (*wrapMode == "Loop" || *wrapMode == "PingPong" || *wrapMode == "ClampForever");
  m_place.found = true;
  return m_place;
}

void Animation::Update() {
  if (m_playing.empty()) return;
  // The playing clip's entries are found once while it plays; the clip's handle is read at
  // every frame, since the clip may be gone.
  if (!m_place.found) [[unlikely]] {
    FindPlaceAndStep();
    return;
  }
  const AnimationClip* clip = m_place.clip ? m_place.clip->Get() : nullptr;
  if (!clip) {
    Stop();
    return;
  }
  m_time += Time::deltaTime() * (m_place.state ? m_place.state->speed : 1.0f);
  if (!m_place.goesOn && m_time >= clip->length()) EndClip();
}

void Animation::FindPlaceAndStep() {
  Playing();
  Animation::Update();
}

// Out of the frame's step, so that a step that goes on keeps no registers and no text of its
// own.
void Animation::EndClip() {
  std::string next = std::exchange(m_queued, {});
  Stop();
  if (!next.empty()) Play(next);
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

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  if (restart) m_time = 0.0f;
  m_playing = true;
  Advance(seconds);
  if (!withChildren) return;
  for (const auto& child : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    if (child.Get() == this) continue;
    if (restart) child->m_time = 0.0f;
    child->m_playing = true;
    child->Advance(seconds);
  }
}

void ParticleSystem::Advance(float seconds) {
  if (!m_playing) return;
  m_time += seconds;
  if (!loop && m_time >= duration) Stop();
}

void ParticleSystem::Update() {
  Advance(Time::deltaTime());
}

}  // namespace engine
