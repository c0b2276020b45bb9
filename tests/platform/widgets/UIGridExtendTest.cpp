// The grid whose cells may differ in height.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using widgets::UIGridExtend;

class UIGridExtendTest : public testing::Test {
 protected:
  // Adds the wanted number of empty children under one grid object. The tests that call it set
  // heights and call Reposition themselves, as nothing is laid out here.
  engine::Ref<UIGridExtend> Grid(int children) {
    auto go = GameObject::Create("Grid");
    auto grid = go->AddComponent<UIGridExtend>();
    for (int i = 0; i < children; ++i)
      GameObject::Create("c")->transform().SetParent(&go->transform(), false);
    return grid;
  }
  // Reads the places in child order, so entry i belongs to the same item as entry i of the height
  // list.
  static std::vector<float> Ys(const UIGridExtend& grid) {
    std::vector<float> out;
    for (int i = 0; i < grid.transform().childCount(); ++i)
      out.push_back(grid.transform().GetChild(i)->localPosition().y);
    return out;
  }
  engine::Engine eng;
};

TEST_F(UIGridExtendTest, AVerticalGridStacksTheSetHeights) {
  auto grid = Grid(4);
  grid->arrangement = UIGridExtend::Arrangement::Vertical;
  grid->cellHeight = 60;
  grid->SetSpecialHeight({100, 200, 100});
  grid->Reposition();
  // Each y is minus the sum of the heights before the item: 0, 100, 100 + 200, 100 + 200 + 100. An
  // item's own height moves only the items after it.
  EXPECT_EQ(Ys(*grid), std::vector<float>({0, -100, -300, -400}));
  // Index 3 is one past the three heights set. Its 10 shows nowhere, since no item follows it,
  // while the 50 at index 0 lifts every later item by 50: -100 becomes -50 and -400 becomes -350.
  grid->SetSpecialIndexHeight(3, 10);
  grid->SetSpecialIndexHeight(0, 50);
  grid->Reposition();
  EXPECT_EQ(Ys(*grid), std::vector<float>({0, -50, -250, -350}));
  grid->ClearSpecialCellHeight();
  grid->Reposition();
  EXPECT_EQ(Ys(*grid), std::vector<float>({0, -60, -120, -180}));
  EXPECT_FLOAT_EQ(grid->HeightAbove(0), 0.0f);
  EXPECT_FLOAT_EQ(grid->HeightAbove(9), 0.0f);  // beyond the list
}

TEST_F(UIGridExtendTest, AHorizontalGridUsesEachItemsHeightForItsLine) {
  auto grid = Grid(4);
  grid->arrangement = UIGridExtend::Arrangement::Horizontal;
  grid->cellWidth = 50;
  grid->maxPerLine = 2;
  grid->SetSpecialHeight({10, 10, 30, 40});
  grid->Reposition();
  EXPECT_EQ(Ys(*grid), std::vector<float>({0, 0, -30, -40}));
  EXPECT_FLOAT_EQ(grid->transform().GetChild(3)->localPosition().x, 50.0f);
}

TEST_F(UIGridExtendTest, ATemplateHeightListIsKeptAndAShortOneFallsBackToTheCellHeight) {
  auto grid = Grid(3);
  grid->arrangement = UIGridExtend::Arrangement::Vertical;
  grid->cellHeight = 70;
  grid->isUseHightSerialize = true;
  grid->m_cellHeightList = {20, 30};
  grid->SetSpecialHeight({500, 500, 500});  // ignored: the template list is kept
  grid->Reposition();
  EXPECT_EQ(Ys(*grid), std::vector<float>({0, -20, 0}));  // index 2 lies beyond the list
  EXPECT_EQ(grid->m_cellHeightList, std::vector<float>({20, 30}));
}

TEST_F(UIGridExtendTest, ABottomPivotShiftsByTheStackedHeight) {
  auto grid = Grid(3);
  grid->arrangement = UIGridExtend::Arrangement::Vertical;
  grid->pivot = widgets::Pivot::BottomLeft;
  grid->SetSpecialHeight({100, 200, 100});
  grid->Reposition();
  // The shift is the 100 + 200 above the last item, not the full 400, so the last item lands on 0
  // and the first on 300.
  EXPECT_EQ(Ys(*grid), std::vector<float>({300, 200, 0}));
}

}  // namespace
