// Grid and table layouts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::Pivot;
using widgets::UIGrid;
using widgets::UITable;

// Builds small object trees, runs a grid or table layout over them and compares the local
// positions with hand-computed ones. Some tests call Reposition and read the result at once;
// others step the engine to cover the layout at start, the repositionNow request and the spring
// motion. Expected values take x to the right and y downwards as negative. googletest makes a new
// fixture for each test, so each gets its own engine, which outlives the references held in the
// test body.
class LayoutTest : public testing::Test {
 protected:
  engine::Engine eng;

  // A parent holding `names.size()` children (inactive ones marked with a leading '-').
  std::vector<Ref<GameObject>> Children(GameObject& parent, const std::vector<std::string>& names) {
    // The result keeps the order of the names, so an index into it matches the same index in a
    // table of expected positions.
    std::vector<Ref<GameObject>> made;
    for (const auto& name : names) {
      // front() needs a character to read, so a name must not be empty. The dash is stripped
      // before the object is created: "-b" becomes an inactive object called "b".
      const bool inactive = name.front() == '-';
      auto child = GameObject::Create(inactive ? name.substr(1) : name);
      child->transform().SetParent(&parent.transform(), false);
      child->SetActive(!inactive);
      made.push_back(child);
    }
    return made;
  }
  // Drops z, so a check of depth has to read localPosition itself.
  static glm::vec2 At(const Ref<GameObject>& go) { return glm::vec2(go->transform().localPosition()); }
};

