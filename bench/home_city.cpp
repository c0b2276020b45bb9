// The home city's frame and its tap picking. One frame of a city with 300 buildings, 2,000
// moving scenery components and 50 street lamps under the city driver, beside a frame of the
// same number of components that do nothing; and 10,000 screen-ray casts against the 300
// building colliders, beside a plain loop over the same boxes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientContext.h"
#include "core/LightController.h"
#include "core/MainGame.h"
#include "core/SceneAssistantManage.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rendering.h"

namespace {

constexpr int kBuildings = 300;
constexpr int kScenery = 2000;
constexpr int kLamps = 50;
constexpr int kCasts = 10000;

// The virtual call still happens for each component, so the frame measures what the loop itself
// costs without any work inside Update.
class Empty : public engine::Behaviour {
 protected:
  void Update() override {}
};

// Lays the buildings out in rows of 20, five units apart: x runs from -50 to 45 and z from -40 to
// 30. Building 47 stands at (-15, 0, -30). The row comes from integer division, so it must be
// taken before the cast to float.
glm::vec3 BuildingPlace(int i) {
  return {static_cast<float>(i % 20) * 5.0f - 50.0f, 0.0f, static_cast<float>(i / 20) * 5.0f - 40.0f};
}

// The city: camera rig, driver, buildings with their colliders, scenery and lamps.
struct City {
  // Keeps no handles to what it creates; BM_RayCasts finds the camera again through
  // Camera::main(), which is why the flag is set here.
  City() {
    auto pivot = engine::GameObject::Create("CameraPivot");
    auto camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetParent(&pivot->transform());
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    for (int i = 0; i < kBuildings; ++i) {
      auto building = engine::GameObject::Create("Building_" + std::to_string(i));
      // Must stay the layer that the mask in BM_RayCasts selects, otherwise its rays would pass
      // the buildings by.
      building->SetLayer(8);
      building->transform().SetPosition(BuildingPlace(i));
      auto collider = building->AddComponent<engine::BoxCollider>();
      // Centre and size give a box from -2 to 2 in x and z and from 0 to 4 in y around the
      // building's place. BM_PlainBoxLoop writes out the same bounds by hand, so change both
      // together.
      collider->center = glm::vec3(0, 2, 0);
      collider->size = glm::vec3(4);
      building->AddComponent<engine::MeshRenderer>();
    }
    for (int i = 0; i < kScenery; ++i) {
      auto scenery = engine::GameObject::Create("Scenery");
      scenery->transform().SetPosition(glm::vec3(static_cast<float>(i % 50) - 25.0f, 10.0f, 0.0f));
      scenery->AddComponent<SceneAssistantMove>();
    }
    auto street = engine::GameObject::Create("StreetLamps");
    for (int i = 0; i < kLamps; ++i) {
      auto lamp = engine::GameObject::Create("Lamp");
      lamp->transform().SetParent(&street->transform());
      for (const char* name : {"Always", "Broken", "Twinkle"})
        engine::GameObject::Create(name)->transform().SetParent(&lamp->transform());
    }
    street->AddComponent<LightController>();
    engine::GameObject::Create("MainGame")->AddComponent<MainGame>();
  }
};

void BM_HomeCityFrame(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  engine::LogCapture quiet;
  City city;
  // Two seconds of game time, run before the timed loop so that starting up is not part of the
  // measured frames.
  for (int i = 0; i < 60; ++i) eng.Advance(1.0 / 30.0);  // started, flown in
  for (auto _ : state) eng.Advance(1.0 / 30.0);
}
BENCHMARK(BM_HomeCityFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyComponentsFrame(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  // The two extra components stand for the city's LightController and MainGame, beside its 2,000
  // scenery movers.
  for (int i = 0; i < kScenery + 2; ++i) engine::GameObject::Create("c")->AddComponent<Empty>();
  eng.Advance(0.001);
  for (auto _ : state) eng.Advance(1.0 / 30.0);
}
BENCHMARK(BM_EmptyComponentsFrame)->Unit(benchmark::kMicrosecond);

// Screen points spread over the view.
std::vector<glm::vec3> TapPoints() {
  std::vector<glm::vec3> points;
  // A grid of 100 by 100 points, x from 0 to 1124.64 and y from 0 to 633.6; point 250 is (568,
  // 12.8).
  for (int i = 0; i < kCasts; ++i)
    points.emplace_back(static_cast<float>(i % 100) * 11.36f, static_cast<float>(i / 100) * 6.4f, 0.0f);
  return points;
}

void BM_RayCasts(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  engine::LogCapture quiet;
  City city;
  eng.Advance(0.001);
  auto camera = engine::Camera::main();
  // Set after the only Advance, so no later frame of the city driver can move the camera away.
  // BM_PlainBoxLoop uses the same position and angles, which keeps the rays and the hits_per_pass
  // of both comparable.
  camera->transform().SetPosition(glm::vec3(0, 40, -60));
  camera->transform().SetEulerAngles(glm::vec3(35, 0, 0));
  const auto points = TapPoints();
  const int mask = 1 << 8;
  int hits = 0;
  for (auto _ : state) {
    for (const auto& point : points) {
      engine::RaycastHit hit;
      hits += engine::Physics::Raycast(camera->ScreenPointToRay(point), hit, 100.0f, mask) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RayCasts)->Unit(benchmark::kMicrosecond);

// The same rays against the same boxes as axis-aligned slabs in one plain loop.
void BM_PlainBoxLoop(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  auto cameraObject = engine::GameObject::Create("Main Camera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->transform().SetPosition(glm::vec3(0, 40, -60));
  camera->transform().SetEulerAngles(glm::vec3(35, 0, 0));
  struct Box {
    glm::vec3 min, max;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < kBuildings; ++i)
    boxes.push_back({BuildingPlace(i) + glm::vec3(-2, 0, -2), BuildingPlace(i) + glm::vec3(2, 4, 2)});
  const auto points = TapPoints();
  int hits = 0;
  for (auto _ : state) {
    for (const auto& point : points) {
      const engine::Ray ray = camera->ScreenPointToRay(point);
      // A direction component of zero gives an infinite inverse. That axis then sets no limit when
      // the origin lies between its two planes, and rules the box out when it lies outside them.
      const glm::vec3 inverse = 1.0f / ray.direction;
      // The same reach as the 100 units given to Raycast.
      float nearest = 100.0f;
      bool found = false;
      for (const Box& box : boxes) {
        const glm::vec3 t1 = (box.min - ray.origin) * inverse;
        const glm::vec3 t2 = (box.max - ray.origin) * inverse;
        const glm::vec3 lo = glm::min(t1, t2);
        const glm::vec3 hi = glm::max(t1, t2);
        // The ray is inside the box only while it is between the planes of all three axes: from
        // the latest entry to the earliest exit. From (0, 40, -60) along (0, -0.8, 0.6), building
        // 50 is crossed in y from 45 to 50 and in z from about 46.7 to 53.3, so it enters at 46.7,
        // leaves at 50 and counts as hit.
        const float enter = std::max({lo.x, lo.y, lo.z});
        const float leave = std::min({hi.x, hi.y, hi.z});
        if (enter <= leave && enter > 0.0f && enter < nearest) {
          nearest = enter;
          found = true;
        }
      }
      // Counts a ray once, however many boxes it crosses.
      hits += found ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  // Hits add up over all iterations, hence the division.
  state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainBoxLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
