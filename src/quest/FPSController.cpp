/*
 * Runs a timed shooting stage and then hands control back to the FilmController. Awake collects
 * the child objects, Init sets the timers and hooks up the buttons, and Update drives held fire,
 * the stage end, the opening camera aim and the missile charge. Fire casts a ray near the screen
 * centre and, on a tagged target, launches a pair of FPSBullet objects. On arrival a bullet kills
 * runners from the PathStart groups, and each is replaced by a body that FilmDyingZombie throws
 * through the air. _state is 1 while a missile shot is pending.
 */
#include "quest/FPSController.h"

#include <cmath>
#include <string>

#include "core/SceneHelpers.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"
#include "platform/tween/ShakePosition.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "quest/FilmController.h"
#include "quest/PathDir.h"

namespace {

engine::Ref<engine::GameObject> Child(const engine::Transform& root, std::string_view path) {
  auto found = root.Find(path);
  return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : engine::Ref<engine::GameObject>();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A copy of a template, active, where it is placed.
engine::Ref<engine::GameObject> Place(const engine::Ref<engine::GameObject>& original, const glm::vec3& at) {
  // A missing template gives an empty reference, and callers then leave out that visual and carry
  // on.
  if (!original) return {};
  auto copy = engine::Object::Instantiate(original);
  if (!copy) return {};
  // Placed before it is switched on, so it does not show at the template's position first.
  copy->transform().SetPosition(at);
  copy->SetActive(true);
  return copy;
}

// Fast at first and slow at the end: t = 0.5 is already 0.75 of the way.
float Ease(float t) {  // the tweens' default easing: quadratic out
  return 1.0f - (1.0f - t) * (1.0f - t);
}

// Swaps a runner for a thrown body that takes over its position and rotation. A missile kill picks
// a random landing spot in a fixed area and ignores `to`; a bullet kill lands the body beyond `to`
// on the x axis, with a lower and longer throw.
void KillRunner(PathDir& runner, bool byMissile, const glm::vec3& to,
                const engine::Ref<engine::GameObject>& zombie) {
  if (auto body = Place(zombie, runner.transform().position())) {
    body->transform().SetLocalRotation(runner.transform().localRotation());
    if (auto animator = body->GetComponent<engine::Animator>()) animator->Play("die");
    if (auto animation = body->GetComponent<engine::Animation>()) animation->Play("die");
    body->AddComponent<DestoryObj>();
    auto jump = body->AddComponent<FilmDyingZombie>();
    // The throw starts from the body's present pose, so these are read after its position and
    // rotation were set.
    jump->from = body->transform().position();
    jump->fromAngles = body->transform().eulerAngles();
    jump->toAngles = glm::vec3(static_cast<float>(engine::Random::Range(80, 120)),
                               static_cast<float>(engine::Random::Range(110, 179)),
                               static_cast<float>(engine::Random::Range(80, 120)));
    if (byMissile) {
      jump->to = glm::vec3(engine::Random::Range(13.36f, 49.2f), -0.3f, engine::Random::Range(-41.0f, 29.5f));
      jump->power = engine::Random::Range(10.0f, 20.2f);
      jump->duration = engine::Random::Range(0.35f, 0.8f);
    } else {
      jump->to = glm::vec3(to.x + static_cast<float>(engine::Random::Range(10, 20)), -0.3f,
                           to.z + static_cast<float>(engine::Random::Range(-10, 5)));
      jump->power = engine::Random::Range(5.0f, 10.0f);
      jump->duration = engine::Random::Range(1.0f, 1.2f);
    }
  }
  // Outside the block above, so the runner is reset even when no body could be made.
  runner.Reset();
}

}  // namespace

void FPSController::Awake() {
  const auto& root = transform();
  Arrow = Child(root, "Arrow");
  // Looked up by name in the scene, not below this object as the other parts are.
  LookAtObj = engine::GameObject::Find("LookAtObj");
  FightButton = Child(root, "FightButton");
  MissileButton = Child(root, "MissileButton");
  FightButtonCom = Child(root, "FightButtonCom");
  Bullet = Child(root, "Templates/Bullet");
  Missile = Child(root, "Templates/Missile");
  Zombie = Child(root, "Templates/Zombie");
  Effect = Child(root, "Templates/Effect");
  GunHitEffect = Child(root, "Templates/GunHitEffect");
  if (auto flash = Child(root, "GunFire")) GunFire = flash->GetComponent<engine::Animation>();
  if (auto flash = Child(root, "GunFire2")) GunFire2 = flash->GetComponent<engine::Animation>();
  if (auto look = Child(root, "AnimationObj")) AnimationObj = look->GetComponent<engine::Animation>();
  if (MissileButton) _fillAmountSprite = MissileButton->GetComponent<widgets::UISprite>();
}

// Relies on the references Awake collected; a part that was not found is skipped.
void FPSController::Init(engine::Ref<engine::Camera> camera, engine::Ref<FilmController> filmController) {
  if (AnimationObj) AnimationObj->Play("piaofu");
  _missileTime = kChargeTime;
  _endTime = kStageTime;
  _camera = std::move(camera);
  _filmController = std::move(filmController);
  SetShown(Arrow, true);
  SetShown(FightButton, true);
  SetShown(MissileButton, true);
  if (FightButton) {
    auto listener = widgets::UIEventListener::Get(*FightButton);
    listener->onClick.Add(this, &FPSController::FightClick);
    listener->onPress.Add(this, &FPSController::FightPress);
  }
  // Both the charging button and its fully charged twin lead to MissileClick, which checks the
  // charge itself, so a tap while charging does nothing.
  for (const auto* button : {&MissileButton, &FightButtonCom})
    if (*button) widgets::UIEventListener::Get(**button)->onClick.Add(this, &FPSController::MissileClick);
  _mTime = kLookTime;
  _start = true;
}

void FPSController::Update() {
  const float dt = engine::Time::deltaTime();
  // While the button is held, a shot goes off each time the interval runs out. FightPress does not
  // touch _onPressTime, so what is left of an interval carries over to the next hold.
  if (_isOnPress) {
    _onPressTime -= dt;
    if (_onPressTime <= 0.0f) {
      _onPressTime = kRepeatTime;
      Fire();
    }
  }
  if (_endTime > 0.0f) {
    _endTime -= dt;
    // The outer test fails once the time is used up, so the end is reached once per Init; m_ending
    // also keeps a later Init from starting a second ending.
    if (_endTime <= 0.0f && !m_ending) {
      m_ending = true;
      StartCoroutine(EndStage());
    }
  }
  if (_start) {
    if (_camera && LookAtObj) {
      const glm::vec3 to = LookAtObj->transform().position() - _camera->transform().position();
      // With the camera exactly on the target there is no direction to turn to, so the rotation is
      // left alone.
      if (engine::Normalized(to) != glm::vec3(0.0f))
        _camera->transform().SetRotation(engine::LookRotation(to));
    }
    _mTime -= dt;
    if (_mTime <= 0.0f) _start = false;
  }
  // Fill grows as the time left shrinks: with 4 of 10 seconds left it is 0.6. When the time
  // reaches 0 the fill is 1 and the buttons swap; once it is below 0 this block rests until Fire
  // sets the time again.
  if (_missileTime >= 0.0f && !_isClose) {
    _missileTime -= dt;
    const float fill = (kChargeTime - _missileTime) / kChargeTime;
    if (_fillAmountSprite) _fillAmountSprite->SetFillAmount(fill);
    if (fill >= 1.0f) {
      SetShown(MissileButton, false);
      SetShown(FightButtonCom, true);
    }
  }
}

void FPSController::FightClick(engine::GameObject&) {
  Fire();
}

void FPSController::FightPress(engine::GameObject&, bool isPress) {
  _isOnPress = isPress;
}

void FPSController::Fire() {
  ++m_shots;
  const glm::vec3 centre(static_cast<float>(engine::Screen::width() / 2 + engine::Random::Range(-10, 10)),
                         static_cast<float>(engine::Screen::height() / 2 + engine::Random::Range(-10, 10)),
                         0.0f);
  // The hit test goes through the main camera, while the projectiles start at _camera, or at the
  // world origin without one.
  auto main = engine::Camera::main();
  const glm::vec3 origin = _camera ? _camera->transform().position() : glm::vec3(0.0f);
  bool hit = false;
  glm::vec3 point(0.0f);
  if (main) {
    // The loop runs on after a hit to log the remaining objects, and the flag keeps the first
    // tagged one in the returned order. An untagged object in front of the target does not stop
    // the shot.
    for (const auto& each : engine::Physics::RaycastAll(main->ScreenPointToRay(centre))) {
      if (!each.collider) continue;
      engine::GameObject& object = each.collider->gameObject();
      engine::Debug::Log("!!!" + object.name());
      if (!hit && object.CompareTag(kTargetTag)) {
        hit = true;
        point = each.point;
      }
    }
  }
  // A missile is used up only by a hit. After a miss _state stays 1, so the next shot that hits
  // launches the missiles, and the charge time starts again only then.
  if (hit && _state == 1) {
    const glm::vec3 starts[] = {origin, origin + glm::vec3(5.0f, 0.0f, 10.0f)};
    for (int i = 0; i < 2; ++i)
      if (auto missile = Place(Missile, starts[i]))
        missile->AddComponent<FPSBullet>()->Init(starts[i], point, Zombie, 1, Effect, i == 0, false);
    _state = 0;
    _missileTime = kChargeTime;
  } else if (hit) {
    for (const auto& flash : {GunFire, GunFire2}) {
      if (!flash) continue;
      flash->gameObject().SetActive(true);
      flash->Play();
    }
    for (int i = 0; i < 2; ++i) {
      // Each bullet of the pair gets its own end point, up to 3.5 off in height and along z, so
      // the two impacts differ.
      const glm::vec3 to =
          point + glm::vec3(0.0f, engine::Random::Range(-3.5f, 3.5f), engine::Random::Range(-3.5f, 3.5f));
      if (auto bullet = Place(Bullet, origin))
        bullet->AddComponent<FPSBullet>()->Init(origin, to, Zombie, 0, GunHitEffect, i == 0, false);
    }
    StartCoroutine(HideFlashes());
  }
  // Hit or miss, the shot shakes the camera.
  if (_camera) tween::ShakePosition::Begin(_camera->gameObject(), 0.1f, 0.3f, 20, 20.0f, true);
}

void FPSController::MissileClick(engine::GameObject&) {
  if (!_fillAmountSprite || _fillAmountSprite->fillAmount() < 1.0f) return;
  // Set before the call, because Fire reads _state to choose missiles over bullets.
  _state = 1;
  Fire();
  _fillAmountSprite->SetFillAmount(0.0f);
  SetShown(MissileButton, true);
  SetShown(FightButtonCom, false);
  if (_camera) tween::ShakePosition::Begin(_camera->gameObject(), 0.3f, 1.8f, 10, 0.0f, true);
}

engine::Task FPSController::HideFlashes() {
  co_await engine::WaitForSeconds{0.001f};
  for (const auto& flash : {GunFire, GunFire2})
    if (flash) flash->gameObject().SetActive(false);
}

// The controls stay usable during the delay; they are hidden and the film takes over only after
// it.
engine::Task FPSController::EndStage() {
  co_await engine::WaitForSeconds{kEndDelay};
  for (const auto* control : {&Arrow, &FightButton, &MissileButton, &FightButtonCom})
    SetShown(*control, false);
  // Stops the charging in Update, which would otherwise show the FightButtonCom object again after
  // it was hidden here.
  _isClose = true;
  if (_filmController) _filmController->ExitFPSStage();
}

void FPSBullet::Init(const glm::vec3& from, const glm::vec3& to, engine::Ref<engine::GameObject> zombie,
                     int state, engine::Ref<engine::GameObject> effect, bool isLeft, bool isSecond) {
  _from = from;
  _to = to;
  _zombie = std::move(zombie);
  _state = state;
  _effect = std::move(effect);
  _destoryTime = kLife;
  auto& tr = transform();
  tr.SetPosition(from + glm::vec3(0.0f, 0.0f, -5.0f));
  if (state == 1) {
    tr.SetLocalEulerAngles(isLeft ? glm::vec3(4.0f, 167.0f, -18.0f) : glm::vec3(2.0f, 163.0f, -15.0f));
    if (isSecond && isLeft) tr.SetPosition(tr.position() + glm::vec3(0.0f, 0.0f, -2.0f));
    m_flightTime = 1.0f;
  } else {
    tr.SetLocalEulerAngles(glm::vec3(1.360028f, 8.489999f, 11.99998f));
    tr.SetPosition(tr.position() + glm::vec3(0.0f, -1.5f, 1.0f));
    // The offsets add up. A left bullet starts at from + (0, -1.5, -4); a right one is moved again
    // and starts at from + (0, -3, 4).
    if (!isLeft) {
      tr.SetLocalEulerAngles(glm::vec3(1.360028f, 0.0f, 11.99998f));
      tr.SetPosition(tr.position() + glm::vec3(0.0f, -1.5f, 8.0f));
    }
    m_flightTime = 0.6f;
  }
  // Read after the last offset, since Update moves along the line from here to _to.
  m_start = tr.position();
  m_flown = 0.0f;
}

// A missile (state 1) kills the runners of all bands. A bullet kills up to k from band 0 and turns
// to band 1 only when band 0 had fewer than k.
void FPSBullet::Kill(int state, int k, const glm::vec3& to, const engine::Ref<engine::GameObject>& zombie) {
  if (state == 1) {
    for (int band = 0; band < PathStart::kBands; ++band) {
      // The loop walks a copy, because removing runners from the group while iterating over it
      // would upset the iteration.
      const PathStart::Band runners = PathStart::Group(band);  // a kill takes the runner out
      for (const auto& [id, runner] : runners)
        if (runner) KillRunner(*runner, true, to, zombie);
    }
    return;
  }
  int killed = 0;
  const PathStart::Band first = PathStart::Group(0);
  for (const auto& [id, runner] : first) {
    if (killed >= k) break;
    if (!runner) continue;
    KillRunner(*runner, false, to, zombie);
    ++killed;
  }
  // The limit k holds for the first band alone: with k = 2 and a single runner there, that one
  // falls and then the whole second band does.
  if (killed >= k) return;
  const PathStart::Band second = PathStart::Group(1);
  for (const auto& [id, runner] : second)
    if (runner) KillRunner(*runner, false, to, zombie);
}

void FPSBullet::Update() {
  const float dt = engine::Time::deltaTime();
  if (!m_arrived) {
    m_flown += dt;
    // A flight time of 0 counts as arrived, which avoids a division by zero, and the cap at 1
    // makes the last step end exactly on _to.
    const float t = m_flightTime > 0.0f ? std::min(m_flown / m_flightTime, 1.0f) : 1.0f;
    transform().SetPosition(m_start + (_to - m_start) * Ease(t));
    if (t >= 1.0f) {
      m_arrived = true;
      if (auto impact = Place(_effect, _to)) impact->AddComponent<DestoryObj>();
      // The random number is the k for a bullet; a missile ignores it.
      Kill(_state, engine::Random::Range(1, 3), _to, _zombie);
      engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
      return;
    }
  }
  // A projectile whose lifetime runs out before it arrives disappears with neither an impact
  // effect nor a kill.
  _destoryTime -= dt;
  if (_destoryTime <= 0.0f) engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
}

void FilmDyingZombie::Update() {
  elapsed += engine::Time::deltaTime();
  const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
  // Slow at first and faster towards the landing, the opposite of the projectile's easing.
  const float eased = t * t;
  glm::vec3 at = from + (to - from) * eased;
  // Adds an arc to the straight line. The term is 0 at both ends, so the body lands exactly on
  // `to`, and peaks at power when eased is 0.5. With power 10 and t = 0.5, eased is 0.25 and the
  // lift 7.5.
  at.y += power * 4.0f * eased * (1.0f - eased);
  transform().SetPosition(at);
  transform().SetLocalEulerAngles(fromAngles + (toAngles - fromAngles) * eased);
  // Only this component stops; the body itself stays where it landed.
  if (t >= 1.0f) SetEnabled(false);
}