// Expected positions follow the order in which children were created, not the order of the cells.
// In the alphabetic case "b", "c", "a" sort to a, b, c, so the first child "b" gets the second
// cell at x 100.
TEST_F(LayoutTest, GridRepositionArithmetic) {
  struct Case {
    const char* name;
    UIGrid::Arrangement arrangement;
    int maxPerLine;
    Pivot pivot;
    bool hideInactive;
    UIGrid::Sorting sorting;
    std::vector<std::string> children;
    std::vector<glm::vec2> expected;  // per child in child order
  };
  using A = UIGrid::Arrangement;
  using S = UIGrid::Sorting;
  // With a pivot other than top left the whole block is shifted by the span between first and last
  // cell, not by its outer size. Four children in rows of two span 100 by 50, so the centre pivot
  // moves them by (-50, 25) and the first lands on (-50, 25). Three in a column span 0 by 100, so
  // the bottom-right pivot lifts them by 100.
  const Case cases[] = {
      {"one row",
       A::Horizontal,
       0,
       Pivot::TopLeft,
       false,
       S::None,
       {"a", "b", "c"},
       {{0, 0}, {100, 0}, {200, 0}}},
      {"rows of two",
       A::Horizontal,
       2,
       Pivot::TopLeft,
       false,
       S::None,
       {"a", "b", "c", "d", "e"},
       {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
      {"columns of two",
       A::Vertical,
       2,
       Pivot::TopLeft,
       false,
       S::None,
       {"a", "b", "c"},
       {{0, 0}, {0, -50}, {100, 0}}},
      {"one column",
       A::Vertical,
       0,
       Pivot::TopLeft,
       false,
       S::None,
       {"a", "b", "c"},
       {{0, 0}, {0, -50}, {0, -100}}},
      {"centre pivot",
       A::Horizontal,
       2,
       Pivot::Center,
       false,
       S::None,
       {"a", "b", "c", "d"},
       {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}},
      {"bottom-right pivot, vertical",
       A::Vertical,
       0,
       Pivot::BottomRight,
       false,
       S::None,
       {"a", "b", "c"},
       {{0, 100}, {0, 50}, {0, 0}}},
      {"hidden inactive take no cell",
       A::Horizontal,
       0,
       Pivot::TopLeft,
       true,
       S::None,
       {"a", "-b", "c"},
       {{0, 0}, {0, 0}, {100, 0}}},
      {"inactive take a cell",
       A::Horizontal,
       0,
       Pivot::TopLeft,
       false,
       S::None,
       {"a", "-b", "c"},
       {{0, 0}, {100, 0}, {200, 0}}},
      {"alphabetic",
       A::Horizontal,
       0,
       Pivot::TopLeft,
       false,
       S::Alphabetic,
       {"b", "c", "a"},
       {{100, 0}, {200, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = GameObject::Create("Grid");
    auto children = Children(*root, c.children);
    auto grid = root->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.maxPerLine;
    grid->pivot = c.pivot;
    grid->hideInactive = c.hideInactive;
    grid->sorting = c.sorting;
    // Lays out within the call, so the positions are read without stepping the engine.
    grid->Reposition();
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(At(children[i]), c.expected[i]) << "child " << i;
    }
    engine::Object::Destroy(root);
  }
}

TEST_F(LayoutTest, GridSnapsToCellsWithHalvesToEvenAndKeepsDepth) {
  auto root = GameObject::Create("Grid");
  auto children = Children(*root, {"a", "b", "c"});
  children[0]->transform().SetLocalPosition({149, -75, 3});
  children[1]->transform().SetLocalPosition({150, -25, 0});
  children[2]->transform().SetLocalPosition({250, 24, 0});
  auto grid = root->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  // Here a child's cell comes from its own position, not from its place in the list. Two children
  // may therefore share a cell, as the last two do at (200, 0).
  grid->arrangement = UIGrid::Arrangement::CellSnap;
  grid->Reposition();
  // 149 / 100 = 1.49 rounds to 1 and -75 / 50 = -1.5 rounds to the even -2, giving (100, -100).
  // The z of 3 is untouched.
  EXPECT_EQ(children[0]->transform().localPosition(), glm::vec3(100, -100, 3));
  EXPECT_EQ(At(children[1]), glm::vec2(200, 0));  // 1.5 -> 2, -0.5 -> 0
  EXPECT_EQ(At(children[2]), glm::vec2(200, 0));  // 2.5 -> 2
}

TEST_F(LayoutTest, GridLaysOutAtStartAndAtTheNextStepAfterRepositionNow) {
  auto root = GameObject::Create("Grid");
  auto children = Children(*root, {"a", "b"});
  auto grid = root->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  int layouts = 0;
  // The token keeps the listener subscribed, so it has to live as long as layouts are counted.
  auto token = grid->onReposition.Add([&] { ++layouts; });
  EXPECT_EQ(At(children[1]), glm::vec2(0, 0));
  eng.Advance(0.02);  // Start
  EXPECT_EQ(At(children[1]), glm::vec2(100, 0));
  EXPECT_EQ(layouts, 1);

  auto added = GameObject::Create("c");
  added->transform().SetParent(&root->transform(), false);
  grid->repositionNow = true;
  // Setting repositionNow only asks for a layout; the new child stays put until the engine steps.
  EXPECT_EQ(At(added), glm::vec2(0, 0));
  eng.Advance(0.02);
  EXPECT_EQ(At(added), glm::vec2(200, 0));
  EXPECT_FALSE(grid->repositionNow);
  // A further step with the request already cleared must not lay out again, so the count stays at
  // 2.
  eng.Advance(0.02);
  EXPECT_EQ(layouts, 2);

  // Removing lays the others out without it; it stays a child where it was.
  EXPECT_TRUE(grid->RemoveChild(children[0]->transform()));
  EXPECT_EQ(At(children[1]), glm::vec2(0, 0));
  EXPECT_EQ(At(added), glm::vec2(100, 0));
  // The grid's own transform is not one of its children, so there is nothing to remove and the
  // answer is false.
  EXPECT_FALSE(grid->RemoveChild(root->transform()));
  (void)token;
}

TEST_F(LayoutTest, GridMovesSmoothlyWithSpringsWhenAsked) {
  auto root = GameObject::Create("Grid");
  auto children = Children(*root, {"a", "b"});
  auto grid = root->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->animateSmoothly = true;
  eng.Advance(0.02);  // the first layout places at once
  EXPECT_EQ(At(children[1]), glm::vec2(100, 0));
  EXPECT_FALSE(children[1]->GetComponent<widgets::SpringPosition>());

  grid->cellWidth = 200;
  grid->pivot = Pivot::Right;  // the pivot shift moves the spring targets
  // Before the pivot shift the cells are at x 0 and 200. The first child already stands at 0 and
  // needs no spring; the second stands at 100 and gets one. The right pivot then shifts both by
  // -200, the span of the row.
  grid->Reposition();
  auto spring = children[1]->GetComponent<widgets::SpringPosition>();
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->target, glm::vec3(0, 0, 0));   // 200 - 200
  EXPECT_EQ(At(children[0]), glm::vec2(-200, 0));  // did not move: placed at once
  // 100 steps of 0.02 are two seconds of engine time. The check after them is exact, so the spring
  // must end on its target and switch itself off, not merely come close.
  for (int i = 0; i < 100; ++i) eng.Advance(0.02);
  EXPECT_EQ(At(children[1]), glm::vec2(0, 0));
  EXPECT_FALSE(spring->enabled());
}

// A grid whose layout step is replaced (a window's grid of rows of different heights).
class StackGrid : public UIGrid {
 public:
  // Row heights in layout order. It may be shorter than the list of rows; those past its end use
  // cellHeight.
  std::vector<float> heights;

 protected:
  void ResetPosition(const std::vector<engine::Transform*>& list) override {
    // A request left set would ask for another layout at the next step, so this replacement clears
    // it itself.
    repositionNow = false;
    float y = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
      // A row is placed at the sum of the heights before it, so y grows only after the move.
      // Heights 100 and 200 put three rows at 0, -100 and -300.
      MoveTo(*list[i], {0.0f, -y, 0.0f});
      y += i < heights.size() ? heights[i] : cellHeight;
    }
  }
};

TEST_F(LayoutTest, ReplacedLayoutStepRunsOnReposition) {
  auto root = GameObject::Create("Grid");
  auto children = Children(*root, {"a", "b", "c"});
  auto grid = root->AddComponent<StackGrid>();
  grid->heights = {100, 200};
  grid->cellHeight = 50;
  grid->Reposition();
  EXPECT_EQ(At(children[1]), glm::vec2(0, -100));
  EXPECT_EQ(At(children[2]), glm::vec2(0, -300));
}

// A column is as wide as its widest cell and a row as high as its highest. With two columns the
// first is 100 wide and the first row 80 high, so B is centred at x 100 + 30 and C at y -(80 +
// 10). Padding counts on both sides of a cell: with 5, B moves to 110 + 5 + 30 = 145. The table
// spans 160 by 100, so the centre pivot shifts it by (-80, 50).
TEST_F(LayoutTest, TableRepositionArithmetic) {
  struct Case {
    const char* name;
    int columns;
    UITable::Direction direction;
    glm::vec2 padding;
    Pivot cellAlignment;
    Pivot pivot;
    std::vector<glm::vec2> expected;
  };
  using D = UITable::Direction;
  // Children: A 100 x 40, B 60 x 80, C 50 x 20, each widget centred on its object.
  const Case cases[] = {
      {"two columns", 2, D::Down, {0, 0}, Pivot::TopLeft, Pivot::TopLeft, {{50, -20}, {130, -40}, {25, -90}}},
      {"padding", 2, D::Down, {5, 5}, Pivot::TopLeft, Pivot::TopLeft, {{55, -25}, {145, -45}, {30, -105}}},
      {"centred in cells",
       2,
       D::Down,
       {0, 0},
       Pivot::Center,
       Pivot::TopLeft,
       {{50, -40}, {130, -40}, {50, -90}}},
      {"upwards", 2, D::Up, {0, 0}, Pivot::TopLeft, Pivot::TopLeft, {{50, 60}, {130, 40}, {25, 90}}},
      {"one row", 0, D::Down, {0, 0}, Pivot::TopLeft, Pivot::TopLeft, {{50, -20}, {130, -40}, {185, -10}}},
      {"centre pivot", 2, D::Down, {0, 0}, Pivot::TopLeft, Pivot::Center, {{-30, 30}, {50, 10}, {-55, -40}}},
  };
  const glm::ivec2 sizes[] = {{100, 40}, {60, 80}, {50, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = GameObject::Create("Table");
    auto children = Children(*root, {"A", "B", "-Hidden", "C"});
    // Erased only from this vector, so that the indices match sizes and expected; the object is
    // still a child of the table. Were it given a cell, C would land in the second column.
    children.erase(children.begin() + 2);  // inactive: no cell (hideInactive is on by default)
    for (size_t i = 0; i < children.size(); ++i) {
      children[i]->AddComponent<widgets::UIWidget>()->SetDimensions(sizes[i].x, sizes[i].y);
    }
    auto table = root->AddComponent<UITable>();
    table->columns = c.columns;
    table->direction = c.direction;
    table->padding = c.padding;
    table->cellAlignment = c.cellAlignment;
    table->pivot = c.pivot;
    table->Reposition();
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(At(children[i]), c.expected[i]) << "child " << i;
    }
    engine::Object::Destroy(root);
  }
}

TEST_F(LayoutTest, TableSizesChildrenByTheirWidgetsAndScale) {
  auto root = GameObject::Create("Table");
  auto children = Children(*root, {"A", "B"});
  // A row whose widgets sit below it: the row's own box covers them.
  auto icon = GameObject::Create("Icon");
  icon->transform().SetParent(&children[0]->transform(), false);
  icon->transform().SetLocalPosition({40, 0, 0});
  icon->AddComponent<widgets::UIWidget>()->SetDimensions(20, 20);         // box x 30..50
  children[0]->AddComponent<widgets::UIWidget>()->SetDimensions(40, 40);  // box x -20..20
  children[1]->AddComponent<widgets::UIWidget>()->SetDimensions(10, 10);
  children[1]->transform().SetLocalScale({2, 2, 1});
  auto table = root->AddComponent<UITable>();
  table->Reposition();
  // A's box runs from -20 to 50 because of the icon, 70 wide and off centre. Its left edge, not
  // its middle, goes to x 0, which puts the object at 20.
  EXPECT_EQ(At(children[0]), glm::vec2(20, -20));
  EXPECT_EQ(At(children[1]), glm::vec2(70 + 10, -10));  // after A's 70 units, scaled box -10..10
}

}  // namespace
