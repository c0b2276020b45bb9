/*
 * Shows the small tips and checks where they end up and which pointer release or click takes them
 * away. TipsView and ViewTextTips go through the window registry: show, then content with a
 * direction, then ResetLoacalPos. ItemTip goes another way, through the static LoadPanel of
 * ViewTipsBase, which reads its target from a shared static reference and puts the tip under an
 * object named TipsPanel. Expected positions are worked out from the size of the tip or its
 * background.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "ui/TipsView.h"
#include "ui/ViewTipsBase.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

// An item tip of 550 x 260, as the bag's item tip is.
class ItemTip : public ViewTipsBase {
 public:
  ItemTip() {
    panelWidth = 550;
    panelHeitht = 260;
  }
};

class TipsTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    // The input state is static and outlives a test, so a button left down or a moved pointer
    // would carry over into the next one.
    engine::Input::Reset();
    StartUIRoot();
  }
  void ReleasePointer() {
    engine::Input::SetMouseButton(0, true);
    Frame();
    engine::Input::SetMouseButton(0, false);
    Frame();
  }
  static glm::vec2 XY(const engine::Transform& t) { return {t.localPosition().x, t.localPosition().y}; }
};

TEST_F(TipsTest, ATipSitsBesideItsOpenerAndClosesOnTheNextRelease) {
  // The background is 320 x 180: direction 1 moves the tip by (160, -90) each time it is placed.
  auto tip = registry->ShowUINodes<TipsView>(M::UIMANAGE_TipsView, Center(), -1.0f, 100.0f, 50.0f);
  ASSERT_TRUE(tip);
  tip->InitTipsContent("Farm", "Produces food", 1);
  EXPECT_TRUE(tip->InOpening);
  tip->ResetLoacalPos();
  EXPECT_EQ(XY(tip->transform()), glm::vec2(260.0f, -40.0f));
  EXPECT_EQ(tip->titleLabel->text(), "Farm");
  EXPECT_EQ(tip->contentLabel->text(), "Produces food");
  Frame();  // the first show places it once more: the offset is applied twice
  EXPECT_EQ(XY(tip->transform()), glm::vec2(420.0f, -130.0f));
  EXPECT_FALSE(tip->FirstCreate);

  ReleasePointer();
  ASSERT_TRUE(tip);
  EXPECT_FALSE(tip->gameObject().activeSelf());
  Frame();
  EXPECT_TRUE(tip);  // remove time -1: cached

  // Shown again: the enable step places it (from the registry's position), and a release while
  // it is still opening places it instead of closing it.
  registry->ShowUINodes<TipsView>(M::UIMANAGE_TipsView, Center(), -1.0f, 0.0f, 0.0f);
  EXPECT_EQ(XY(tip->transform()), glm::vec2(160.0f, -90.0f));
  tip->InitTipsContent("Mine", "", 2);  // another direction keeps the last offset
  ReleasePointer();
  EXPECT_TRUE(tip->gameObject().activeSelf());
  // The enable step left the tip at (160, -90); the release adds the kept offset once more, 160 +
  // 160 and -90 - 90.
  EXPECT_EQ(XY(tip->transform()), glm::vec2(320.0f, -180.0f));
}

TEST_F(TipsTest, ATextTipTakesThePointersSideAndIsPlacedAbsolutely) {
  engine::Screen::SetDisplay(1136, 640);
  // The background is 400 x 120.
  struct Case {
    float pointerX;
    int direction;
    glm::vec2 expected;
  };
  // Half the background is 200 x 60, and InitOffset adds (10, -5). With direction -1 a pointer at
  // 900 of 1136 sends the tip left and one at 100 sends it right; direction 1 goes right and down
  // even with the pointer at 900.
  const Case cases[] = {
      {900.0f, -1, {-200.0f + 10.0f, 60.0f - 5.0f}},
      {100.0f, -1, {200.0f + 10.0f, 60.0f - 5.0f}},
      {900.0f, 1, {200.0f + 10.0f, -60.0f - 5.0f}},
  };
  for (const auto& c : cases) {
    engine::Input::SetMousePosition({c.pointerX, 300.0f, 0.0f});
    // The 77s appear in no expected value: the placement replaces the show position, where
    // TipsView adds to it.
    auto tip = registry->ShowUINodes<ViewTextTips>(M::UIMANAGE_TextTipsView, Center(), -1.0f, 77.0f, 77.0f);
    ASSERT_TRUE(tip);
    tip->InitOffset(10, -5);
    tip->InitTipsContent("", "text", c.direction);
    tip->ResetLoacalPos();
    EXPECT_EQ(XY(tip->transform()), c.expected) << c.pointerX << " " << c.direction;
  }
  auto tip = registry->GetUINode<ViewTextTips>(M::UIMANAGE_TextTipsView);
  ReleasePointer();
  EXPECT_TRUE(tip->gameObject().activeSelf());  // its opener hides it
}

TEST_F(TipsTest, AFloatingTipIsHeldOnTheScreenAndGoesOnTheNextClick) {
  engine::ComponentRegistry::Register<ItemTip>("ItemTip");
  AddTemplate("Prefabs/UI/ItemTip.prefab",
              "<Template><GameObject name=\"ItemTip\"><Component type=\"ItemTip\"/></GameObject></Template>");
  auto tipsPanel = engine::GameObject::Create("TipsPanel");
  auto target = engine::GameObject::Create("Cell");

  struct Case {
    float x;
    float expected;
  };
  for (const Case& c : {Case{400.0f, 293.0f}, Case{-400.0f, -293.0f}, Case{200.0f, 200.0f}}) {
    target->transform().SetPosition({c.x, 300.0f, 0.0f});
    ViewTipsBase::m_targetTr() = Ref<engine::Transform>(&target->transform());
    ViewTipsBase::LoadPanel<ItemTip>();
    ASSERT_EQ(tipsPanel->transform().childCount(), 1);
    auto tip = tipsPanel->transform().GetChild(0);
    // Half of 1136 less half the tip's 550 is 568 - 275 = 293, the furthest x that keeps the tip
    // on the screen; 200 lies within it and stays as it is.
    EXPECT_EQ(tip->localPosition().x, c.expected) << c.x;
    EXPECT_EQ(tip->localPosition().y, 190.0f) << c.x;  // (640 - 260) / 2

    auto ground = engine::GameObject::Create("Ground");
    ASSERT_TRUE(widgets::TouchDriver::Click(*ground));
    Frame();
    // The tip has to be gone here, or the next round would find two children under TipsPanel.
    EXPECT_FALSE(tip) << c.x;
    EXPECT_FALSE(ViewTipsBase::m_targetTr());
    EXPECT_FALSE(ViewTipsBase::parentGO());
  }
}

TEST_F(TipsTest, AFloatingTipWithoutTipsPanelIsNotPlaced) {
  engine::ComponentRegistry::Register<ItemTip>("ItemTip");
  AddTemplate("Prefabs/UI/ItemTip.prefab",
              "<Template><GameObject name=\"ItemTip\"><Component type=\"ItemTip\"/></GameObject></Template>");
  auto target = engine::GameObject::Create("Cell");
  target->transform().SetPosition({400.0f, 0.0f, 0.0f});
  ViewTipsBase::m_targetTr() = Ref<engine::Transform>(&target->transform());
  engine::LogCapture log;
  ViewTipsBase::LoadPanel<ItemTip>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TipsPanel is null"));
  auto tip = engine::Object::FindObjectOfType<ItemTip>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->transform().parent(), nullptr);
  // A placed tip would have been moved to the target's side; x = 0 shows that it was left where it
  // was created.
  EXPECT_EQ(tip->transform().localPosition().x, 0.0f);
}

}  // namespace
