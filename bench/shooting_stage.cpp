// The opening's shooting stage with 500 runners: its 10 s and the 1.1 s of its end at 30 frames
// per second, the fire button held throughout (a shot every 0.15 s, two bullets each) and the
// missiles ordered whenever the charge is full. A third of the runners start on their run, a
// third on their first climb and a third on the final climb, spread over its heights. Two runs
// in the same iterations, from the same runners:
//   project:   the stage's components (runners with their transforms, animators and bands, the
//              shots' ray casts, projectiles, impacts and flung bodies, the camera's shake);
//   reference: 500 plain structs running the same legs and joining the same bands, the shots'
//              projectiles, impacts and bodies as plain structs.
// Printed: the mean time per frame of each and the ratio (project / reference, lower is
// better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "quest/FPSController.h"
#include "quest/PathDir.h"

namespace {

constexpr int kRunners = 500;
constexpr double kFrame = 1.0 / 30.0;
constexpr int kFrames = 333;  // 11.1 s
constexpr int kWidth = 1280, kHeight = 720;

// The way points of the shipped film scene.
struct WayPoint {
  const char* name;
  glm::vec3 at;
};
// The order matters as well as the names: Reference addresses these points by index. 0 and 1 are
// the two ends that a run is drawn from, 2 is the foot of the first climb, 3 to 6 are the tops of
// the first climb and 7 and 8 the tops of the final one.
constexpr WayPoint kWayPoints[] = {{"0_1", {-40, 0, -10}}, {"0_2", {-40, 0, 10}}, {"0_3", {0, 0, 0}},
                                   {"4_1", {10, 12, -8}},  {"4_2", {10, 12, 8}},  {"4_3", {14, 12, -4}},
                                   {"4_4", {14, 12, 4}},   {"0_5", {18, 40, -2}}, {"0_6", {18, 40, 2}}};
// Both sides read these camera values, Stage for its main camera and Reference::Shoot for its
// hand-made ray, so a change here moves the shots of both together.
const glm::vec3 kCameraAt(0, 20, -30);
const glm::vec3 kCameraAngles(35, 0, 0);
constexpr float kFieldOfView = 40.0f;

// Where a runner starts and the step the scene gives it.
struct RunnerStart {
  glm::vec3 at;
  int step;
  int middleIndex;
};

std::vector<RunnerStart> Starts() {
  // The seed is fixed, so a build gives the same runners on every launch. The braced lists below
  // are evaluated left to right, which keeps the order of the draws fixed too.
  std::mt19937 random(7);
  auto uniform = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  std::vector<RunnerStart> starts;
  for (int i = 0; i < kRunners; ++i) {
    // The third by i % 3 gives 167, 167 and 166 runners. Those that begin on a climb also get a
    // middleIndex from 1 to 4, while those on the run keep 0, as Reference::Start draws their
    // middle point itself.
    switch (i % 3) {
      case 0: starts.push_back({{uniform(-70, -20), 0, uniform(-20, 20)}, 0, 0}); break;
      case 1: starts.push_back({{uniform(-2, 2), 0, uniform(-2, 2)}, 1, 1 + i % 4}); break;
      default: starts.push_back({{uniform(12, 16), uniform(0, 39), uniform(-4, 4)}, 2, 1 + i % 4}); break;
    }
  }
  return starts;
}

engine::Ref<engine::GameObject> Child(engine::GameObject& parent, const std::string& name,
                                      bool active = true) {
  auto child = engine::GameObject::Create(name);
  child->transform().SetParent(&parent.transform(), false);
  child->SetActive(active);
  return child;
}

// The stage as the film scene holds it, with 500 runners.
struct Stage {
  explicit Stage(const std::vector<RunnerStart>& starts) {
    points = engine::GameObject::Create("WayPoints");
    for (const auto& point : kWayPoints) Child(*points, point.name)->transform().SetPosition(point.at);
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition(kCameraAt);
    cameraObject->transform().SetEulerAngles(kCameraAngles);
    auto main = cameraObject->AddComponent<engine::Camera>();
    main->isMainCamera = true;
    main->SetFieldOfView(kFieldOfView);
    cameras.push_back(cameraObject);
    auto filmCamera = engine::GameObject::Create("FilmCamera");
    camera = filmCamera->AddComponent<engine::Camera>();
    cameras.push_back(filmCamera);
    ground = engine::GameObject::Create("Ground");
    ground->tag = FPSController::kTargetTag;
    // The box is 1 high around y = 0, so its top lies at y = 0.5, the same plane at which
    // Reference::Shoot ends its shots.
    ground->AddComponent<engine::BoxCollider>()->size = glm::vec3(200, 1, 200);
    Child(*points, "LookAtObj")->transform().SetPosition(glm::vec3(0, 0, 40));
    runners = engine::GameObject::Create("Runners");
    for (int i = 0; i < kRunners; ++i) {
      // Made inactive, so that the runner begins only when the stage switches it on, with the
      // scene's values set, as the scene loader does it.
      auto runner = Child(*runners, std::to_string(i + 1), false);
      runner->transform().SetPosition(starts[static_cast<std::size_t>(i)].at);
      runner->AddComponent<engine::Animator>();
      auto path = runner->AddComponent<PathDir>();
      path->step = starts[static_cast<std::size_t>(i)].step;
      path->middleIndex = starts[static_cast<std::size_t>(i)].middleIndex;
      // Disabled before the object is switched on, so that the runner waits until Run enables it,
      // one frame after the way points and the rest of the stage have been set up.
      path->SetEnabled(false);
      runner->SetActive(true);
    }
    runners->AddComponent<PathStart>();
    stage = engine::GameObject::Create("FPSStage");
    for (const char* control : {"Arrow", "FightButton", "FightButtonCom"}) Child(*stage, control, false);
    Child(*stage, "MissileButton", false)->AddComponent<widgets::UISprite>();
    for (const char* flash : {"GunFire", "GunFire2"})
      Child(*stage, flash, false)->AddComponent<engine::Animation>()->AddClips("fire:0.1");
    Child(*stage, "AnimationObj")->AddComponent<engine::Animation>()->AddClips("piaofu:10");
    auto templates = Child(*stage, "Templates", false);
    for (const char* name : {"Bullet", "Missile", "Effect", "GunHitEffect"}) Child(*templates, name);
    Child(*templates, "Zombie")->AddComponent<engine::Animator>();
    // Added last, when the named children are in place. Nothing here assigns FightButton or
    // FightButtonCom, though Run dereferences both, so they come from the controller's own setup.
    controller = stage->AddComponent<FPSController>();
  }
  // The objects are only handed over for destruction here; the benchmark advances one more frame
  // afterwards, outside the timing, to let them go before the next stage is built.
  ~Stage() {
    for (const auto& object : {points, ground, runners, stage}) engine::Object::Destroy(object);
    for (const auto& object : cameras) engine::Object::Destroy(object);
  }

