// Scroll views and anchors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::TouchDriver;
using widgets::UIPanel;
using widgets::UIScrollView;

// A vertical list: a panel clipping 200 x 100 around its origin, five rows 40 high, the first
// row's top at the clip's top edge (y 50); the content runs down to y -150.
class ScrollTest : public testing::Test {
 protected:
  void SetUp() override {
    auto go = GameObject::Create("ScrollView");
    panel = go->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    panel->SetClipSoftness({0, 0});
    view = go->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    for (int i = 0; i < 5; ++i) {
      auto row = GameObject::Create(std::to_string(i));
      row->transform().SetParent(&go->transform(), false);
      row->transform().SetLocalPosition({0, 30.0f - 40.0f * static_cast<float>(i), 0});
      row->AddComponent<widgets::UIWidget>()->SetDimensions(180, 40);
      row->AddComponent<widgets::UIDragScrollView>();
      rows.push_back(row);
    }
    view->onDragStarted
        .Add([this] {
          events.push_back("started");
          EXPECT_TRUE(view->isDragging());
        })
        .Release();
    view->onDragFinished
        .Add([this] {
          events.push_back("finished");
          EXPECT_FALSE(view->isPressed());
        })
        .Release();
  }
  // The content's top edge in the clip's space: 50 when at rest at the top.
  float Scrolled() const { return view->transform().localPosition().y; }

  engine::Engine eng;
  Ref<UIPanel> panel;
  Ref<UIScrollView> view;
  std::vector<Ref<GameObject>> rows;
  std::vector<std::string> events;
};

TEST_F(ScrollTest, DraggingARowMovesTheContentUnderAFixedClip) {
  ASSERT_TRUE(TouchDriver::Drag(*rows[2], {25, 60}, 3));  // finger up by 60: content scrolls up
  EXPECT_FLOAT_EQ(Scrolled(), 60.0f);                     // vertical only: x ignored
  EXPECT_FLOAT_EQ(panel->clipOffset().y, -60.0f);
  EXPECT_THAT(events, testing::ElementsAre("started", "finished"));
  // The clip now shows y -110 to -10 of the content: rows 2 and 3 whole, row 1 half.
  const bool visible[] = {false, true, true, true, false};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->GetComponent<widgets::UIWidget>()->isVisible(), visible[i]) << "row " << i;
  }
}

TEST_F(ScrollTest, PullingPastTheTopSpringsBackAfterTheRelease) {
  TouchDriver::Drag(*rows[0], {0, -30});  // pulled down: a gap of 30 at the top
  EXPECT_FLOAT_EQ(Scrolled(), -30.0f);
  for (int i = 0; i < 200; ++i) eng.Advance(1.0 / 30);
  EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
  EXPECT_NEAR(panel->clipOffset().y, 0.0f, 0.01f);
}

TEST_F(ScrollTest, WithoutTheSpringEffectTheContentNeverLeavesTheClip) {
  view->dragEffect = UIScrollView::DragEffect::None;
  TouchDriver::Drag(*rows[0], {0, -30});
  EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
  TouchDriver::Drag(*rows[0], {0, 500});  // beyond the bottom: held at the last row
  EXPECT_FLOAT_EQ(Scrolled(), 100.0f);    // content 200 high in a clip of 100
}

