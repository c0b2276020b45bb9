// Cost of the recycling list: one frame of dragging a 10,000-item list of 12 rows (the list's
// frame step, which moves at most one row and fills it), against laying the same 12 rows out
// once and filling them (UpdateListItem and Refresh), measured in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;

constexpr int kItems = 10000;
constexpr int kRows = 12;

// A scroll view clipped to 200 x 400 with a vertical grid of 12 rows 50 high, each a sprite and
// a label; the fill handler writes the data index into the label.
struct List {
  List() {
    auto go = GameObject::Create("ScrollView");
    auto panel = go->AddComponent<widgets::UIPanel>();
    panel->SetClipping(widgets::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 400});
    view = go->AddComponent<widgets::UIScrollView>();
    view->movement = widgets::UIScrollView::Movement::Vertical;
    auto grid = GameObject::Create("Grid");
    grid->transform().SetParent(&go->transform(), false);
    grid->transform().SetLocalPosition({0, 175, 0});
    auto layout = grid->AddComponent<widgets::UIGrid>();
    layout->arrangement = widgets::UIGrid::Arrangement::Vertical;
    layout->cellHeight = 50;
    for (int i = 0; i < kRows; ++i) {
      auto row = GameObject::Create("Row");
      row->transform().SetParent(&grid->transform(), false);
      row->AddComponent<widgets::UISprite>()->SetDimensions(180, 50);
      auto label = GameObject::Create("Lab_Name");
      label->transform().SetParent(&row->transform(), false);
      label->AddComponent<widgets::UILabel>();
    }
    list = grid->AddComponent<widgets::LoopScrollView>();
    list->Init(true);
    list->SetDelegate(
        [](GameObject& row, int index) {
          row.transform().GetChild(0)->gameObject().GetComponent<widgets::UILabel>()->SetText(
              "Item " + std::to_string(index));
        },
        nullptr);
  }
  engine::Engine eng;
  Ref<widgets::UIScrollView> view;
  Ref<widgets::LoopScrollView> list;
};

// One frame of a drag through the whole list: the content moves by 25 units (half a row).
void BM_RecyclingDragFrame(benchmark::State& state) {
  List l;
  l.list->UpdateListItem(kItems);
  l.list->Refresh();
  l.view->Press(true);
  // 20,000 frames of half a row each: from the first item to the last.
  for (auto _ : state) {
    l.view->Drag({0, 25.0f});
    l.eng.Advance(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecyclingDragFrame)->Iterations(2 * kItems)->Unit(benchmark::kMicrosecond);

// The same rows laid out once and filled: what a list without recycling pays per change.
void BM_LayoutRowsOnce(benchmark::State& state) {
  List l;
  for (auto _ : state) {
    l.list->UpdateListItem(kItems);
    l.list->Refresh();
  }
}
BENCHMARK(BM_LayoutRowsOnce)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
