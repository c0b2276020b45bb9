// The legacy animation player: named clips on an object, one playing at a time. Headless, it
// keeps which clip plays and how far it has got (scaled time), so tests and tools can read it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

namespace engine {

class Animation : public Behaviour {
 public:
  Animation() = default;
  Animation(const Animation&) = default;

  // Adds (or replaces) a clip under a name.
  void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
  Ref<AnimationClip> GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(m_clips.size()); }
  // Starts the named clip from its beginning; false when there is no such clip.
  bool Play(const std::string& name);
  // Starts the named clip, fading from the one playing over fadeLength seconds (headless, the
  // fade is only recorded); false when there is no such clip.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  float lastFadeLength() const { return m_fadeLength; }
  void Stop();
  // Plays the named clip once the playing one has ended (at once when none plays); false when
  // there is no such clip.
  bool PlayQueued(const std::string& name);
  const std::string& queuedClip() const { return m_queued; }
  // A clip plays until its length has passed at its speed (clips of wrap mode "Loop", "PingPong"
  // or "ClampForever" go on).
  bool isPlaying() const { return !m_playing.empty(); }
  bool IsPlaying(const std::string& name) const { return m_playing == name; }
  const std::string& playingClip() const { return m_playing; }
  float playTime() const { return m_time; }  // seconds into the playing clip
  // The wrap mode ("Once", "Loop", "PingPong", "ClampForever") and speed a clip plays with:
  // the clip's own wrap mode and speed 1 until set for its name.
  void SetWrapMode(const std::string& name, std::string wrapMode) {
    m_states[name].wrapMode = std::move(wrapMode);
  }
  void SetSpeed(const std::string& name, float speed) { m_states[name].speed = speed; }
  const std::string& WrapModeOf(const std::string& name) const;
  float SpeedOf(const std::string& name) const;

 protected:
  void Update() override;

 private:
  struct ClipState {
    std::string wrapMode;  // empty: the clip's own
    float speed = 1.0f;
  };
  std::map<std::string, Ref<AnimationClip>> m_clips;  // by name
  std::map<std::string, ClipState> m_states;          // set wrap modes and speeds, by clip name
  std::string m_playing;                              // empty when stopped
  std::string m_queued;                               // played when the current clip ends
  float m_time = 0.0f;
  float m_fadeLength = 0.0f;
};

// The state-machine animator: the state it plays, its bool parameters and its speed.
class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator&) = default;

  void SetBool(const std::string& name, bool value) { m_bools[name] = value; }
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state) { CrossFade(state, 0.0f); }
  // Moves to the state over `duration` seconds (headless, the transition is only recorded).
  void CrossFade(const std::string& state, float duration);
  const std::string& currentState() const { return m_state; }
  float lastTransitionDuration() const { return m_transition; }
  float speed = 1.0f;

 private:
  std::map<std::string, bool> m_bools;
  std::string m_state;
  float m_transition = 0.0f;
};

// A particle system: plays for its duration (on and on when it loops).
class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  float duration = 5.0f;
  bool loop = false;
  void Play();
  void Stop();
  bool isPlaying() const { return m_playing; }
  float time() const { return m_time; }

 protected:
  void Update() override;

 private:
  bool m_playing = false;
  float m_time = 0.0f;
};

}  // namespace engine
