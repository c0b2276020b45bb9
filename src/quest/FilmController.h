// The helicopter film scene ("Film"): numbered stages played as clips "1", "2", ... on the camera
// rig, the helicopter and three zombies, the shooting stage at stage 3, then the crash, after
// which the first-login mark is stored and the start-up logs in.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace engine {
class Animation;
class AudioSource;
class Camera;
}  // namespace engine
class FPSController;

class FilmController : public engine::Behaviour {
 public:
  static constexpr int kShootingStage = 3;
  static constexpr float kCrashTime = 1.8f;

  FilmController() = default;
  FilmController(const FilmController& other) : engine::Behaviour(other) {}

  // The controller of the film scene now loaded, or absent.
  static engine::Ref<FilmController>& instance();
  int CurrentStage() const { return currentStage; }

  // Starts the shooting stage with the film camera.
  void EnterFPSStage();
  // The shooting stage is over: the camera back in its rig, and the next stage.
  void ExitFPSStage();

  engine::Ref<engine::Camera> camera;                  // "FilmCamera"
  engine::Ref<engine::Animation> cameraAnimation;      // "CameraRig", the camera under "Bone001"
  engine::Ref<engine::Animation> helicopterAnimation;  // "Helicopter": its clips are the stages
  engine::Ref<engine::Animation> storyZombie01, storyZombie02, storyZombie03;
  engine::Ref<engine::GameObject> copterPropeller;  // "Helicopter/Propeller"
  engine::Ref<engine::GameObject> copterBoom;       // "CopterBoom"
  engine::Ref<engine::GameObject> copterPosui;      // "CopterPosui"
  engine::Ref<FPSController> fpsController;         // the shooting stage ("FPSStage")
  int currentStage = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AttachCamera();
  void NextStage();
  engine::Task WaitStage(float seconds);
  engine::Task End();
};
