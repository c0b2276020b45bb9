// Cost of a reference guide whose target never appears: the tutorial overlay tries the step on
// every sixth frame (a widget path search from its root), gives it up after 3 s and is started
// again, over a HUD of 2,000 widgets, for 10,000 frames; against the same frames with the overlay
// inactive, in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/ManagerScene.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "quest/TutorialManage.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kFrames = 10000;
constexpr int kWidgets = 2000;
constexpr int kGuide = 1000;

class GuideWorld {
 public:
  GuideWorld() {
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<UINodeManager>();
    // The HUD: rows of a sprite with a label below it.
    auto hud = engine::GameObject::Create("HUD");
    hud->transform().SetParent(&root->transform(), false);
    for (int i = 0; i < kWidgets / 2; ++i) {
      auto row = engine::GameObject::Create(std::to_string(i));
      row->transform().SetParent(&hud->transform(), false);
      row->AddComponent<widgets::UISprite>();
      auto label = engine::GameObject::Create("Lab_Name");
      label->transform().SetParent(&row->transform(), false);
      label->AddComponent<widgets::UILabel>();
    }
    common::TutorialInfo finished;
    finished.set_type(std::to_string(TutorialManage::kEndMarker));
    TutorialManage::InitCurTutorialInfo({finished});
    ManagerScene::currentSceneState() = EmSceneState::Castle;
    auto holder = engine::GameObject::Create("TutorialManage");
    holder->transform().SetParent(&root->transform(), false);
    overlay = holder->AddComponent<TutorialManage>();
    eng.Advance(kFrameTime);  // the overlay's first frame: steps built, the tutorial found ended
    Tutorial step;
    step.tutorialID = kGuide;
    step.m_type = 1;
    step.m_armName = "HUD/999/Btn_Never";  // registry root: a path that never resolves
    step.m_uiIndex = -6;
    overlay->SetGuide(kGuide, {step});
  }

  // Frames with the guide kept running (started again whenever it is given up).
  void GuideFrames() {
    for (int i = 0; i < kFrames; ++i) {
      if (overlay->m_refTutorialState == RefTutorialState::RefTutorialState_Done)
        overlay->StartRefTutorial(kGuide, 0);
      eng.Advance(kFrameTime);
    }
  }
  void PlainFrames() {
    for (int i = 0; i < kFrames; ++i) eng.Advance(kFrameTime);
  }

  static constexpr double kFrameTime = 1.0 / 30.0;
  ClientContext context;
  engine::Engine eng;
  engine::Ref<engine::GameObject> root;
  engine::Ref<TutorialManage> overlay;
};

void BM_ReferenceGuideWithoutTarget(benchmark::State& state) {
  GuideWorld world;
  double project = 0.0;
  double reference = 0.0;
  for (auto _ : state) {
    world.overlay->gameObject().SetActive(true);
    auto start = bench::Clock::now();
    world.GuideFrames();
    project += bench::SecondsSince(start);
    world.overlay->gameObject().SetActive(false);
    start = bench::Clock::now();
    world.PlainFrames();
    reference += bench::SecondsSince(start);
  }
  bench::SetRatio(state, project, reference);
  state.SetLabel("10,000 frames over 2,000 widgets: guide trying / overlay inactive");
}
BENCHMARK(BM_ReferenceGuideWithoutTarget)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
