// The hero battle's interface layer: 200 units with health bars following their heads and 100
// fight numbers a frame, for 3,000 frames of 1/30 s. Two runs in the same iterations:
//   project:   the health-bar window with its pooled bars, and the fight numbers from their pool
//              with their tween animations, on the sample interface;
//   reference: a plain loop projecting the same 200 points through the same two cameras and
//              stepping 100 label records' pop, rise and fade in a vector.
// The project run must make no label after its first second. Printed: the mean time per run and
// the ratio (project / reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "SameRunRatio.h"
#include "battle/BloodBarManage.h"
#include "battle/PoolHudFightText.h"
#include "battle/ViewBattleMonsterBlood.h"
#include "core/ClientContext.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kUnits = 200;
constexpr int kNumbers = 100;
constexpr int kFrames = 3000;
constexpr double kFrame = 1.0 / 30.0;

glm::vec3 Head(int i, int frame) {
  return {static_cast<float>(i % 20) - 10.0f + 0.01f * static_cast<float>(frame % 100), 2.0f,
          20.0f + static_cast<float>(i / 20)};
}

struct Hud : uitest::UIRootFixture {
  Hud() {
    StartUIRoot();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->isMainCamera = true;
    uiCamera = engine::GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
    ui->ShowBattleScene();
    PoolHudFightText::Init();
    Frame();
    view = BloodBarManage::View();
    if (!view) throw std::runtime_error("no health-bar window");
    for (int i = 0; i < kUnits; ++i) {
      auto head = engine::GameObject::Create("head");
      heads.push_back(engine::Ref<engine::Transform>(&head->transform()));
      keep.push_back(head);
      view->PopBar(heads.back(), i % 5 == 0)->gameObject().SetActive(true);
    }
  }

  void Run() {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int i = 0; i < kUnits; ++i) heads[static_cast<std::size_t>(i)]->SetPosition(Head(i, frame));
      for (int n = 0; n < kNumbers; ++n) {
        PoolHudFightText::AddFightText(Head(n, frame), "123",
                                       n % 3 == 0 ? SKILL_HURT_TYPE_Crit : SKILL_HURT_TYPE_Wuli, n % 2);
      }
      if (frame == 30) madeAfterFirstSecond = PoolHudFightText::Instance().made;
      Frame(kFrame);
    }
    if (PoolHudFightText::Instance().made != madeAfterFirstSecond)
      throw std::runtime_error("labels made late");
  }

  engine::Ref<ViewBattleMonsterBlood> view;
  engine::Ref<widgets::UICamera> uiCamera;
  std::vector<engine::Ref<engine::Transform>> heads;
  std::vector<engine::Ref<engine::GameObject>> keep;
  int madeAfterFirstSecond = 0;
};

// One label record of the reference: where it stands, its scale and colour, and its age.
struct Label {
  glm::vec3 at{0.0f};
  glm::vec3 scale{0.0f};
  float alpha = 1;
  float age = 0;
};

float Reference(const engine::Camera& camera, const widgets::UICamera& uiCamera) {
  std::vector<glm::vec3> bars(kUnits);
  std::vector<Label> labels;
  labels.reserve(static_cast<std::size_t>(kNumbers) * 20);
  float sum = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < kUnits; ++i) {
      const glm::vec3 screen = camera.WorldToScreenPoint(Head(i, frame));
      const glm::vec3 at = uiCamera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
      bars[static_cast<std::size_t>(i)] = {at.x, at.y, 0.0f};
    }
    for (int n = 0; n < kNumbers; ++n) {
      const glm::vec3 screen = camera.WorldToScreenPoint(Head(n, frame));
      labels.push_back({uiCamera.ScreenToWorldPoint({screen.x, screen.y, 0.0f}), glm::vec3(0.75f), 1, 0});
    }
    const float dt = static_cast<float>(kFrame);
    for (Label& label : labels) {
      label.age += dt;
      const float pop = std::min(label.age / 0.3f, 1.0f);
      label.scale = glm::vec3(0.75f + 0.25f * (1 - (1 - pop) * (1 - pop)));
      label.at.y += std::min(label.age, 0.2f) * 150.0f * dt;
      if (label.age > 0.375f) label.alpha = std::max(0.0f, 1 - (label.age - 0.375f) / 0.125f);
    }
    std::erase_if(labels, [](const Label& label) { return label.age >= 0.5f; });
    sum += bars[static_cast<std::size_t>(frame % kUnits)].x;
  }
  return sum;
}

void BM_BattleHud(benchmark::State& state) {
  double project = 0;
  double reference = 0;
  for (auto _ : state) {
    ClientContext context;
    Hud hud;
    const auto start = bench::Clock::now();
    hud.Run();
    project += bench::SecondsSince(start);
    const auto camera = engine::Camera::main();
    if (!camera || !hud.uiCamera) throw std::runtime_error("no cameras");
    const auto referenceStart = bench::Clock::now();
    benchmark::DoNotOptimize(Reference(*camera, *hud.uiCamera));
    reference += bench::SecondsSince(referenceStart);
  }
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_BattleHud)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
