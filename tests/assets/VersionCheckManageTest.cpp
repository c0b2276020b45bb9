/*
 * Runs the startup check from a server list request to either a started game or a quit, against a
 * local release server. The fixture publishes version 2 of two resource parts; a test then puts up
 * a server list whose flag chooses how much is checked, and Boot creates the window and the check.
 * From there the engine is stepped until a condition on the shared window, check or world holds.
 * Server content and faults have to be in place before Boot, since the check begins to fetch as
 * the engine advances.
 */
#include <gtest/gtest.h>

#include <charconv>

#include "HotUpdateFixture.h"
#include "assets/BundleManager.h"
#include "assets/VersionCheckManage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "tests/support/ReleaseServer.h"
#include "ui/UIHooks.h"

namespace {

using hotupdatetest::HotUpdateWorld;
using hotupdatetest::NumberedFiles;
using support::HttpFault;

class VersionCheckManageTest : public testing::Test {
 protected:
  VersionCheckManageTest() {
    // R7 goes with ResVersion=7 in the packaged version.txt. The client forms its resource address
    // from that number, so the two must change together.
    world.resourcePath = "res/Android/R7/BundleAssets/";
    world.packaged.Write("version.txt", "AppVersion=1.2.0\nResVersion=7\n");
    world.Publish(0, "2", NumberedFiles(3, "a"));
    world.Publish(1, "2", NumberedFiles(2, "b"));
    engine::SettingsStore::SetString(VersionCheckManage::kServerListSetting,
                                     world.server.BaseUrl() + "serverlist.xml");
    UIHooks::Current().OpenURL = [this](const std::string& address) { opened.push_back(address); };
  }

  // The default minimum of 1.1.5 lies below the packaged 1.2.0 (the second position decides, 2
  // over 1), so a test gets past the app version comparison unless it passes a higher minimum.
  void ServerList(const std::string& flag, const std::string& minVersion = "1.1.5") {
    world.server.Put("/serverlist.xml",
                     support::ServerListDocument("https://store.example/app", world.server.BaseUrl() + "res/",
                                                 flag, minVersion));
  }

  // The window is created first, so it is in place by the time the check has a message or progress
  // to show.
  void Boot() {
    window = engine::GameObject::Create("ViewVersion")->AddComponent<ViewVersion>();
    check = engine::GameObject::Create("VersionCheckManage")->AddComponent<VersionCheckManage>();
  }
  bool StepUntil(const std::function<bool()>& done) {
    return hotupdatetest::StepUntil([] { engine::Engine::Current().Advance(1.0 / 30); }, done);
  }
  // A requested quit ends the wait as well as a started game, so true alone does not mean the game
  // started. Tests that care look at isInitGame or the quit request afterwards.
  bool Booted() {
    return StepUntil([this] { return check->isInitGame || engine::Application::isQuitRequested(); });
  }