  // The runners' start (the way points, then every runner switched on), then the stage's frames
  // timed; the player holds the fire button and orders the missiles when they are charged.
  double Run(engine::Engine& eng, int& bodies) {
    eng.Advance(kFrame);
    for (int i = 0; i < runners->transform().childCount(); ++i)
      runners->transform().GetChild(i)->gameObject().GetComponent<PathDir>()->SetEnabled(true);
    controller->Init(camera, {});
    controller->FightPress(*controller->FightButton, true);
    double seconds = 0;
    std::set<int> seen;
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = bench::Clock::now();
      if (controller->FightButtonCom->activeSelf()) controller->MissileClick(*controller->FightButtonCom);
      eng.Advance(kFrame);
      seconds += bench::SecondsSince(start);
      // A body lives 1 s: a look every 10 frames sees each one.
      if (frame % 10 == 0)
        for (const auto& body : engine::Object::FindObjectsOfType<FilmDyingZombie>(true))
          if (body) seen.insert(body->GetInstanceID());
    }
    bodies += static_cast<int>(seen.size());
    // A runner without a middleTarget was never started and would cost next to nothing per frame,
    // which would flatter the measured time, so the run is rejected. The number in the message is
    // the runner's object name.
    for (int i = 0; i < runners->transform().childCount(); ++i)
      if (!runners->transform().GetChild(i)->gameObject().GetComponent<PathDir>()->middleTarget)
        throw std::runtime_error("runner " + std::to_string(i + 1) + " never began");
    return seconds;
  }

