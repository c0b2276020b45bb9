// Audio as state: a source holds a clip and how it plays (loop, volume, mute, play position,
// playing), a listener hears the scene while enabled. Nothing is decoded or heard; a playing
// source moves its position on by the frame's real time and stops at the clip's end unless it
// loops, so tests and tools read what a player would hear.
#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = default;

  const Ref<AudioClip>& clip() const { return m_clip; }
  // Puts a clip on the source; it stops and its position goes back to the start.
  void SetClip(Ref<AudioClip> clip);
  bool loop() const { return m_loop; }
  void SetLoop(bool value) { m_loop = value; }
  float volume() const { return m_volume; }
  void SetVolume(float value);  // clamped to [0, 1]
  bool mute() const { return m_mute; }
  void SetMute(bool value) { m_mute = value; }

  // Plays the clip from its start (nothing without a clip); a sound already playing is cut off.
  void Play();
  void Stop();
  bool isPlaying() const { return m_playing; }
  // Seconds into the clip. A seek at or beyond the clip's length wraps into the clip (a
  // zero-length or absent clip stays at 0); a negative one goes to the start.
  float time() const { return m_time; }
  void SetTime(float seconds);

 protected:
  void Update() override;

 private:
  Ref<AudioClip> m_clip;
  bool m_loop = false;
  float m_volume = 1.0f;
  bool m_mute = false;
  bool m_playing = false;
  float m_time = 0.0f;
};

// Hears the scene while enabled; it has no other state.
class AudioListener : public Behaviour {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener&) = default;
};

}  // namespace engine
