#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DontDestory.h"
#include "core/FirstScene.h"
#include "core/Game.h"
#include "net/PlayerNetwork.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using engine::Ref;

// The first scene as the executable loads it: from the packed scene data.
class FirstSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    engine::Paths::SetWritableFolder(writable.String());
    android::Analytics::SetCurrent(analytics);
    RegisterFirstScene();
    engine::SceneManager::LoadScene(kFirstSceneName);
    eng.Advance(0.02);  // the boot flow's game start runs at the first frame
  }
  void TearDown() override { android::Analytics::SetCurrent(nullptr); }

  engine::Engine eng;
  testsupport::TempFolder writable;
  std::shared_ptr<android::RecordingAnalytics> analytics = std::make_shared<android::RecordingAnalytics>();
};

TEST_F(FirstSceneTest, TheSceneDataHoldsTheStartUpObjectsWithTheRealWindowManagerAndRegistry) {
  const Ref<CDONTDESTORY> holder = CDONTDESTORY::Instance();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->gameObject().name(), kHolderObjectName);
  ASSERT_TRUE(Game::Instance());
  ASSERT_NE(Network::PlayerNetwork::Instance(), nullptr);
  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<UINodeManager> registry = UINodeManager::Instance();
  ASSERT_TRUE(ui);
  ASSERT_TRUE(registry);
  EXPECT_EQ(&ui->gameObject(), &registry->gameObject());
  EXPECT_EQ(ui->transform().parent(), &holder->transform());
  for (const char* name : {"ViewLoadingMap", "ScreenBlackPage", "EventManager", "SoundManager"})
    EXPECT_TRUE(holder->transform().Find(name)) << name;

  // The game start loaded the window root below the window manager and found its anchors.
  ASSERT_TRUE(ui->TSPanels());
  EXPECT_NE(ui->CenterAnchor(), nullptr);
}

TEST_F(FirstSceneTest, AWindowShowIsReportedToAnalyticsThroughTheHookTheCoreFills) {
  ASSERT_TRUE(ViewSureOption::ShowSureOption([] {}, "content"));
  EXPECT_EQ(analytics->screens, (std::vector<std::string>{"SureOption"}));
}

}  // namespace