  engine::Ref<engine::GameObject> points, ground, runners, stage;
  std::vector<engine::Ref<engine::GameObject>> cameras;
  // This is the film camera that is passed to the controller, not the main camera; the cameras
  // list owns up both for the destructor.
  engine::Ref<engine::Camera> camera;
  engine::Ref<FPSController> controller;
};

// The same stage in plain structs.
struct Reference {
  // step is 0 on the run, 1 on the first climb and 2 on the final one; middle and final are
  // indexes into points. Runners that begin on a climb keep orig and origtarget at zero, so after
  // a Reset they stand at the origin, already at their target, and the next runner loop sends them
  // up the first climb.
  struct Runner {
    int id = 0, step = 0, middle = 0, final = 0;
    float speed = 5, speedRun = 5, speedClimb1 = 3, speedClimb2 = 2, yaw = 0, pitch = 0;
    glm::vec3 at{0}, target{0}, dir{0}, orig{0}, origtarget{0};
  };
  struct Projectile {
    glm::vec3 start, to;
    float flight, flown, life;
    bool missile;
  };
  struct Body {
    glm::vec3 from, to, at, fromAngles, toAngles, angles;
    float power, duration, elapsed;
  };
  struct Impact {
    glm::vec3 at;
    float life;
  };

  std::vector<Runner> runners;
  // Keyed by runner id, so a band is walked in id order. The pointers lead into the runners vector
  // and hold only while it is not resized, which is why Start empties the bands before it refills
  // the runners.
  std::array<std::map<int, Runner*>, PathStart::kBands> bands;
  std::vector<Projectile> projectiles;
  std::vector<Body> bodies;
  std::vector<Impact> impacts;
  // Start does not seed this again, so later iterations go on with the sequence and draw other
  // numbers than the first.
  std::mt19937 random{11};
  glm::vec3 points[9]{};
  glm::vec3 forward{0}, right{0}, up{0};
  float pressTime = FPSController::kRepeatTime, missileTime = FPSController::kChargeTime;
  float endTime = FPSController::kStageTime, shake = 0, shakeTime = 0;
  int shots = 0, killed = 0;

