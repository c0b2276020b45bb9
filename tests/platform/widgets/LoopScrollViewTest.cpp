// The recycling list: a fixed set of template rows scrolled through a long data list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::LoopScrollView;
using widgets::UIPanel;
using widgets::UIScrollView;

// A vertical list clipped to 200 x 400 around the scroll view's origin, its grid at the clip's
// top, rows 50 high: about eight rows are in view at a time.
class LoopScrollViewTest : public testing::Test {
 protected:
  void Build(int rowCount) {
    auto go = GameObject::Create("ScrollView");
    panel = go->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 400});
    panel->SetClipSoftness({0, 0});
    view = go->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    grid = GameObject::Create("Grid");
    grid->transform().SetParent(&go->transform(), false);
    grid->transform().SetLocalPosition({0, 175, 0});
    auto layout = grid->AddComponent<widgets::UIGrid>();
    layout->arrangement = widgets::UIGrid::Arrangement::Vertical;
    layout->cellHeight = 50;
    for (int i = 0; i < rowCount; ++i) {
      auto row = GameObject::Create("Row");
      row->transform().SetParent(&grid->transform(), false);
      row->AddComponent<widgets::UIWidget>()->SetDimensions(180, 50);
      rows.push_back(row);
    }
    list = grid->AddComponent<LoopScrollView>();
  }
  // The owner's calls: Init, UpdateListItem, SetDelegate, Refresh.
  void Fill(int count) {
    list->Init(true);
    list->UpdateListItem(count);
    list->SetDelegate([this](GameObject& row, int index) { Filled(row, index); }, nullptr);
    list->Refresh();
  }
  void Filled(GameObject& row, int index) {
    filled.push_back(index);
    // A row given an index outside the data must be a hidden one: the owner shows it empty.
    if (index < 0 || index >= list->MaxCount()) {
      EXPECT_FALSE(row.activeSelf()) << index;
    }
  }
  // A finger held on the list moving the content by `dy` each frame.
  void DragFrames(int frames, float dy) {
    view->Press(true);
    for (int i = 0; i < frames; ++i) {
      view->Drag({0, dy});
      eng.Advance(1.0 / 60);
    }
  }
  std::vector<int> ShownIndexes() const {
    std::vector<int> out;
    for (const auto& row : list->Rows()) out.push_back(LoopScrollView::RowIndex(row->gameObject()));
    return out;
  }

  engine::Engine eng;
  Ref<UIPanel> panel;
  Ref<UIScrollView> view;
  Ref<GameObject> grid;
  Ref<LoopScrollView> list;
  std::vector<Ref<GameObject>> rows;
  std::vector<int> filled;
};

TEST_F(LoopScrollViewTest, DraggingTenThousandItemsShowsEachOnceInOrderWithTheSameRows) {
  Build(12);
  Fill(10000);
  eng.Advance(1.0 / 60);
  filled.clear();
  DragFrames(25000, 25.0f);
  view->Press(false);
  for (int i = 0; i < 120; ++i) eng.Advance(1.0 / 60);

  ASSERT_EQ(filled.size(), 10000u - 12u);
  for (size_t i = 0; i < filled.size(); ++i) ASSERT_EQ(filled[i], static_cast<int>(i) + 12);
  EXPECT_EQ(grid->transform().childCount(), 12);
  for (const auto& row : rows) EXPECT_TRUE(row && row->activeSelf());
  std::vector<int> last;
  for (int i = 9988; i < 10000; ++i) last.push_back(i);
  EXPECT_EQ(ShownIndexes(), last);
  EXPECT_TRUE(view->restrictWithinPanel);  // back on at the end of the data

  // And back up to the top: rows move to the front down to index 0 and no further.
  filled.clear();
  DragFrames(25000, -25.0f);
  view->Press(false);
  ASSERT_EQ(filled.size(), 10000u - 12u);
  for (size_t i = 0; i < filled.size(); ++i) ASSERT_EQ(filled[i], 9987 - static_cast<int>(i));
  EXPECT_EQ(ShownIndexes().front(), 0);
}

