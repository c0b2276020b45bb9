/*
 * Moves a crowd in rounds of three legs: a run, a climb to a middle point and a climb to a final
 * point, after which the runner jumps back to its start. PathStart finds the way points by object
 * name and enables the runners among its children; each PathDir then chooses its route in Begin
 * and moves itself in Update. Points and height bands are shared through the client's RunnerState,
 * so PathStart::Start must come before a runner begins, or missing points count as the world
 * origin. PathManager separately fills the scene with copies of three objects.
 */
#include "quest/PathDir.h"

#include <array>
#include <charconv>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {

struct RunnerState {
  PathStart::Points points;
  std::array<PathStart::Band, PathStart::kBands> bands;
};

RunnerState& State() {
  return ClientState<RunnerState>();
}

engine::Ref<engine::Transform> Point(const char* name) {
  auto found = engine::GameObject::Find(name);
  return found ? engine::Ref<engine::Transform>(&found->transform()) : engine::Ref<engine::Transform>();
}

glm::vec3 At(const engine::Ref<engine::Transform>& point) {
  return point ? point->position() : glm::vec3(0.0f);
}

engine::Ref<engine::Transform> MiddlePoint(int index) {
  auto& p = PathStart::WayPoints();
  switch (index) {
    case 1: return p.Obj4_1;
    case 2: return p.Obj4_2;
    case 3: return p.Obj4_3;
    case 4: return p.Obj4_4;
    default: return {};
  }
}

}  // namespace

PathStart::Points& PathStart::WayPoints() {
  return State().points;
}

PathStart::Band& PathStart::Group(int index) {
  // The checked access throws for an index outside the array, so BandOfHeight's -1 must be ruled
  // out before calling this.
  return State().bands.at(static_cast<std::size_t>(index));
}

void PathStart::ClearBands() {
  for (auto& band : State().bands) band.clear();
}

void PathStart::Start() {
  // The bands live in the client's state and not in this object, so entries of an earlier run
  // would otherwise remain.
  ClearBands();
  auto& p = WayPoints();
  p.Obj0_1 = Point("0_1");
  p.Obj0_2 = Point("0_2");
  p.endObj = Point("0_3");
  p.Obj4_1 = Point("4_1");
  p.Obj4_2 = Point("4_2");
  p.Obj4_3 = Point("4_3");
  p.Obj4_4 = Point("4_4");
  p.Obj0_5 = Point("0_5");
  p.Obj0_6 = Point("0_6");
  p.startObj.Reset();
  count = transform().childCount();
  StartCoroutine(SwitchOnRunners());
}

engine::Task PathStart::SwitchOnRunners() {
  // The child count is read again on each pass, so children added while the coroutine waits are
  // enabled too.
  for (int i = 0; i < transform().childCount(); ++i) {
    if (auto runner = transform().GetChild(i)->gameObject().GetComponent<PathDir>()) runner->SetEnabled(true);
    co_await engine::WaitForNextFrame{};
  }
}

int PathDir::BandOfHeight(float y) {
  // Bands 0 to 3 are 5 high, from 10 up to 30: a y of 17 gives 1.4, cut to 1. Heights from 30 up
  // to 35 belong to no band.
  if (y >= 10.0f && y < 30.0f) return static_cast<int>((y - 10.0f) / 5.0f);
  if (y >= 35.0f) return 4;
  return -1;
}

void PathDir::OnEnable() {
  // Begin adds its random offset to the speeds, so running it on every enable would let the
  // offsets pile up.
  if (!m_begun) Begin();
}

void PathDir::Begin() {
  m_begun = true;
  const std::string name = gameObject().name();
  // A name that does not begin with a number leaves id as it was.
  std::from_chars(name.data(), name.data() + name.size(), id);
  ani = gameObject().GetComponent<engine::Animator>();
  // One draw sets the speeds, the goal of the run, the middle point and the animation's phase.
  // With 75, the offset is 0.25, the goal lies three quarters of the way to the end point, and 75
  // % 4 + 1 picks middle point 4.
  const int n = engine::Random::Range(0, 100);
  const float offset = static_cast<float>(n) / 100.0f - 0.5f;
  speedRun += offset;
  speedClimb1 += offset;
  speedClimb2 += offset;
  auto& p = PathStart::WayPoints();
  if (step == 0) {
    if (ani) ani->Play("run");
    const bool second = transform().position().z > 0.0f;
    firstIndex = second ? 2 : 1;
    const glm::vec3 from = At(second ? p.Obj0_2 : p.Obj0_1);
    const glm::vec3 runTarget = from + (At(p.endObj) - from) * (static_cast<float>(n) / 100.0f);
    middleIndex = n % 4 + 1;
    middleTarget = MiddlePoint(middleIndex);
    SetFinalTarget();
    origtarget = runTarget;
    orig = transform().position();
    HeadFor(runTarget);
    return;
  }
  // A runner whose step was set beforehand joins in the middle of the route. The step is lowered
  // and then restored by its branch: 2 heads for the final point, 1 for the middle point.
  step -= 1;
  if (ani) ani->CrossFade("climb", static_cast<float>(n) / 100.0f);
  // An index outside 1 to 4 gives no point, and middleTarget then keeps its value.
  if (auto middle = MiddlePoint(middleIndex)) middleTarget = middle;
  SetFinalTarget();
  if (step == 1) {
    step = 2;
    speed = speedClimb2;
    HeadFor(At(finalTarget));
    Pitch(30.0f);
  } else if (step == 0) {
    step = 1;
    speed = speedClimb1;
    HeadFor(At(middleTarget));
    Pitch(50.0f);
  }
}

