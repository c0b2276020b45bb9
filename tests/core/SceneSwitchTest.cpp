/*
 * Runs whole scene switches on a real engine, frame by frame, starting from the first scene after
 * its start-up check. A request goes through ManagerScene, the loading screen shows a backdrop and
 * a progress bar while the scene loads, and the black page fades in and out around the activation.
 * Only after the load completes does the current state change. The tests step the engine in frames
 * of 1/30 s and compare the scenes, backdrops, music and analytics events they find.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FirstScene.h"
#include "core/ManagerScene.h"
#include "core/ScreenBlackPage.h"
#include "core/SoundManager.h"
#include "core/ViewLoadingMap.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIManager.h"

namespace {

using engine::Ref;

// The scene switch on the first scene as the executable loads it, over the packed scenes.
class SceneSwitchTest : public testing::Test {
 protected:
  // Folders, analytics and the server list must be in place before the first scene loads, because
  // the start-up runs from that scene. The two instances exist only once it has loaded, so they
  // are fetched last.
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    engine::Paths::SetWritableFolder(writable.String());
    android::Analytics::SetCurrent(analytics);
    // A server list whose update flag skips the checks: the start-up goes straight to the
    // bundle managers and the game data.
    release = std::make_unique<support::ReleaseServer>("0", false);
    RegisterFirstScene();
    engine::SceneManager::LoadScene(kFirstSceneName);
    ASSERT_TRUE(support::StepUntilGameStart(eng));  // the start-up check's game start
    screen = ViewLoadingMap::Instance();
    page = ScreenBlackPage::instance();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(page);
  }

  // Frames of 1/30 s until the state is entered; false after 200 frames.
  bool RunUntilEntered(EmSceneState state) {
    // 200 frames are about 6.7 seconds of game time. The state alone is not enough to wait for: it
    // changes while the black page is still fading out, so the page must have gone inactive too.
    for (int i = 0; i < 200; ++i) {
      eng.Advance(1.0 / 30);
      if (ManagerScene::CurrentSceneState() == state && !page->gameObject().activeSelf()) return true;
    }
    return false;
  }
  // Backdrop 0 is the one for scene changes and 1 the one for the start-up. An empty slot counts
  // as not shown.
  bool Shown(int backdrop) const {
    const auto& object = screen->background[static_cast<size_t>(backdrop)];
    return object && object->activeSelf();
  }

  // Declared first, so it is built before the other members and destroyed after them; the
  // references below are released while the engine still exists.
  engine::Engine eng;
  testsupport::TempFolder writable;
  std::unique_ptr<support::ReleaseServer> release;
  std::shared_ptr<android::RecordingAnalytics> analytics = std::make_shared<android::RecordingAnalytics>();
  Ref<ViewLoadingMap> screen;
  Ref<ScreenBlackPage> page;
};

TEST_F(SceneSwitchTest, TheFirstLoginOpensTheCityBehindTheStartUpBackdropWithItsMusic) {
  ManagerScene::ChangeMapWhenLogin(1);
  // The two states part here: the entering scene is set at once by the request, the current one
  // only when the load is done.
  EXPECT_EQ(ManagerScene::enteringScene(), EmSceneState::Castle);
  EXPECT_EQ(ManagerScene::CurrentSceneState(), EmSceneState::NONE);  // until the load completes
  eng.Advance(1.0 / 30);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Castle));

  EXPECT_NE(engine::SceneManager::GetSceneByName("Main"), nullptr);
  // Being loaded is not enough; the city must also be the active scene.
  EXPECT_EQ(&engine::SceneManager::GetActiveScene(), engine::SceneManager::GetSceneByName("Main"));
  EXPECT_EQ(UIManager::Instance()->UiState(), EmSceneState::Castle);
  EXPECT_EQ(ManagerScene::m_CurrentScene(), ManagerScene::SceneDic().at(EmSceneState::Castle).get());
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  const auto& music = SoundManager::Instance()->_audioBGSource;
  ASSERT_TRUE(music && music->clip());
  EXPECT_EQ(music->clip()->name(), "music_maincity");
  EXPECT_TRUE(music->isPlaying());
  // Checks the position in the clip as well, which must have reached the start offset for the city
  // music.
  EXPECT_GE(music->time(), SoundManager::kMainCityMusicStart);
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back().category, "ChangeScene");
  EXPECT_EQ(analytics->events.back().action, "Castle");
}

TEST_F(SceneSwitchTest, LaterSwitchesShowTheSceneChangeBackdropAndUnloadThePreviousScene) {
  ManagerScene::ChangeMapWhenLogin(1);
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Castle));
  // This switch goes in through UIManager instead of ManagerScene and must lead to the same
  // result.
  UIManager::Instance()->ChangeToMap("", EmSceneState::Kindom, true);
  eng.Advance(1.0 / 30);  // the city is unloaded at the end of this frame
  eng.Advance(1.0 / 30);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Kindom));
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Main"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Kindom"), nullptr);
  EXPECT_EQ(SoundManager::Instance()->_audioBGSource->clip()->name(), "music_world");

  // The same call as at the first login, but now it shows the scene change backdrop: the start-up
  // backdrop is for the first time only.
  ManagerScene::ChangeMapWhenLogin(1);  // a login after a reconnect
  eng.Advance(1.0 / 30);
  eng.Advance(1.0 / 30);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Castle));
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Kindom"), nullptr);
}

TEST_F(SceneSwitchTest, AskingForTheLoadedSceneLogsAndChangesNothing) {
  ManagerScene::ChangeMapWhenLogin(1);
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Castle));
  // Remembered so that the refused request can be shown to report no scene change.
  const auto events = analytics->events.size();
  engine::LogCapture log;
  // The name is that of the loaded scene while the state asks for another. The name decides: the
  // request is refused and the entering scene stays Castle.
  ManagerScene::LoadScene("Main", EmSceneState::Kindom, true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SceneState : Kindom     enteringScene : Castle"));
  EXPECT_EQ(ManagerScene::enteringScene(), EmSceneState::Castle);
  EXPECT_EQ(analytics->events.size(), events);
  eng.Advance(1.0 / 30);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(page->gameObject().activeSelf());
}

TEST_F(SceneSwitchTest, TheSceneActivatesAfterNinetyPercentBetweenTheTwoFades) {
  std::vector<std::string> seen;
  std::shared_ptr<engine::AsyncOperation> load;
  // Notes how black the page is at the moment of activation. The expected 0.933333 is 1 less 1/15,
  // so the page has only just begun to clear when the scene appears.
  auto loaded = engine::SceneManager::sceneLoaded().Add([&](engine::Scene& scene) {
    seen.push_back("activated " + scene.name() + " alpha " + std::to_string(page->texture->alpha()));
  });
  ManagerScene::LoadScene("", EmSceneState::Kindom, true);
  float lastBar = 0.0f;
  for (int i = 0; i < 200 && ManagerScene::CurrentSceneState() != EmSceneState::Kindom; ++i) {
    eng.Advance(1.0 / 30);
    // Taken once, in the first frame in which the load exists. It already stands at 0.9 and may
    // not activate; the black page has to cover the screen first.
    if (screen->async && !load) {
      load = screen->async;
      seen.push_back("held at " + std::to_string(load->progress()));
      EXPECT_FALSE(load->allowSceneActivation());
    }
    // The size checks make each stage count once and only in its turn: "fading in" can only follow
    // "held", and "black" only "fading in". A stage out of order would leave the list short.
    if (page->gameObject().activeSelf() && seen.size() == 1) seen.push_back("fading in");
    if (page->texture->alpha() == 1.0f && seen.size() == 2) seen.push_back("black");
    // Kept on every frame, so the value left after the loop shows that the bar was filled to 1
    // although the load itself was held at 0.9.
    if (screen->processBar) lastBar = screen->processBar->value();
  }
  // The fade out starts in the frame of the activation, before the scene is built.
  EXPECT_EQ(seen, (std::vector<std::string>{"held at 0.900000", "fading in", "black",
                                            "activated Kindom alpha 0.933333"}));
  EXPECT_FLOAT_EQ(lastBar, 1.0f);
  EXPECT_TRUE(page->gameObject().activeSelf());  // the fade out runs after the activation
  ASSERT_TRUE(RunUntilEntered(EmSceneState::Kindom));
  // Once the switch is over the page is fully clear and the bar is hidden again.
  EXPECT_FLOAT_EQ(page->texture->alpha(), 0.0f);
  EXPECT_FALSE(screen->processBar->gameObject().activeSelf());
}

TEST_F(SceneSwitchTest, ASceneThatCannotLoadKeepsTheScreenUp) {
  engine::LogCapture log;
  ManagerScene::LoadScene("Nowhere", EmSceneState::World, true);
  // Two seconds of frames. The load never completes, so the current state stays NONE and the
  // backdrop is not taken down.
  for (int i = 0; i < 60; ++i) eng.Advance(1.0 / 30);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene Nowhere"));
  // No scene was entered before this, yet backdrop 0 is shown: a direct LoadScene does not use the
  // start-up backdrop that the first login gets.
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(ManagerScene::CurrentSceneState(), EmSceneState::NONE);
  EXPECT_GT(screen->processBar->value(), 0.0f);  // the bar went on by itself
}

TEST_F(SceneSwitchTest, SceneNamesOfStatesWithoutAFixedScene) {
  EXPECT_EQ(ManagerScene::GetSceneName(EmSceneState::Castle), "Main");
  // The state's name is added to the message so that a failure tells which of the four it was.
  for (auto state : {EmSceneState::PVESelect, EmSceneState::Film, EmSceneState::FilmOpen, EmSceneState::NONE})
    EXPECT_EQ(ManagerScene::GetSceneName(state), "") << ManagerScene::StateName(state);
}

}  // namespace
