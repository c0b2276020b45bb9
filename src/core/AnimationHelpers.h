// Components that bring templates to life without feature code: an animation and a particle
// effect played together with one finish callback, random weighted animation loops, and a
// randomly delayed animator start. Random moments draw from the engine's random source.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

class PlayUIAnimAndParticle : public engine::Behaviour {
 public:
  PlayUIAnimAndParticle() = default;
  PlayUIAnimAndParticle(const PlayUIAnimAndParticle&) = default;

  engine::Ref<engine::GameObject> ObjParticle;  // the child "Particle" unless set
  float animDelay = 0.0f;
  float particleDelay = 0.0f;
  std::function<void()> OnFinishAction;
  std::string PlayStateName;

  // Plays the animators' state and shows the particles; the callback runs once, when the later
  // of the two delays has passed (with equal delays, after that delay).
  void Play(std::function<void()> callback);

 protected:
  void Awake() override;

 private:
  engine::Task AnimationTask();
  engine::Task ParticleTask();
};

struct AnimLoopItem {
  std::string Name;  // clip name
  int Weight = 0;
};

class PlayAnimLoopRandom : public engine::Behaviour {
 public:
  PlayAnimLoopRandom() = default;
  PlayAnimLoopRandom(const PlayAnimLoopRandom&) = default;

  engine::Ref<engine::Animation> _animation;
  std::vector<AnimLoopItem> LoopItems;
  int SumWeight = 0;
  float StandTime = 2.0f;
  float MaxPlayTime = 2.0f;
  std::string lastName;

  // The item a draw r in [0, SumWeight) picks: each item takes as many draws as its weight;
  // the first item when nothing is picked.
  const AnimLoopItem* Pick(int r) const;
  // The items as a template writes them: "name:weight" pairs separated by commas ("idle:3,wave:1";
  // an empty name stands). False, with out unchanged, for any other text.
  static bool ParseLoopItems(std::string_view text, std::vector<AnimLoopItem>& out);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task Loop();
};

class animateController : public engine::Behaviour {
 public:
  animateController() = default;
  animateController(const animateController&) = default;

  int delay = 0;  // frames before the start, drawn when created
  int randomRange = 30;
  int count = 0;
  engine::Ref<engine::Animator> ani;
  bool isStart = false;
  std::string name;  // the state to go to

 protected:
  void Awake() override;
  void Update() override;
};