TEST_F(ScrollTest, ResetPositionAndDragAmountPlaceTheContent) {
  view->SetDragAmount(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(Scrolled(), 100.0f);
  view->SetDragAmount(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(Scrolled(), 50.0f);
  view->ResetPosition();
  EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, 0.0f);
  EXPECT_TRUE(view->shouldMove());
  view->disableDragIfFits = true;
  for (int i = 3; i < 5; ++i) rows[static_cast<size_t>(i)]->SetActive(false);  // 120 high: still too high
  EXPECT_TRUE(view->shouldMove());
  rows[2]->SetActive(false);  // 80 high: fits
  EXPECT_FALSE(view->shouldMove());
  TouchDriver::Drag(*rows[0], {0, 40});
  EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(ScrollTest, AFlingCoastsAndSlowsDown) {
  view->dragEffect = UIScrollView::DragEffect::Momentum;
  TouchDriver::Drag(*rows[0], {0, 20}, 2);
  const float released = Scrolled();
  eng.Advance(1.0 / 60);
  const float first = Scrolled() - released;
  eng.Advance(1.0 / 60);
  const float second = Scrolled() - released - first;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(second, first);
  for (int i = 0; i < 600; ++i) eng.Advance(1.0 / 60);
  EXPECT_FLOAT_EQ(view->currentMomentum().y, 0.0f);
  EXPECT_LE(Scrolled(), 100.0f);  // brought back within the clip when it came to rest
}

TEST(Anchors, AnchorsSitAtScreenSidesAndContainerSides) {
  engine::Engine eng;
  engine::Screen::SetResolution(1136, 640);
  auto root = GameObject::Create("UIRoot");
  root->AddComponent<widgets::UIRoot>();
  auto cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetParent(&root->transform(), false);
  cameraObject->AddComponent<widgets::UICamera>();

  struct Case {
    widgets::UIAnchor::Side side;
    glm::vec2 relativeOffset;
    glm::vec2 pixelOffset;
    glm::vec2 expected;  // below the root, in UI units (one per pixel on this screen)
  };
  using S = widgets::UIAnchor::Side;
  const Case cases[] = {
      {S::Center, {0, 0}, {0, 0}, {0, 0}},
      {S::TopLeft, {0, 0}, {0, 0}, {-568, 320}},
      {S::BottomRight, {0, 0}, {-10, 10}, {558, -310}},
      {S::Top, {0.25f, 0}, {0, 0}, {284, 320}},
  };
  for (const auto& c : cases) {
    auto anchor = GameObject::Create("Anchor");
    anchor->transform().SetParent(&root->transform(), false);
    anchor->transform().SetLocalPosition({0, 0, 5});
    anchor->SetActive(false);
    auto a = anchor->AddComponent<widgets::UIAnchor>();
    a->side = c.side;
    a->relativeOffset = c.relativeOffset;
    a->pixelOffset = c.pixelOffset;
    anchor->SetActive(true);
    eng.Advance(0.02);
    const glm::vec3 p = anchor->transform().localPosition();
    EXPECT_NEAR(p.x, c.expected.x, 1e-2) << static_cast<int>(c.side);
    EXPECT_NEAR(p.y, c.expected.y, 1e-2) << static_cast<int>(c.side);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    EXPECT_FALSE(a->enabled());  // runs once
  }

  auto box = GameObject::Create("Box");
  box->transform().SetParent(&root->transform(), false);
  box->transform().SetLocalPosition({50, 0, 0});
  box->AddComponent<widgets::UIWidget>()->SetDimensions(200, 100);
  auto pinned = GameObject::Create("Pinned");
  pinned->transform().SetParent(&root->transform(), false);
  auto a = pinned->AddComponent<widgets::UIAnchor>();
  a->container = box;
  a->side = S::Left;
  a->runOnlyOnce = false;
  eng.Advance(0.02);
  EXPECT_NEAR(pinned->transform().localPosition().x, -50.0f, 1e-3);
  box->transform().SetLocalPosition({100, 20, 0});
  eng.Advance(0.02);  // follows the container each frame
  EXPECT_NEAR(pinned->transform().localPosition().x, 0.0f, 1e-3);
  EXPECT_NEAR(pinned->transform().localPosition().y, 20.0f, 1e-3);
}

}  // namespace

namespace {

// A grid below a scroll view clipping 200 x 100 around (0, 20): centring on a row moves the
// content so the row stands at the clip's centre, wherever the view was scrolled to.
TEST(CenterOnChildTest, TheChildLandsAtTheClipsCentre) {
  engine::Engine eng;
  auto go = GameObject::Create("ScrollView");
  auto panel = go->AddComponent<UIPanel>();
  panel->SetClipping(UIPanel::Clipping::SoftClip);
  panel->SetBaseClipRegion({0, 20, 200, 100});
  auto view = go->AddComponent<UIScrollView>();
  auto grid = GameObject::Create("Grid");
  grid->transform().SetParent(&go->transform(), false);
  auto centre = grid->AddComponent<widgets::UICenterOnChild>();
  std::vector<Ref<GameObject>> rows;
  for (int i = 0; i < 4; ++i) {
    auto row = GameObject::Create(std::to_string(i));
    row->transform().SetParent(&grid->transform(), false);
    row->transform().SetLocalPosition({0, -60.0f * static_cast<float>(i), 0});
    rows.push_back(row);
  }
  for (int i : {3, 1, 2, 0}) {
    SCOPED_TRACE(i);
    centre->CenterOn(&rows[static_cast<std::size_t>(i)]->transform());
    EXPECT_EQ(centre->centeredObject(), &rows[static_cast<std::size_t>(i)]->transform());
    const glm::vec3 at = rows[static_cast<std::size_t>(i)]->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 20.0f, 1e-4f);
    // The clip moves against the content: its centre stays where it was.
    EXPECT_NEAR(panel->finalClipRegion().y + view->transform().localPosition().y, 20.0f, 1e-4f);
  }
  centre->CenterOn(nullptr);  // nothing to centre on: nothing moves
  EXPECT_EQ(centre->centeredObject(), nullptr);
}

}  // namespace