  // The upper bound is excluded: Int(0, 100) gives 0 to 99 and Int(1, 3) gives 1 or 2. The range
  // must not be empty.
  int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(random); }
  float Real(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }

  // A vector of almost no length becomes zero instead of being divided by its length; this happens
  // when a runner is sent to the point it already stands on.
  static glm::vec3 Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0) : v / length;
  }
  static void Face(Runner& r) {
    // The angles are in radians. A zero direction keeps the old ones, and asin relies on dir being
    // of unit length. A heading of (1, 0, 0) gives a yaw of 90 degrees, and a climbing one a
    // negative pitch.
    if (r.dir != glm::vec3(0)) r.yaw = std::atan2(r.dir.x, r.dir.z), r.pitch = -std::asin(r.dir.y);
  }
  // The direction is worked out once, from where the runner stands now, and is not corrected on
  // the way. Set the position before calling this, and any pitch of your own after it, since Face
  // overwrites it.
  static void HeadFor(Runner& r, const glm::vec3& point) {
    r.target = point;
    r.dir = Unit(point - r.at);
    Face(r);
  }

  void Start(const std::vector<RunnerStart>& starts) {
    for (std::size_t i = 0; i < 9; ++i) points[i] = kWayPoints[i].at;
    // With a pitch of 35 degrees, forward becomes about (0, -0.574, 0.819), looking down at the
    // ground.
    const glm::quat rotation(glm::radians(kCameraAngles));
    forward = rotation * glm::vec3(0, 0, 1);
    right = rotation * glm::vec3(1, 0, 0);
    up = rotation * glm::vec3(0, 1, 0);
    for (auto& band : bands) band.clear();
    projectiles.clear(), bodies.clear(), impacts.clear();
    pressTime = FPSController::kRepeatTime, missileTime = FPSController::kChargeTime;
    endTime = FPSController::kStageTime, shots = 0, killed = 0;
    runners.assign(starts.size(), Runner());
    for (std::size_t i = 0; i < starts.size(); ++i) {
      Runner& r = runners[i];
      r.id = static_cast<int>(i) + 1;
      r.at = starts[i].at;
      r.step = starts[i].step;
      const int n = Int(0, 100);
      // One draw shifts all three speeds by -0.5 to 0.49, so a runner quick on one leg is quick on
      // the others: n = 80 adds 0.3, for 5.3, 3.3 and 2.3.
      const float offset = static_cast<float>(n) / 100.0f - 0.5f;
      r.speedRun += offset, r.speedClimb1 += offset, r.speedClimb2 += offset;
      if (r.step == 0) {
        const glm::vec3 from = points[r.at.z > 0 ? 1 : 0];
        // The target lies n percent of the way from the end on the runner's own side to the foot
        // of the climb. From (-40, 0, -10) with n = 25 it is (-30, 0, -7.5).
        r.origtarget = from + (points[2] - from) * (static_cast<float>(n) / 100.0f);
        r.middle = 3 + n % 4;
        // Points 3 and 5 lie at negative z and lead to point 7, 4 and 6 at positive z lead to 8,
        // so a runner stays on its side.
        r.final = (r.middle == 3 || r.middle == 5) ? 7 : 8;
        r.orig = r.at;
        HeadFor(r, r.origtarget);
        continue;
      }
      r.middle = 2 + starts[i].middleIndex;
      r.final = (r.middle == 3 || r.middle == 5) ? 7 : 8;
      // The step is lowered and then raised again on entering the leg: a start of 2 becomes 1,
      // takes the first branch and ends as 2, while a start of 1 becomes 0 and ends as 1.
      r.step -= 1;
      if (r.step == 1) {
        r.step = 2, r.speed = r.speedClimb2;
        HeadFor(r, points[r.final]);
        r.pitch = glm::radians(30.0f);
      } else {
        r.step = 1, r.speed = r.speedClimb1;
        HeadFor(r, points[r.middle]);
        r.pitch = glm::radians(50.0f);
      }
    }
  }

  void Reset(Runner& r) {
    r.step = 0, r.speed = r.speedRun;
    r.at = r.orig;
    HeadFor(r, r.origtarget);
    // A runner sent back to its start must leave its band, or later shots would still find it
    // there. The search stops at the first band that held it.
    for (auto& band : bands)
      if (band.erase(r.id) > 0) break;
  }

  // The body copies the runner's place and angles first, because Reset then moves the runner back
  // to its start. Runners are never removed, so the load stays at kRunners however many are hit.
  void Kill(Runner& r, bool missile, const glm::vec3& to) {
    Body body{r.at, {}, r.at, {r.pitch, r.yaw, 0}, {}, {}, 0, 0, 0};
    body.toAngles = glm::vec3(Int(80, 120), Int(110, 179), Int(80, 120));
    if (missile) {
      // A missile flings bodies to a random spot of a fixed area, whatever it hit; a bullet flings
      // them relative to its own impact, 10 to 19 further in x.
      body.to = glm::vec3(Real(13.36f, 49.2f), -0.3f, Real(-41.0f, 29.5f));
      body.power = Real(10, 20.2f), body.duration = Real(0.35f, 0.8f);
    } else {
      body.to = glm::vec3(to.x + Int(10, 20), -0.3f, to.z + Int(-10, 5));
      body.power = Real(5, 10), body.duration = Real(1, 1.2f);
    }
    bodies.push_back(body);
    ++killed;
    Reset(r);
  }

  void Arrive(const Projectile& p) {
    impacts.push_back({p.to, 1.0f});
    if (p.missile) {
      for (auto& band : bands) {
        // Kill erases the runner from its band through Reset, so the loop walks a copy; walking
        // the band itself would leave the iterator on an erased entry.
        const auto copy = band;
        for (const auto& [id, r] : copy) Kill(*r, true, p.to);
      }
      return;
    }
    // A bullet takes one or two runners from the first band. If that band holds fewer, the whole
    // second band goes as well: with k = 2 and one runner in bands[0], that one is killed and then
    // everyone in bands[1].
    const int k = Int(1, 3);
    int done = 0;
    const auto first = bands[0];
    for (const auto& [id, r] : first) {
      if (done >= k) break;
      Kill(*r, false, p.to), ++done;
    }
    if (done >= k) return;
    const auto second = bands[1];
    for (const auto& [id, r] : second) Kill(*r, false, p.to);
  }

  void Shoot(bool missile) {
    ++shots;
    const glm::vec3 screen(kWidth / 2 + Int(-10, 10), kHeight / 2 + Int(-10, 10), 0);
    // The size of one pixel at distance 1 from the camera: tan(20 degrees) / 360, about 0.00101,
    // so an aim 10 pixels off centre tilts the ray by about 0.01.
    const float half = std::tan(glm::radians(kFieldOfView) / 2) / (kHeight / 2.0f);
    const glm::vec3 dir =
        forward + right * ((screen.x - kWidth / 2.0f) * half) + up * ((screen.y - kHeight / 2.0f) * half);
    const glm::vec3 near = kCameraAt;
    shake = 0.3f, shakeTime = 0.1f;
    // A level or rising ray never meets the ground, and the division below needs a dir.y other
    // than zero. The shot has been counted and the shake set all the same.
    if (dir.y >= 0) return;
    // The ray is not normalised, which does not matter as only its crossing with y = 0.5 is
    // wanted. For the screen's centre the factor is -19.5 / -0.574, about 34, and the hit lies
    // near z = -2.1.
    const glm::vec3 hit = near + dir * ((0.5f - near.y) / dir.y);
    if (missile) {
      projectiles.push_back({kCameraAt, hit, 1.0f, 0, 1.0f, true});
      projectiles.push_back({kCameraAt + glm::vec3(5, 0, 10), hit, 1.0f, 0, 1.0f, true});
      return;
    }
    for (int i = 0; i < 2; ++i)
      projectiles.push_back({kCameraAt + glm::vec3(0, -1.5f, i == 0 ? -4 : 4),
                             hit + glm::vec3(0, Real(-3.5f, 3.5f), Real(-3.5f, 3.5f)), 0.6f, 0, 1.0f, false});
  }

  // The order within a frame counts: new projectiles fly in the frame they are fired, bodies flung
  // by an arrival move at once, and the runners come last, so arrivals are judged by the bands of
  // the frame before.
  void Frame(float dt) {
    pressTime -= dt;
    // The timer restarts at its full value and drops the overshoot. With 0.15 s and 30 frames a
    // second it runs out on every fifth frame, which makes 66 shots in 333 frames.
    if (pressTime <= 0) pressTime = FPSController::kRepeatTime, Shoot(false);
    if (endTime > 0) endTime -= dt;
    if (missileTime >= 0) {
      missileTime -= dt;
      if ((FPSController::kChargeTime - missileTime) / FPSController::kChargeTime >= 1)
        missileTime = FPSController::kChargeTime, Shoot(true);
    }
    shakeTime -= dt;
    for (std::size_t i = 0; i < projectiles.size();) {
      Projectile& p = projectiles[i];
      p.flown += dt, p.life -= dt;
      const float t = std::min(p.flown / p.flight, 1.0f);
      if (t >= 1) {
        // Copied because p refers into the vector, whose slot is overwritten and popped before
        // Arrive runs. The last element takes the free slot and i stays, so that it is stepped in
        // this frame too; the loops below remove in the same way.
        const Projectile arrived = p;
        projectiles[i] = projectiles.back();
        projectiles.pop_back();
        Arrive(arrived);
        continue;
      }
      ++i;
    }
    for (std::size_t i = 0; i < bodies.size();) {
      Body& b = bodies[i];
      b.elapsed += dt;
      // t stops at 1, so a body with a short duration lies where it landed until its 1 s is over,
      // while one with 1.2 s is removed before it lands.
      const float t = std::min(b.elapsed / b.duration, 1.0f), eased = t * t;
      b.at = b.from + (b.to - b.from) * eased;
      // The added arc is zero at both ends and reaches power at eased = 0.5: a power of 10 lifts
      // the body by 10 there.
      b.at.y += b.power * 4 * eased * (1 - eased);
      b.angles = b.fromAngles + (b.toAngles - b.fromAngles) * eased;
      if (b.elapsed >= 1.0f) {
        bodies[i] = bodies.back(), bodies.pop_back();
        continue;
      }
      ++i;
    }
    for (std::size_t i = 0; i < impacts.size();) {
      impacts[i].life -= dt;
      if (impacts[i].life <= 0) {
        impacts[i] = impacts.back(), impacts.pop_back();
        continue;
      }
      ++i;
    }
    for (Runner& r : runners) {
      if (r.step == 2) {
        const int band = PathDir::BandOfHeight(r.at.y);
        // Without a band the runner is taken out of all of them; otherwise only out of the lower
        // ones, since this leg leads upwards.
        for (int b = 0; b < (band < 0 ? PathStart::kBands : band); ++b)
          bands[static_cast<std::size_t>(b)].erase(r.id);
        if (band >= 0) bands[static_cast<std::size_t>(band)].try_emplace(r.id, &r);
      }
      // Tested before the move, so a runner spends the frame of its arrival on turning. As the
      // heading is never corrected, a frame's step, at most about 0.18 (5.49 / 30), must stay
      // below twice the reach distance, or a runner could pass its target and run on.
      if (glm::distance(r.at, r.target) <= PathDir::kReachDistance) {
        if (r.step == 0) {
          r.step = 1, r.speed = r.speedClimb1;
          HeadFor(r, points[r.middle]);
          r.pitch = glm::radians(50.0f);
        } else if (r.step == 1) {
          r.step = 2, r.speed = r.speedClimb2;
          HeadFor(r, points[r.final]);
          r.pitch = glm::radians(30.0f);
        } else {
          r.step = 0, r.speed = r.speedRun;
          r.at = r.orig;
          HeadFor(r, r.origtarget);
        }
        continue;
      }
      r.at += r.dir * r.speed * dt;
    }
  }

  double Run() {
    const auto start = bench::Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) Frame(static_cast<float>(kFrame));
    return bench::SecondsSince(start);
  }
};

