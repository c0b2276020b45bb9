// The first film scene ("Story"): its shots shown one after another, then the helicopter scene;
// or, without shots, the opening dialogue, the second stage and after its timer the city battle
// shipped with the client.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

// One shot: its model and camera, shown together for Time seconds.
struct FilmActor {
  engine::Ref<engine::GameObject> Model;
  float Time = 0.0f;
  engine::Ref<engine::GameObject> Camera;

  void Show(bool isShow);
};

class FilmAnimationManager : public engine::Behaviour {
 public:
  FilmAnimationManager() = default;
  FilmAnimationManager(const FilmAnimationManager& other)
      : engine::Behaviour(other), _timerStageTwo(other._timerStageTwo), shotTimes(other.shotTimes) {}

  std::vector<FilmActor> LstStageOne;
  engine::Ref<engine::GameObject> GoStageTwo;  // "GoStageTwo"
  engine::Ref<engine::GameObject> CamDefault;  // "CamDefault"
  float _timerStageTwo = 0.0f;
  // The scene's shot lengths ("2|3.5"): shot i is "Shots/Shot{i}" with its "Model" and "Camera".
  std::string shotTimes;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task PlayShots();
  engine::Task StageTwo();
};
