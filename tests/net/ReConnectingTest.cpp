/*
 * Shows and hides the reconnecting window through its static Show and checks the log lines, the
 * parent, the turning of the sprite and that a hidden window stays registered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "net/ReConnecting.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UISprite.h"
#include "tests/ui/UIFixture.h"

namespace {

class ReConnectingTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override { StartUIRoot(); }
  engine::Ref<ReConnecting> Window() const {
    return registry->GetUINode<ReConnecting>(UIMANAGE_MUTEX::UIMANAGE_ReConnecting);
  }
};

TEST_F(ReConnectingTest, ShowsATurningSpriteUnderTheCentreAndHidesIt) {
  engine::LogCapture log;
  ReConnecting::Show(true);
  EXPECT_TRUE(log.Contains("ReConecting Show: True"));
  auto window = Window();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(window->transform().parent(), Center());
  ASSERT_TRUE(window->m_sprite);

  for (int i = 0; i < 10; ++i) Frame(0.1);  // 1 s at 10 degrees per second
  const float z = window->m_sprite->transform().localEulerAngles().z;
  // Ten turning frames of 0.1 s give 10 degrees and nine give 9; both lie within the tolerance of
  // 1.5.
  EXPECT_NEAR(z, 10.0f, 1.5f);  // the first frame starts the window and may not turn it

  // The window reference from above is kept over the hide, so the inactive object can still be
  // examined.
  ReConnecting::Show(false);
  EXPECT_TRUE(log.Contains("ReConecting Show: False"));
  EXPECT_FALSE(window->gameObject().activeSelf());
  Frame();
  EXPECT_TRUE(Window());  // kept for the next show
}

}  // namespace