void PathDir::SetFinalTarget() {
  auto& p = PathStart::WayPoints();
  const bool toFive = middleIndex == 1 || middleIndex == 3;
  finalTarget = toFive ? p.Obj0_5 : p.Obj0_6;
}

void PathDir::HeadFor(const glm::vec3& point) {
  target = point;
  // A runner already at its target keeps no direction: it stands until the next leg.
  dirNormalized = engine::Normalized(point - transform().position());
  if (dirNormalized != glm::vec3(0.0f)) transform().SetRotation(engine::LookRotation(dirNormalized));
}

void PathDir::Pitch(float degrees) {
  // Must follow HeadFor, whose rotation would overwrite the tilt. Movement uses dirNormalized, so
  // the tilt changes only the look.
  glm::vec3 angles = transform().eulerAngles();
  angles.x = degrees;
  transform().SetEulerAngles(angles);
}

void PathDir::JoinBand(int band) {
  // An existing entry stays, so repeating this each frame is harmless, and of two runners with the
  // same id the first one is kept.
  PathStart::Group(band).try_emplace(id, engine::Ref<PathDir>(this));
}

void PathDir::LeaveBands(int upTo) {
  for (int band = 0; band < upTo && band < PathStart::kBands; ++band) PathStart::Group(band).erase(id);
}

void PathDir::Reset() {
  step = 0;
  speed = speedRun;
  if (ani) ani->Play("run");
  transform().SetPosition(orig);
  HeadFor(origtarget);
  for (int band = 0; band < PathStart::kBands; ++band)
    if (PathStart::Group(band).erase(id) > 0) break;
}

void PathDir::Update() {
  // The world position is worked out through the parents' matrices: once a frame.
  const glm::vec3 at = transform().position();
  if (step == 2) {
    const int band = BandOfHeight(at.y);
    if (band < 0) {
      LeaveBands(PathStart::kBands);
    } else {
      // Stops short of the band itself: a runner in band 2 leaves 0 and 1, then joins 2.
      LeaveBands(band);
      JoinBand(band);
    }
  }
  if (glm::distance(at, target) <= kReachDistance) {
    if (step == 0) {
      step = 1;
      speed = speedClimb1;
      if (ani) ani->Play("climb");
      HeadFor(At(middleTarget));
      Pitch(50.0f);
    } else if (step == 1) {
      step = 2;
      speed = speedClimb2;
      HeadFor(At(finalTarget));
      Pitch(30.0f);
    } else {
      step = 0;
      speed = speedRun;
      if (ani) ani->Play("run");
      transform().SetPosition(orig);
      HeadFor(origtarget);
    }
    // The frame of arrival only changes the leg; movement goes on in the next frame.
    return;
  }
  transform().SetPosition(at + dirNormalized * speed * engine::Time::deltaTime());
}

void PathManager::Start() {
  auto find = [](const char* name) { return engine::GameObject::Find(name); };
  zombie1 = find("Zombie1");
  zombie2 = find("Zombie2");
  zombie3 = find("Zombie3");
  if (auto found = find("root")) root = engine::Ref<engine::Transform>(&found->transform());
  StartCoroutine(Spawn());
}

engine::Task PathManager::Spawn() {
  for (int i = 0; i < kCrowd; ++i) {
    // The three kinds take turns: copy 3 is of zombie1, copy 4 of zombie2, copy 5 of zombie3.
    const engine::Ref<engine::GameObject>& kind = i % 3 == 0 ? zombie1 : i % 3 == 1 ? zombie2 : zombie3;
    if (kind && root) {
      const auto x = static_cast<float>(engine::Random::Range(0, 100));
      const auto z = static_cast<float>(engine::Random::Range(0, 300));
      auto copy = engine::Object::Instantiate(kind, root.Get());
      // Draws of 40 and 200 place the copy at (140, 0, 50).
      if (copy) copy->transform().SetPosition(glm::vec3(x + 100.0f, 0.0f, z - 150.0f));
    }
    co_await engine::WaitForNextFrame{};
  }
}
