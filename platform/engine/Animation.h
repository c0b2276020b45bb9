// The legacy animation player: named clips on an object, one playing at a time. Headless, it
// keeps which clip plays and how far it has got (scaled time), so tests and tools can read it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

namespace engine {

// How a clip goes on at its end: Default keeps the clip's own mode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };
// "Once", "Loop", "PingPong", "ClampForever"; empty for Default.
std::string WrapModeName(WrapMode mode);
// The mode of a name above (empty or unknown: Default).
WrapMode WrapModeOf(std::string_view name);

class Animation : public Behaviour {
 public:
  Animation() = default;
  Animation(const Animation&) = default;

  // Adds (or replaces) a clip under a name; the first clip added is the default one.
  void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
  // Adds clips made from a text "name:length[:wrap];..." (wrap "Once" unless given), kept by the
  // animation; false when an entry is malformed. Templates describe a model's clips this way.
  bool AddClips(std::string_view description);
  Ref<AnimationClip> GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(m_clips.size()); }
  // Starts the named clip from its beginning; false when there is no such clip.
  bool Play(const std::string& name);
  // Starts the default clip (the first added, or the one set); false without one.
  bool Play();
  const std::string& defaultClip() const { return m_default; }
  void SetDefaultClip(std::string name) { m_default = std::move(name); }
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
  // The playing clip's time in lengths of the clip (above 1 once a looping clip has come round);
  // 0 for a clip that does not play. Setting it moves the playing clip to that time.
  float NormalizedTimeOf(const std::string& name) const;
  void SetNormalizedTime(const std::string& name, float normalizedTime);
  // Applies the pose of the current times at once (headless: counts the samples taken).
  void Sample() { ++m_samples; }
  int sampleCount() const { return m_samples; }
  // The wrap mode ("Once", "Loop", "PingPong", "ClampForever") and speed a clip plays with:
  // the clip's own wrap mode and speed 1 until set for its name.
  void SetWrapMode(const std::string& name, std::string wrapMode);
  void SetWrapMode(const std::string& name, WrapMode wrapMode) { SetWrapMode(name, WrapModeName(wrapMode)); }
  void SetSpeed(const std::string& name, float speed);
  const std::string& WrapModeOf(const std::string& name) const;
  float SpeedOf(const std::string& name) const;

 protected:
  void Update() override;

 private:
  struct ClipState {
    std::string wrapMode;  // empty: the clip's own
    float speed = 1.0f;
  };
  // The playing clip's entries, found once by its name and kept for the frames it plays: the
  // maps' nodes stay where they are while other names are added, so only playing another clip,
  // stopping, or setting the playing name's clip or wrap mode finds them again. A copy of the
  // animation finds its own (the copy constructor leaves it unfound).
  struct PlayingPlace {
    PlayingPlace() = default;
    PlayingPlace(const PlayingPlace&) {}
    PlayingPlace& operator=(const PlayingPlace&) = delete;

    bool found = false;
    const Ref<AnimationClip>* clip = nullptr;  // the clip's entry; null without one
    const ClipState* state = nullptr;          // the set wrap mode and speed; null until set
    bool goesOn = false;                       // its wrap mode loops or holds at the end
  };
  // The playing clip's place, found when it is not.
  const PlayingPlace& Playing();
  // The place is found again at its next use.
  void Forget() { m_place.found = false; }
  // The playing clip has run its length: stops it and plays the queued clip, if any.
  [[gnu::noinline]] void EndClip();
  // Finds the playing clip's place and steps with it, out of the step that has it.
  [[gnu::noinline]] void FindPlaceAndStep();

  std::map<std::string, Ref<AnimationClip>> m_clips;  // by name
  std::map<std::string, ClipState> m_states;          // set wrap modes and speeds, by clip name
  std::string m_playing;                              // empty when stopped
  std::string m_queued;                               // played when the current clip ends
  std::string m_default;                              // the clip Play() starts
  std::vector<ObjectPtr<AnimationClip>> m_ownClips;   // clips made by AddClips
  float m_time = 0.0f;
  int m_samples = 0;
  float m_fadeLength = 0.0f;
  PlayingPlace m_place;  // of m_playing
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
  // Advances the system by `seconds` at once (its children's systems too when asked); with
  // restart it starts over from 0 first. Used to run effects in real time while the game's
  // time stands still.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  bool isPlaying() const { return m_playing; }
  bool isStopped() const { return !m_playing; }
  float time() const { return m_time; }

 protected:
  void Update() override;

 private:
  void Advance(float seconds);

  bool m_playing = false;
  float m_time = 0.0f;
};

}  // namespace engine