TEST_F(LoopScrollViewTest, FewItemsOrNoneHideTheSpareRowsAndNothingMoves) {
  for (int count : {0, 5, 12}) {
    SCOPED_TRACE(count);
    rows.clear();
    Build(12);
    Fill(count);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)]->activeSelf(), i < count);
    filled.clear();
    DragFrames(200, 25.0f);
    view->Press(false);
    DragFrames(200, -25.0f);
    view->Press(false);
    EXPECT_TRUE(filled.empty());
    std::vector<int> positions;
    for (int i = 0; i < 12; ++i) positions.push_back(i);
    EXPECT_EQ(ShownIndexes(), positions);
    engine::Object::Destroy(Ref<engine::Object>(&view->gameObject()));
    eng.Advance(1.0 / 60);
  }
}

TEST_F(LoopScrollViewTest, ItemsRemovedWhileDraggingLeaveNoStaleRow) {
  Build(12);
  Fill(100);
  DragFrames(300, 25.0f);  // well into the list
  ASSERT_GT(ShownIndexes().front(), 0);
  // The owner's data shrink under the finger: it reports the new count and refreshes.
  filled.clear();
  list->UpdateListItem(5);
  list->Refresh();
  EXPECT_EQ(filled.size(), 12u);  // hidden rows included, each checked by the handler
  filled.clear();
  for (int i = 0; i < 300; ++i) {
    view->Drag({0, i < 150 ? 25.0f : -25.0f});
    eng.Advance(1.0 / 60);
  }
  view->Press(false);
  EXPECT_TRUE(filled.empty());
  for (int i = 0; i < 12; ++i) {
    const auto& row = list->Rows()[static_cast<size_t>(i)]->gameObject();
    EXPECT_EQ(LoopScrollView::RowIndex(row), i);
    EXPECT_EQ(row.activeSelf(), i < 5);
  }
}

TEST_F(LoopScrollViewTest, TheLaidOutRowsRunAlongTheAxisOneCellApart) {
  Build(3);
  auto layout = grid->GetComponent<widgets::UIGrid>();
  layout->arrangement = widgets::UIGrid::Arrangement::Horizontal;
  layout->cellWidth = 80;
  auto fresh = GameObject::Create("Other");
  auto otherGrid = fresh->AddComponent<widgets::UIGrid>();
  otherGrid->arrangement = widgets::UIGrid::Arrangement::Horizontal;
  otherGrid->cellWidth = 80;
  for (int i = 0; i < 3; ++i) GameObject::Create("r")->transform().SetParent(&fresh->transform(), false);
  auto horizontal = fresh->AddComponent<LoopScrollView>();
  horizontal->Init(false);
  horizontal->UpdateListItem(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fresh->transform().GetChild(i)->gameObject().name(), std::to_string(i));
    EXPECT_FLOAT_EQ(fresh->transform().GetChild(i)->localPosition().x, -80.0f * static_cast<float>(i));
  }
}

TEST_F(LoopScrollViewTest, ATapReportsTheRowsIndexAndANullClickKeepsTheEarlierOne) {
  Build(12);
  std::vector<int> taps;
  list->Init(true);
  list->UpdateListItem(30);
  list->SetDelegate(nullptr, [&](GameObject&, int index) { taps.push_back(index); });
  list->SetDelegate([](GameObject&, int) {}, nullptr);
  widgets::TouchDriver::Click(*rows[3]);
  EXPECT_EQ(taps, std::vector<int>({3}));
}

TEST_F(LoopScrollViewTest, ATemplateWithOneRowNeverRecyclesAndKeepsTheContentInside) {
  Build(1);
  Fill(50);
  view->restrictWithinPanel = false;
  filled.clear();
  DragFrames(100, 25.0f);
  EXPECT_TRUE(filled.empty());
  EXPECT_TRUE(view->restrictWithinPanel);
}

}  // namespace
