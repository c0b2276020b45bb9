/*
 * Plays music on one looping audio source and short sounds on two sets of sources used in
 * rotation. The sources are children of this object, bound by path at the end of a frame, so a
 * sound requested before that is dropped. Named clips are loaded on each request from the folder
 * of their kind and, except for music, handed to PlayOn.
 */
#include "core/SoundManager.h"

#include "assets/AssetPool.h"
#include "core/SoundDefine.h"
#include "platform/engine/Debug.h"

namespace {

constexpr const char* kClipExtension = ".ogg";

}  // namespace

void SoundManager::Awake() {
  SingletonComponent<SoundManager>::Awake();
  StartCoroutine(BindAgents());
}

void SoundManager::Init() {
  StartCoroutine(BindAgents());
}

engine::Task SoundManager::BindAgents() {
  co_await engine::WaitForEndOfFrame{};
  _audioBGSource = Agent("GlobalSound/BG/Agent_1");
  // The index counts from 0 but the child objects are named from 1: slot 0 is "Agent_1".
  for (int i = 0; i < kAgentCount; ++i)
    _audioEffectSource[i] = Agent("GlobalSound/Effect/Agent_" + std::to_string(i + 1));
  for (int i = 0; i < kAgentCount; ++i)
    _audioBattleEffectSource[i] = Agent("GlobalSound/BattleEffect/Agent_" + std::to_string(i + 1));
}

engine::Ref<engine::AudioSource> SoundManager::Agent(const std::string& path) const {
  auto agent = transform().Find(path);
  if (!agent) {
    engine::Debug::LogWarning("SoundManager: no sound agent " + path);
    return {};
  }
  return agent->GetComponent<engine::AudioSource>();
}

engine::Ref<engine::AudioClip> SoundManager::LoadClip(const std::string& folder,
                                                      const std::string& name) const {
  return AssetPool::Instance().Bundle.LoadObject<engine::AudioClip>(folder + name + kClipExtension);
}

bool SoundManager::PlayOn(std::array<engine::Ref<engine::AudioSource>, kAgentCount>& agents, int& index,
                          const engine::Ref<engine::AudioClip>& clip) {
  // Returning before the index moves means a missing clip does not use up a turn.
  if (!clip) return false;
  const engine::Ref<engine::AudioSource>& agent = agents[static_cast<size_t>(index)];
  if (!agent) return false;
  agent->SetClip(clip);
  agent->Play();
  // Wraps around: with 3 agents the turns go 0, 1, 2, 0. An agent that comes round again takes the
  // new clip even if its old one is still playing.
  index = (index + 1) % kAgentCount;
  return true;
}

void SoundManager::PlayBG(const std::string& name) {
  if (name.empty()) return;
  auto clip = LoadClip(_bgFolder, name);
  if (!_audioBGSource) return;
  // An unknown name silences the current music, whereas an empty name leaves it playing.
  if (!clip) {
    _audioBGSource->Stop();
    return;
  }
  _audioBGSource->SetClip(clip);
  _audioBGSource->SetLoop(true);
  _audioBGSource->Play();
  if (name == SoundDefine::music_maincity) _audioBGSource->SetTime(kMainCityMusicStart);
}

void SoundManager::PlaySound(const std::string& name) {
  if (name.empty()) return;
  PlayOn(_audioEffectSource, _audioEffectIndex, LoadClip(_effectFolder, name));
}

void SoundManager::PlaySound(const engine::Ref<engine::AudioClip>& clip) {
  PlayOn(_audioEffectSource, _audioEffectIndex, clip);
}

void SoundManager::PlayBattleSound(const std::string& name) {
  if (name.empty()) return;
  PlayOn(_audioBattleEffectSource, _audioBattleEffectIndex, LoadClip(_battleFolder, name));
}

void SoundManager::PlayBattleVoiceSound(const std::string& name) {
  if (name.empty()) return;
  // Loads from the battle folder but plays on the general effect agents, so voices do not take
  // turns from the battle effects.
  PlayOn(_audioEffectSource, _audioEffectIndex, LoadClip(_battleFolder, name));
}

void SoundManager::PlayLoadingSound(const std::string& name) {
  if (name.empty()) return;
  // Copied first because PlayOn advances the index: started on agent 2, the sound leaves the index
  // at 3, and 2 is what StopLoadingSound needs. A failed start keeps the earlier value.
  const int index = _audioEffectIndex;
  if (PlayOn(_audioEffectSource, _audioEffectIndex, LoadClip(_effectFolder, name))) loadingSoundIndex = index;
}

void SoundManager::StopLoadingSound() {
  // A negative index means that no loading sound has been remembered.
  if (loadingSoundIndex < 0) return;
  if (const auto& agent = _audioEffectSource[static_cast<size_t>(loadingSoundIndex)]) agent->Stop();
}