void BM_ShootingStage(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  engine::Screen::SetDisplay(kWidth, kHeight);
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);  // the shots log every hit
  const std::vector<RunnerStart> starts = Starts();
  // Kept across the iterations, so its vectors reuse their memory after the first; Start resets
  // the runners, the lists and the counts.
  Reference reference;
  double project = 0, plain = 0;
  int shots = 0, bodies = 0;
  for (auto _ : state) {
    // Seeded anew for each stage, so that the engine's random numbers begin alike in every
    // iteration.
    engine::Random::InitState(5);
    {
      Stage stage(starts);
      project += stage.Run(eng, bodies);
      shots = stage.controller->m_shots;
    }
    eng.Advance(kFrame);  // the stage's objects go
    reference.Start(starts);
    plain += reference.Run();
    if (shots < 60 || reference.shots < 60 || bodies == 0 || reference.killed == 0)
      throw std::runtime_error("the stage fired " + std::to_string(shots) + " shots and flung " +
                               std::to_string(bodies) + " bodies; the reference " +
                               std::to_string(reference.shots) + " and " + std::to_string(reference.killed));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["shots"] = shots;
  state.counters["reference_shots"] = reference.shots;
  // Run adds to bodies over all iterations, hence the division; the shots and the reference's
  // counts are those of the last iteration alone.
  state.counters["bodies"] = static_cast<double>(bodies) / n;
  state.counters["reference_bodies"] = reference.killed;
  bench::SetRatio(state, project / kFrames, plain / kFrames);
}
BENCHMARK(BM_ShootingStage)->Unit(benchmark::kMillisecond);

}  // namespace