  // Declared first, so it is built before the other members and destroyed after the references to
  // the window and the check.
  HotUpdateWorld world;
  std::vector<std::string> opened;
  engine::Ref<ViewVersion> window;
  engine::Ref<VersionCheckManage> check;
};

// No request for version_0.txt shows that the resource check never began, and a single request for
// the list shows that no retry was needed.
TEST_F(VersionCheckManageTest, FlagOneChecksTheVersionOnlyAndStartsTheGame) {
  ServerList("1");
  Boot();
  ASSERT_TRUE(Booted());
  EXPECT_TRUE(check->updateFinish);
  EXPECT_FALSE(check->isUpdateResources);
  EXPECT_EQ(world.Gets("version_0.txt"), 0);
  EXPECT_EQ(world.server.Gets("/serverlist.xml"), 1);
}

// Flag 1 transfers no part, so the manifest can only have come from a fetch of its own.
TEST_F(VersionCheckManageTest, AMissingMainManifestIsFetchedBeforeTheBundleManagersStart) {
  ServerList("1");
  world.server.Put(world.ServerPath("BundleAssets"), "the manifest");
  Boot();
  ASSERT_TRUE(Booted());
  EXPECT_EQ(world.Local("BundleAssets"), "the manifest");
  EXPECT_TRUE(check->gameObject().GetComponent<BundleManager>());
}

TEST_F(VersionCheckManageTest, FlagThreeBringsBothPartsInOneTransfer) {
  ServerList("3");
  Boot();
  ASSERT_TRUE(Booted());
  EXPECT_TRUE(check->updateFinish);
  EXPECT_EQ(world.Local("a0.data"), "bytes of a0");
  EXPECT_EQ(world.Local("b1.data"), "bytes of b1");
  EXPECT_TRUE(UpdateResourcesManager::checkOtherPartExists(BundlePart::BundlePart1));
  EXPECT_EQ(world.Gets("version_1.txt"), 1);  // no part-1 fetch follows
  // Ten further steps, a third of a second of engine time, give a late part-1 request the chance
  // to show up in the count.
  for (int i = 0; i < 10; ++i) engine::Engine::Current().Advance(1.0 / 30);
  EXPECT_EQ(world.Gets("version_1.txt"), 1);
}

// The game may start as soon as part 0 is in. That is why updateFinish is false again after a
// successful boot, while isUpdateResources stays false.
TEST_F(VersionCheckManageTest, FlagTwoOnAFirstStartFetchesPartZeroThenPartOneInTheBackground) {
  ServerList("2");
  Boot();
  ASSERT_TRUE(Booted());
  EXPECT_EQ(world.Local("a0.data"), "bytes of a0");
  EXPECT_FALSE(check->updateFinish);  // the part-1 transfer started after part 0 cleared it
  EXPECT_FALSE(check->isUpdateResources);
  // The transfer finishes on its own thread and installs part 1 for the next start.
  EXPECT_TRUE(
      StepUntil([] { return UpdateResourcesManager::checkOtherPartExists(BundlePart::BundlePart1); }));
  EXPECT_TRUE(StepUntil([this] { return world.HasLocal("b1.data"); }));
}

TEST_F(VersionCheckManageTest, AnyOtherFlagSkipsTheChecks) {
  for (const char* flag : {"0", "", "x"}) {
    SCOPED_TRACE(flag);
    // A minimum of 9.9.9 is above the packaged 1.2.0 and would end in a quit if it were compared,
    // so a normal start proves that the comparison was left out.
    ServerList(flag, "9.9.9");
    Boot();
    ASSERT_TRUE(Booted());
    EXPECT_TRUE(check->updateFinish);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_EQ(world.Gets("version_0.txt"), 0);
    // Each round boots its own window and check. The old pair is destroyed and the engine stepped
    // once before the next flag, so that rounds do not share state.
    engine::Object::Destroy(engine::Ref<engine::Object>(&check->gameObject()), 0);
    engine::Object::Destroy(engine::Ref<engine::Object>(&window->gameObject()), 0);
    engine::Engine::Current().Step();
  }
}

// 1.2.0 against 1.3.0 is decided at the second position, 2 below 3. The installed files, their
// version record and the main manifest must all be gone.
TEST_F(VersionCheckManageTest, AnAppBelowTheMinimumRemovesPartZeroOpensTheStoreAndQuits) {
  world.Installed(0, "1", {{"old.data", "x"}});
  world.writable.Write("BundleAssets/old.data", "x");
  world.writable.Write("BundleAssets/BundleAssets", "manifest");
  ServerList("1", "1.3.0");
  Boot();
  ASSERT_TRUE(Booted());
  EXPECT_TRUE(engine::Application::isQuitRequested());
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
  EXPECT_FALSE(world.HasLocal("old.data"));
  EXPECT_FALSE(world.HasLocal("version_0_old.txt"));
  EXPECT_FALSE(world.HasLocal("BundleAssets"));
  EXPECT_FALSE(check->isInitGame);
}

TEST_F(VersionCheckManageTest, AServerListFailingThreeTimesShowsThreeRetriesThenGoesOn) {
  ServerList("1");
  // Only the first three requests fail. The fourth is answered, which gives the four requests
  // counted below.
  world.server.SetFault("/serverlist.xml", HttpFault::Status, 3);
  Boot();
  int messages = 0;
  while (messages < 3) {
    ASSERT_TRUE(StepUntil([this] { return window->MessagePanel; }));
    EXPECT_EQ(window->m_message, "NetWork Error!");
    EXPECT_EQ(window->m_buttonText, "Retry");
    ++messages;
    // The click also hides the panel. Without that, the next wait would be met at once by the old
    // message and the loop would count one failure several times.
    window->onClickOk();
  }
  ASSERT_TRUE(Booted());
  EXPECT_EQ(world.server.Gets("/serverlist.xml"), 4);
  EXPECT_TRUE(check->updateFinish);
  // Each request carries a number from 0 to 100000 that keeps caches from answering.
  for (const std::string& query : world.server.Queries("/serverlist.xml")) {
    int number = -1;
    const auto [end, ec] = std::from_chars(query.data(), query.data() + query.size(), number);
    // The query must be digits to its end: for "12x" the parse stops at the x, so end falls short.
    // With no digits at all, number keeps its -1 and fails the range too.
    EXPECT_TRUE(ec == std::errc{} && end == query.data() + query.size() && number >= 0 && number <= 100000)
        << query;
  }
}

TEST_F(VersionCheckManageTest, AServerListPastTheRequestTimeLimitIsANetworkErrorAndTheRetryGoesOn) {
  // The list comes 40 bytes a second, padded to take over a minute; the limit is a second.
  world.server.Put("/serverlist.xml",
                   support::ServerListDocument("https://store.example/app", world.server.BaseUrl() + "res/",
                                               "1", "1.1.5") +
                       "<!--" + std::string(3000, ' ') + "-->");
  // Only the first request is slowed. At 40 bytes a second the 3000 spaces alone take 75 seconds,
  // while the retry gets the list at normal speed.
  world.server.SetFault("/serverlist.xml", HttpFault::Drip, 1);
  engine::SettingsStore::SetInt(http::HttpClient::kTotalSecondsSetting, 1);
  Boot();
  // The result is kept and asserted only after the setting is deleted. A failing ASSERT leaves the
  // test at once and would leave the one-second limit behind.
  const bool asked = StepUntil([this] { return window->MessagePanel; });
  engine::SettingsStore::DeleteKey(http::HttpClient::kTotalSecondsSetting);
  ASSERT_TRUE(asked);
  EXPECT_EQ(window->m_message, "NetWork Error!");
  window->onClickOk();
  ASSERT_TRUE(Booted());
  EXPECT_EQ(world.server.Gets("/serverlist.xml"), 2);
}

TEST_F(VersionCheckManageTest, TheLoginStartShowsTheSliderAndWaitsWhileTheUpdateIsNotIn) {
  ServerList("3");
  // Given without a count, the fault stays until it is lifted below, so part 0 cannot complete in
  // the meantime.
  world.server.SetFault(world.ServerPath("a0.data"), HttpFault::Status);
  Boot();
  ASSERT_TRUE(StepUntil([this] { return window->MessagePanel; }));  // part 0 cannot come in
  check->StartCoroutine(check->OnLoginStart());
  engine::Engine::Current().Advance(1.0 / 30);
  EXPECT_TRUE(window->SliderPanel);
  EXPECT_FALSE(check->isInitGame);
  // Lifted before the click, because the retry would otherwise run into the same fault and ask
  // again.
  world.server.SetFault(world.ServerPath("a0.data"), HttpFault::None);
  window->onClickOk();  // the retry brings it in; the waiting routine then opens the login
  ASSERT_TRUE(Booted());
  EXPECT_TRUE(check->updateFinish);
}

TEST_F(VersionCheckManageTest, APartZeroFailureAsksAndTheRetryResumes) {
  ServerList("3");
  world.server.SetFault(world.ServerPath("a1.data"), HttpFault::Status, 1);
  Boot();
  ASSERT_TRUE(StepUntil([this] { return window->MessagePanel; }));
  EXPECT_EQ(window->m_message, "DownLoad Error!");
  EXPECT_FALSE(check->isInitGame);
  // Clears the requests of the first attempt, so the zero expected for a0.data speaks of the retry
  // alone.
  world.server.ResetCounts();
  window->onClickOk();
  ASSERT_TRUE(Booted());
  EXPECT_EQ(world.Gets("a0.data"), 0);  // finished before, not fetched again
  EXPECT_EQ(world.Local("a1.data"), "bytes of a1");
}

TEST_F(VersionCheckManageTest, ProgressReachesTheVersionWindow) {
  ServerList("3");
  // Replaces part 0 with one 200000-byte file, which together with the slowed sending keeps the
  // transfer going long enough for a step to see its progress text.
  world.Publish(0, "2", {{"big.data", std::string(200000, 'g')}});
  world.server.SetFault(world.ServerPath("big.data"), HttpFault::Trickle);
  Boot();
  ASSERT_TRUE(StepUntil([this] { return window->m_SliderDownloadsize == "Downloading ..."; }));
  EXPECT_TRUE(window->SliderPanel);
  world.server.SetFault(world.ServerPath("big.data"), HttpFault::None);
}

}  // namespace
