// Cost of the widget toolkit: showing and hiding a window of 200 widgets (reused, and built
// afresh from its template), and one frame of 2,000 live widgets with 200 running tweens.
#include "platform/widgets/Widgets.h"

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A window as the client builds them: a panel, and rows of a background sprite, a label and a
// button with its sprite: 200 widgets in all (the panel counted apart).
Ref<GameObject> MakeWindow(const std::string& name, int widgets) {
  auto root = GameObject::Create(name);
  root->SetActive(false);
  root->AddComponent<widgets::UIPanel>()->SetDepth(10);
  auto grid = GameObject::Create("Grid");
  grid->transform().SetParent(&root->transform(), false);
  grid->AddComponent<widgets::UIGrid>()->cellHeight = 60.0f;
  for (int made = 0, row = 0; made < widgets; ++row) {
    auto rowObject = GameObject::Create(std::to_string(row));
    rowObject->transform().SetParent(&grid->transform(), false);
    auto bg = rowObject->AddComponent<widgets::UISprite>();
    bg->SetSpriteName("row_bg");
    ++made;
    for (const char* child : {"Lab_Name", "Btn_Go"}) {
      if (made >= widgets) break;
      auto go = GameObject::Create(child);
      go->transform().SetParent(&rowObject->transform(), false);
      if (child[0] == 'L') {
        go->AddComponent<widgets::UILabel>()->SetText("[ffcc00]Row[-] " + std::to_string(row));
      } else {
        go->AddComponent<widgets::UISprite>()->SetSpriteName("btn_go");
        auto button = go->AddComponent<widgets::UIButton>();
        button->onClick.Add([] {}).Release();
      }
      ++made;
    }
  }
  return root;
}

void BM_ShowHideWindow200(benchmark::State& state) {
  engine::Engine eng;
  auto window = MakeWindow("ViewBench", 200);
  window->SetActive(true);
  eng.Advance(0.02);  // first show: Awake and Start done
  window->SetActive(false);
  for (auto _ : state) {
    window->SetActive(true);
    window->SetActive(false);
  }
  state.SetLabel("show + hide of a cached window");
}
BENCHMARK(BM_ShowHideWindow200)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateShowDestroyWindow200(benchmark::State& state) {
  engine::Engine eng;
  auto original = MakeWindow("ViewBench", 200);  // inactive: the template
  for (auto _ : state) {
    auto copy = engine::Object::Instantiate(original);
    copy->SetActive(true);
    eng.Advance(0.02);  // its first frame (Start, grid layout), then it is closed
    engine::Object::Destroy(copy);
    eng.Advance(0.02);  // destroyed at the end of this frame
  }
  state.SetLabel("copy from template, one frame shown, destroyed (two frames)");
}
BENCHMARK(BM_CreateShowDestroyWindow200)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameOf2000WidgetsWith200Tweens(benchmark::State& state) {
  engine::Engine eng;
  for (int w = 0; w < 10; ++w) MakeWindow("View" + std::to_string(w), 200)->SetActive(true);
  int tweens = 0;
  for (const auto& sprite : engine::Object::FindObjectsOfType<widgets::UISprite>()) {
    if (tweens == 200) break;
    auto& go = sprite->gameObject();
    auto tween = go.AddComponent<widgets::TweenAlpha>();
    tween->from = 1.0f;
    tween->to = 0.2f;
    tween->duration = 1.0f + static_cast<float>(tweens % 7) * 0.1f;
    tween->style = widgets::UITweener::Style::PingPong;
    ++tweens;
  }
  eng.Advance(0.02);  // Start of everything
  for (auto _ : state) eng.Advance(1.0 / 30.0);
  state.counters["widgets"] =
      static_cast<double>(engine::Object::FindObjectsOfType<widgets::UIWidget>().size());
  state.counters["tweens"] = tweens;
}
BENCHMARK(BM_FrameOf2000WidgetsWith200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
