// The opening's shooting stage: for 10 s the player fires two bullets a shot (repeating while
// the fire button is held) and, once charged over 3 s, two missiles; hits kill the runners of
// the height bands, which are flung away and start again. 1.1 s after the time runs out the
// controls go and the film goes on.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine
namespace widgets {
class UISprite;
}
class FilmController;

class FPSController : public engine::Behaviour {
 public:
  static constexpr float kChargeTime = 3.0f;
  static constexpr float kStageTime = 10.0f;
  static constexpr float kLookTime = 0.3f;
  static constexpr float kRepeatTime = 0.15f;
  static constexpr float kEndDelay = 1.1f;
  static constexpr const char* kTargetTag = "GameController";

  FPSController() = default;
  FPSController(const FPSController& other) : engine::Behaviour(other) {}

  void Init(engine::Ref<engine::Camera> camera, engine::Ref<FilmController> filmController);
  void FightClick(engine::GameObject& obj);
  void FightPress(engine::GameObject& obj, bool isPress);
  void MissileClick(engine::GameObject& obj);

  engine::Ref<engine::GameObject> Arrow, LookAtObj, FightButton, MissileButton, FightButtonCom;
  engine::Ref<engine::GameObject> Bullet, Missile, Zombie, Effect, GunHitEffect;
  engine::Ref<engine::Animation> GunFire, GunFire2, AnimationObj;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<FilmController> _filmController;
  int _state = 0;  // 1: a missile order is armed
  float _missileTime = kChargeTime;
  float _endTime = kStageTime;
  float _mTime = kLookTime;
  bool _start = false;
  bool _isOnPress = false;
  float _onPressTime = kRepeatTime;
  engine::Ref<widgets::UISprite> _fillAmountSprite;
  bool _isClose = false;
  bool m_ending = false;
  int m_shots = 0;  // shots fired since Init

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Task HideFlashes();
  engine::Task EndStage();
  void Fire();
};

// A projectile of the stage: flies from `from` to `to`, places its impact and kills there.
class FPSBullet : public engine::Behaviour {
 public:
  static constexpr float kLife = 1.0f;

  FPSBullet() = default;
  FPSBullet(const FPSBullet& other) : engine::Behaviour(other) {}

  void Init(const glm::vec3& from, const glm::vec3& to, engine::Ref<engine::GameObject> zombie, int state,
            engine::Ref<engine::GameObject> effect, bool isLeft, bool isSecond);
  // The kills of an arrival: a bullet kills k of group1, then all of group2 if k is not reached;
  // a missile every runner of the five bands.
  static void Kill(int state, int k, const glm::vec3& to, const engine::Ref<engine::GameObject>& zombie);

  glm::vec3 _from{0.0f}, _to{0.0f};
  engine::Ref<engine::GameObject> _zombie, _effect;
  int _state = 0;
  float _destoryTime = kLife;
  float m_flightTime = 0.6f;
  float m_flown = 0.0f;
  glm::vec3 m_start{0.0f};
  bool m_arrived = false;

 protected:
  void Update() override;
};

// A killed runner's body: one jump to its landing point with a tumble, quadratic ease-in.
class FilmDyingZombie : public engine::Behaviour {
 public:
  FilmDyingZombie() = default;
  FilmDyingZombie(const FilmDyingZombie& other) : engine::Behaviour(other) {}

  glm::vec3 from{0.0f}, to{0.0f}, fromAngles{0.0f}, toAngles{0.0f};
  float power = 0.0f, duration = 1.0f, elapsed = 0.0f;

 protected:
  void Update() override;
};
