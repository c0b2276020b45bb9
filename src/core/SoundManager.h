// The sound manager on the persistent start-up object: one looping music track, effect sounds
// on four rotating effect agents, battle sounds on four rotating battle agents, and the loading
// sound. Clips are ".ogg" assets loaded by path from the bundles.
#pragma once

#include <array>
#include <string>

#include "core/SingletonComponent.h"
#include "platform/engine/Audio.h"

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  static constexpr int kAgentCount = 4;  // effect agents, and battle agents
  // Seconds into the home city's music at which it starts.
  static constexpr float kMainCityMusicStart = 54.0f;

  std::string _bgFolder = "Sound/BG/";
  std::string _effectFolder = "Sound/Effect/";
  std::string _battleFolder = "Sound/Battle/";
  engine::Ref<engine::AudioSource> _audioBGSource;                                     // the music agent
  std::array<engine::Ref<engine::AudioSource>, kAgentCount> _audioEffectSource;        // effect agents
  std::array<engine::Ref<engine::AudioSource>, kAgentCount> _audioBattleEffectSource;  // battle agents
  int _audioEffectIndex = 0;                                                           // next effect agent
  int _audioBattleEffectIndex = 0;                                                     // next battle agent
  int loadingSoundIndex = -1;  // the effect agent playing the loading sound

  // Starts the agent set-up again: at the end of this frame the agents are bound afresh.
  void Init();
  // Music: the clip of that name loops on the music agent from its start (the home city's from
  // 54 s in). An empty name leaves the music as it is; a missing clip stops it.
  void PlayBG(const std::string& name);
  // An effect clip on the next effect agent; an empty or missing name plays nothing.
  void PlaySound(const std::string& name);
  void PlaySound(const engine::Ref<engine::AudioClip>& clip);
  // A battle clip on the next battle agent.
  void PlayBattleSound(const std::string& name);
  // A battle voice: a battle clip on the next effect agent.
  void PlayBattleVoiceSound(const std::string& name);
  // An effect clip on the next effect agent, remembered as the loading sound.
  void PlayLoadingSound(const std::string& name);
  // Stops the loading sound's agent (nothing before one played).
  void StopLoadingSound();

 protected:
  void Awake() override;

 private:
  engine::Task BindAgents();
  engine::Ref<engine::AudioClip> LoadClip(const std::string& folder, const std::string& name) const;
  engine::Ref<engine::AudioSource> Agent(const std::string& path) const;
  // Puts the clip on agents[index] and plays it; the index moves to the next agent. False
  // when there is no clip or the agent is not bound.
  bool PlayOn(std::array<engine::Ref<engine::AudioSource>, kAgentCount>& agents, int& index,
              const engine::Ref<engine::AudioClip>& clip);
};
