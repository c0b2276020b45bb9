/*
 * Runs the idle monitor frame by frame and checks when it starts a guide by itself. Each idle
 * frame advances the engine and then calls the monitor's OnFrame, which adds the frame's time to a
 * public interval; at 30 seconds the guide of the current scene starts and the count returns to 0.
 * A touch, a battle or a popup in the home city also restarts the count, while an exclusive window
 * or a missing window registry only holds the guide back. The monitor is a singleton, so its
 * interval carries over between the steps of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "platform/engine/Input.h"
#include "quest/MonitoringHandler.h"
#include "ui/UIComponentTypes.h"

namespace {

using guidetest::GuideFixture;
using Lines = std::vector<std::string>;
using M = UIMANAGE_MUTEX;

constexpr double kStep = 0.25;  // a frame; its sums are exact
const Lines kKindom{"button Btn_To_City in 192 hole 180x220 offset 0,60 pointer 1 child 0"};
const Lines kCastle{"button MissionItem/GoToBtn in 177 hole 0x0 offset 25,0 pointer 3 child -1"};

class Popup : public PopupPanel {};

class MonitoringHandlerTest : public testing::Test, public GuideFixture {
 protected:
  // A fatal failure inside StartGuides would only leave that function; the wrapper makes it end
  // SetUp too.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGuides()); }

  // Idle frames of kStep seconds, each followed by the monitor's step, as the frame loop runs it;
  // the guides started on the way, in order.
  std::vector<Lines> Idle(double seconds) {
    std::vector<Lines> started;
    // Idle(30) runs 120 frames. The cast drops a remainder, so the seconds should be a multiple of
    // kStep.
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      Frame(kStep);
      MonitoringHandler::Instance().OnFrame();
      if (auto steps = Started()) started.push_back(*steps);
    }
    return started;
  }
  void Touch() {
    // One default touch lasts for a single frame and is then removed, or the idle frames that
    // follow would not count as idle.
    engine::Input::SetTouches({engine::Touch{}});
    Frame(kStep);
    MonitoringHandler::Instance().OnFrame();
    engine::Input::SetTouches({});
  }
};

TEST_F(MonitoringHandlerTest, ThirtyIdleSecondsOnTheMapStartTheMapGuideAndTheNextNeedsThirtyMore) {
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  EXPECT_TRUE(Idle(29).empty());
  Touch();
  EXPECT_TRUE(Idle(29).empty()) << "the touch restarted the count";
  EXPECT_EQ(Idle(1), std::vector<Lines>{kKindom});
  EXPECT_EQ(MonitoringHandler::Instance().interval, 0.0f);
  // 29.75 seconds are 119 frames, one short of a start; the next frame is the 120th.
  EXPECT_TRUE(Idle(29.75).empty());
  EXPECT_EQ(Idle(0.25), std::vector<Lines>{kKindom});
}

TEST_F(MonitoringHandlerTest, WhereAndWhenTheIdleGuideStarts) {
  struct Case {
    const char* what;
    EmSceneState scene;
    TutorialState tutorial;
    std::vector<Lines> started;
    float interval;  // after 30 s
  };
  const Case cases[] = {
      {"home city", EmSceneState::Castle, TutorialState::TutorialState_Done, {kCastle}, 0.0f},
      {"map during the tutorial", EmSceneState::Kindom, TutorialState::TutorialState_ING, {}, 0.0f},
      {"battle after the tutorial", EmSceneState::Battle, TutorialState::TutorialState_Done, {}, 0.0f},
      {"battle during the tutorial", EmSceneState::Battle, TutorialState::TutorialState_Wait, {}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ManagerScene::currentSceneState() = c.scene;
    TutorialManage::m_tutorialState() = c.tutorial;
    // The rows share one monitor, so each starts from 0. The map row also ends at 0, because the
    // count reached 30 and was reset, not because it stood still.
    MonitoringHandler::Instance().interval = 0;
    EXPECT_EQ(Idle(30), c.started);
    EXPECT_EQ(MonitoringHandler::Instance().interval, c.interval);
  }
  // During the tutorial the map counts (the start is ignored by the overlay), a battle does not.
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  Idle(10);
  EXPECT_EQ(MonitoringHandler::Instance().interval, 10.0f);
  ManagerScene::currentSceneState() = EmSceneState::Battle;
  Idle(kStep);
  EXPECT_EQ(MonitoringHandler::Instance().interval, 0.0f);
}

TEST_F(MonitoringHandlerTest, AnOpenWindowHoldsTheGuideBack) {
  RegisterWindowType<Popup>("Popup");
  AddTemplate("Prefabs/UI/Popup.prefab",
              R"(<Template><GameObject name="Popup"><Component type="Popup"/></GameObject></Template>)");
  ManagerScene::currentSceneState() = EmSceneState::Castle;
  auto popup = registry->ShowUINodes<Popup>(M::MessageBox, Center(), 5.0f);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Idle(30).empty()) << "a popup in the home city: the count restarts, no guide";
  EXPECT_EQ(MonitoringHandler::Instance().interval, 0.0f);

  registry->SetMutexInOpenIndex(static_cast<int>(M::MessageBox));  // an exclusive window
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  EXPECT_TRUE(Idle(31).empty());
  // The count passes 30 and isn't reset while the window is open, so the guide starts on the first
  // frame after it closes, at 31.25 seconds.
  EXPECT_EQ(MonitoringHandler::Instance().interval, 31.0f) << "the count goes on";
  registry->SetMutexInOpenIndex(0);  // window 0 does not count as open
  EXPECT_EQ(Idle(kStep), std::vector<Lines>{kKindom});
}

TEST_F(MonitoringHandlerTest, WithoutTheWindowRegistryNothingStarts) {
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  UINodeManager::Instance().Reset();
  EXPECT_TRUE(Idle(31).empty());
  // The time is still counted without a registry, but reaching 30 neither starts a guide nor
  // resets the count.
  EXPECT_EQ(MonitoringHandler::Instance().interval, 31.0f);
}

}  // namespace
