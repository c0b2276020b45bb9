// The kingdom map's centre-coordinate HUD while the map pans: 100,000 frames, each moving the
// camera rig by a small step and running the HUD's frame step (the centre tile from the view's
// ray onto the ground, the arrow's tile, the coordinate label once a counted second, the arrow's
// turn, the distance and the arrow group's visibility every tenth of a second) on the sample
// window. The reference, in the same iterations, computes only the bare geometry for the same
// positions: the ray through the view's centre met with the ground plane and the two tiles'
// arithmetic. The ratio (project / reference) is noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/Camera.h"
#include "player/RoleInfo.h"
#include "tests/ui/UIFixture.h"
#include "ui/UINodeManager.h"
#include "world/TileCal45.h"
#include "world/ViewScreenCenterPos.h"
#include "world/WorldMap.h"

namespace {

constexpr int kFrames = 100000;

// The rig's place at a frame: a slow sweep over the map.
glm::vec3 RigAt(int frame) {
  const float t = static_cast<float>(frame) * 0.002f;
  return {200.0f + 150.0f * std::sin(t), 0.0f, -500.0f + 300.0f * std::sin(0.7f * t)};
}

struct Map : uitest::UIRootFixture {
  Map() {
    StartUIRoot();
    auto rigObject = engine::GameObject::Create("CameraRoot");
    rig = engine::Ref<engine::Transform>(&rigObject->transform());
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetParent(rig.Get(), false);
    cameraObject->transform().SetLocalPosition({0.0f, 20.0f, -20.0f});
    cameraObject->transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    tiles = engine::GameObject::Create("TileCal45")->AddComponent<TileCal45>();
    tiles->Camera = camera;
    GlobalData::RoleData()->X = 140;
    GlobalData::RoleData()->Y = 700;
    ViewScreenCenterPos::ShowViewSceneCenterPos();
    Frame();
    hud = UINodeManager::Instance()->GetUINode<ViewScreenCenterPos>(
        UIMANAGE_MUTEX::UIMANAGE_ViewScreenCenterPos);
    if (!hud || !hud->m_coordinateLabel) throw std::runtime_error("no centre HUD");
  }

  void Run() {
    for (int frame = 0; frame < kFrames; ++frame) {
      rig->SetPosition(RigAt(frame));
      WorldMap::m_middleInWorldPos() = RigAt(frame);
      hud->FrameStep();
    }
  }

  engine::Ref<engine::Transform> rig;
  engine::Ref<engine::Camera> camera;
  engine::Ref<TileCal45> tiles;
  engine::Ref<ViewScreenCenterPos> hud;
};

int64_t Reference(engine::Camera& camera, engine::Transform& rig) {
  int64_t sum = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const glm::vec3 at = RigAt(frame);
    rig.SetPosition(at);
    const glm::vec4 pixels = camera.pixelRect();
    const engine::Ray ray =
        camera.ScreenPointToRay({pixels.x + 0.5f * pixels.z, pixels.y + 0.5f * pixels.w, 1.0f});
    const float enter = -ray.origin.y / ray.direction.y;
    const glm::vec3 ground = ray.origin + ray.direction * enter;
    const XY centre = TileCal45::TileAt({ground.x, ground.z});
    const XY arrow = TileCal45::TileAt({at.x + 5.0f, at.z + 3.0f});
    sum += centre.X + centre.Y + arrow.X + arrow.Y;
  }
  return sum;
}

void BM_CenterHud(benchmark::State& state) {
  double project = 0;
  double reference = 0;
  for (auto _ : state) {
    ClientContext context;
    Map map;
    const auto start = bench::Clock::now();
    map.Run();
    project += bench::SecondsSince(start);
    const auto referenceStart = bench::Clock::now();
    benchmark::DoNotOptimize(Reference(*map.camera, *map.rig));
    reference += bench::SecondsSince(referenceStart);
  }
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_CenterHud)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
