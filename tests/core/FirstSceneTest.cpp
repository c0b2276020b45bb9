#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/ViewLogin.h"
#include "assets/UpdateResourcesManager.h"
#include "assets/VersionCheckManage.h"
#include "assets/ViewVersion.h"
#include "core/DontDestory.h"
#include "core/FirstScene.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/ViewLoadingMap.h"
#include "net/PlayerNetwork.h"
#include "net/proto/response.pb.h"
#include "platform/android/Analytics.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using engine::Ref;

// The first scene as the executable loads it, from the packed scene data, booting against a
// loopback resource server that publishes the build's release and a game server that answers
// the login: an empty writable folder, so the start-up check downloads and installs both parts.
class FirstSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    engine::Paths::SetWritableFolder(writable.String());
    android::Analytics::SetCurrent(analytics);
    release = std::make_unique<support::ReleaseServer>("3");
    response::LoginResponse reply;
    reply.set_gameuid(880001);
    game.ReplyTo(1, support::ServerPacket::Of(1, reply));
    ViewLogin::SetReleaseServer(game.Host(), game.Port());
    RegisterFirstScene();
    engine::SceneManager::LoadScene(kFirstSceneName);
  }
  void TearDown() override {
    Global::GetTcpClient().Disconnect();
    android::Analytics::SetCurrent(nullptr);
  }

  // Steps frames in real time (the transfers and the socket run on their own threads).
  bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      eng.Advance(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Booted() { return support::StepUntilGameStart(eng); }

  engine::Engine eng;
  testsupport::TempFolder writable;
  std::shared_ptr<android::RecordingAnalytics> analytics = std::make_shared<android::RecordingAnalytics>();
  support::FakeGameServer game;
  std::unique_ptr<support::ReleaseServer> release;
};

TEST_F(FirstSceneTest, TheSceneDataHoldsTheStartUpObjectsWithTheRealWindowManagerAndRegistry) {
  const Ref<CDONTDESTORY> holder = CDONTDESTORY::Instance();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->gameObject().name(), kHolderObjectName);
  ASSERT_TRUE(Game::Instance());
  ASSERT_NE(Network::PlayerNetwork::Instance(), nullptr);
  const Ref<VersionCheckManage> check = VersionCheckManage::Instance();
  ASSERT_TRUE(check);
  EXPECT_EQ(check->transform().parent(), &holder->transform());
  ASSERT_TRUE(ViewVersion::instance());
  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<UINodeManager> registry = UINodeManager::Instance();
  ASSERT_TRUE(ui);
  ASSERT_TRUE(registry);
  EXPECT_EQ(&ui->gameObject(), &registry->gameObject());
  EXPECT_EQ(ui->transform().parent(), &holder->transform());
  for (const char* name : {"ViewLoadingMap", "ScreenBlackPage", "EventManager", "SoundManager"})
    EXPECT_TRUE(holder->transform().Find(name)) << name;
  // Nothing of the game starts before the resources are in.
  EXPECT_FALSE(ui->TSPanels());
  EXPECT_FALSE(check->isInitGame);
}

TEST_F(FirstSceneTest, TheBootFetchesTheServerListUpdatesTheResourcesOverHttpThenLogsIn) {
  ASSERT_TRUE(Booted());
  const Ref<VersionCheckManage> check = VersionCheckManage::Instance();
  EXPECT_TRUE(check->updateFinish);
  EXPECT_EQ(check->versionScript, ViewVersion::instance());  // the window the scene put below it
  EXPECT_EQ(release->http.Gets("/serverlist.xml"), 1);
  // Both parts came in one transfer and were installed into the empty writable folder.
  const auto published =
      testsupport::BinaryDir() / "release" / support::ReleaseServer::ReleasePath().substr(1);
  for (int part : {0, 1}) {
    const std::string n = std::to_string(part);
    EXPECT_EQ(writable.Read("BundleAssets/version_" + n + "_old.txt"),
              engine::ReadWholeFile(published / ("version_" + n + ".txt")).value_or("?"));
  }
  EXPECT_TRUE(writable.Exists("BundleAssets/BundleAssets"));
  EXPECT_TRUE(writable.Exists("BundleAssets/table/error_code.xml.data"));

  // Then the game start: the window root below the window manager, its anchors, the data.
  const Ref<UIManager> ui = UIManager::Instance();
  ASSERT_TRUE(ui->TSPanels());
  EXPECT_NE(ui->CenterAnchor(), nullptr);

  // The start-up backdrop behind it, and the login window below the loading window, its login
  // started by the start-up check.
  const Ref<ViewLoadingMap> loading = ViewLoadingMap::Instance();
  ASSERT_TRUE(loading);
  ASSERT_TRUE(loading->background[1]);
  EXPECT_TRUE(loading->background[1]->activeSelf());
  ASSERT_TRUE(ViewLogin::Instance());
  EXPECT_EQ(ViewLogin::Instance()->transform().parent(), &loading->transform());
  ASSERT_TRUE(StepUntil([] { return Network::PlayerNetwork::Instance()->finishLogin; }));
  ASSERT_FALSE(game.Received().empty());
  EXPECT_EQ(game.Received().front().cmd, 1);
}

TEST_F(FirstSceneTest, WithoutAServerListTheSceneWindowAsksAndTheRetryBoots) {
  release->http.Remove("/serverlist.xml");
  const auto asked = [] { return ViewVersion::instance() && ViewVersion::instance()->MessagePanel; };
  ASSERT_TRUE(StepUntil(asked));
  EXPECT_EQ(ViewVersion::instance()->m_message, "NetWork Error!");
  EXPECT_FALSE(VersionCheckManage::Instance()->isInitGame);
  release->SetServerList("3");
  ViewVersion::instance()->onClickOk();
  ASSERT_TRUE(Booted());
  EXPECT_TRUE(writable.Exists("BundleAssets/version_0_old.txt"));
}

TEST_F(FirstSceneTest, AWindowShowIsReportedToAnalyticsThroughTheHookTheCoreFills) {
  ASSERT_TRUE(Booted());
  ASSERT_TRUE(ViewSureOption::ShowSureOption([] {}, "content"));
  EXPECT_EQ(analytics->screens, (std::vector<std::string>{"SureOption"}));
}

}  // namespace
