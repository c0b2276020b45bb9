/*
 * Drives AssetBundleManager through the LoadAssetBundle coroutines against real bundle files in
 * temporary folders. A typical test writes its bundles, asks ResourcePathManager for an address,
 * starts a load on the manager and steps frames until the callback or the end of the task shows
 * the outcome. The record handed to the callback is then checked together with the manager's
 * cache, which is keyed by bundle names such as "ui/a.data". Releases go through
 * UnloadAssetBundle, one for each counted load.
 */
#include <gtest/gtest.h>

#include <thread>

#include "BundleFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetPool.h"
#include "platform/engine/Debug.h"

namespace {

using assetstest::BundleFolders;
using engine::Ref;

// Runs tasks on the manager's object and steps frames until a condition holds.
class AssetBundleManagerTest : public testing::Test {
 protected:
  void SetUp() override { manager = engine::GameObject::Create("Boot")->AddComponent<AssetBundleManager>(); }
  void TearDown() override { engine::AssetBundle::UnloadAllAssetBundles(true); }
  // Each round lets 1 ms of real time and 0.02 s of engine time pass. The 2000 rounds bound the
  // wait at 40 s of engine time; running out is not reported here, so callers check the outcome
  // afterwards.
  void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      eng.Advance(0.02);
    }
  }
  // Writes a bundle holding one text asset below "<folder>/AssetBundle/".
  void Write(const testsupport::TempFolder& folder, const std::string& bundle, const std::string& text) {
    // The loads in these tests look below "AssetBundle", so BundleFolders::Packaged and Local,
    // which write below "BundleAssets", do not serve here.
    BundleFolders::Text("main.txt", text).Write(folder.Path() / "AssetBundle" / bundle);
  }
  std::string TextOf(const AssetBundleManager::Record& record) {
    auto text = record && record->m_AssetBundle
                    ? record->m_AssetBundle->LoadAsset<engine::TextAsset>("main.txt")
                    : Ref<engine::TextAsset>();
    return text ? text->text() : "<none>";
  }

  // Declared before folders and so destroyed after it: ~BundleFolders still unloads bundles
  // through the engine.
  engine::Engine eng;
  BundleFolders folders;
  Ref<AssetBundleManager> manager;
};

TEST_F(AssetBundleManagerTest, AddressesPreferThePersistentFolder) {
  Write(folders.packaged, "ui/a.data", "packaged");
  Write(folders.packaged, "ui/b.data", "packaged");
  Write(folders.writable, "ui/b.data", "downloaded");
  auto& paths = ResourcePathManager::Instance();
  EXPECT_EQ(paths.GetPersistentDataPath(), "file://" + folders.writable.String() + "/");
  EXPECT_EQ(paths.GetLoadPath("ui/a.scene"), folders.packaged.String() + "/AssetBundle/ui/a.data");
  // The persistent path already ends in a slash and "/AssetBundle/" follows it, hence the double
  // slash.
  EXPECT_EQ(paths.GetLoadPath("ui/b"), "file://" + folders.writable.String() + "//AssetBundle/ui/b.data");
  engine::LogCapture log;
  // A name that climbs out of the folder yields an empty address instead of a path.
  EXPECT_EQ(paths.GetLoadPath("../../etc/passwd"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bundle name refused"));
}

TEST_F(AssetBundleManagerTest, LoadOfACachedNameAnswersAtOnceAndCountsTwo) {
  Write(folders.packaged, "ui/a.data", "packaged");
  const auto address = ResourcePathManager::Instance().GetLoadPath("ui/a");
  std::vector<AssetBundleManager::Record> answers;
  auto collect = [&](const std::shared_ptr<AssetBundleData>& record, const std::string&) {
    answers.push_back(record);
  };
  manager->StartCoroutine(LoadAssetBundle::Instance().LoadAB(address, collect, "ui/a.data"));
  StepUntil([&] { return !answers.empty(); });
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(TextOf(answers[0]), "packaged");
  EXPECT_EQ(answers[0]->ReferenceCount(), 1);

  // StartCoroutine runs the task up to its first wait, and a cached name is answered before any
  // wait.
  manager->StartCoroutine(LoadAssetBundle::Instance().LoadAB(address, collect, "ui/a.data"));
  ASSERT_EQ(answers.size(), 2u);  // no frame needed
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(answers[0]->ReferenceCount(), 2);

  // Two loads were counted, so this release takes the count from 2 to 1 and the bundle stays open;
  // the second one below reaches 0 and closes it.
  manager->UnloadAssetBundle("ui/a.data");
  EXPECT_TRUE(manager->InCache("ui/a.data"));
  // Has to come before the last release, while the bundle can still be read.
  auto text = answers[0]->m_AssetBundle->LoadAsset<engine::TextAsset>("main.txt");
  manager->UnloadAssetBundle("ui/a.data");
  EXPECT_FALSE(manager->InCache("ui/a.data"));
  // The record outlives its cache entry because answers holds it, but its bundle reference is
  // empty by now.
  EXPECT_FALSE(answers[0]->m_AssetBundle);
  EXPECT_TRUE(text);  // closed keeping what was loaded from it
}

TEST_F(AssetBundleManagerTest, AFailedLoadIsLoggedRememberedAndNotAnswered) {
  int answers = 0;
  engine::LogCapture log;
  const auto address = ResourcePathManager::Instance().GetLoadPath("ui/none");
  auto task = manager->StartCoroutine(LoadAssetBundle::Instance().LoadAB(
      address, [&](const std::shared_ptr<AssetBundleData>&, const std::string&) { ++answers; },
      "ui/none.data"));
  // Waits for the task itself, since a failed load makes no callback to wait for.
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_EQ(answers, 0);
  // The error is kept under the bundle name, while the log line names the address.
  EXPECT_NE(manager->GetError("ui/none.data").find("cannot read"), std::string::npos);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadAssetBundle: " + address + " failed"));
}

// A second SetDepends or SetError for a name changes nothing, and an unknown name reads as an
// empty list or an empty string.
TEST_F(AssetBundleManagerTest, DependsAndErrorsKeepTheFirstValue) {
  manager->SetDepends("a", {"b"});
  manager->SetDepends("a", {"c"});
  EXPECT_EQ(manager->GetDepends("a"), std::vector<std::string>{"b"});
  EXPECT_TRUE(manager->GetDepends("z").empty());
  manager->SetError("a", "first");
  manager->SetError("a", "second");
  EXPECT_EQ(manager->GetError("a"), "first");
  EXPECT_EQ(manager->GetError("z"), "");
}

TEST_F(AssetBundleManagerTest, LoadAssetOpensTheManifestsDependenciesFirst) {
  engine::BundleManifestData manifest;
  manifest.Set("ui/view.data", {"ui/atlas.data"});
  manifest.Set("ui/atlas.data", {});
  engine::BundleWriter writer;
  writer.Add("AssetBundleManifest", engine::AssetKind::Manifest, manifest.Serialize());
  // The manifest travels in a bundle of its own, named after its folder and without ".data".
  writer.Write(folders.packaged.Path() / "AssetBundle/AssetBundle");
  Write(folders.packaged, "ui/view.data", "view");
  Write(folders.packaged, "ui/atlas.data", "atlas");

  std::vector<AssetBundleManager::Record> answers;
  // The name is given as "ui/view.prefab", yet the cache and the dependency list know the bundle
  // as "ui/view.data".
  manager->StartCoroutine(LoadAssetBundle::Instance().LoadAsset(
      ResourcePathManager::Instance().GetLoadPath("ui/view"),
      [&](const std::shared_ptr<AssetBundleData>& record, const std::string&) { answers.push_back(record); },
      "ui/view.prefab"));
  StepUntil([&] { return !answers.empty(); });
  // Two bundles were opened but only the requested one is answered; the atlas is found through the
  // cache.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(TextOf(answers[0]), "view");
  EXPECT_TRUE(manager->InCache("ui/atlas.data"));
  EXPECT_EQ(manager->GetDepends("ui/view.data"), std::vector<std::string>{"ui/atlas.data"});
  // The release passes on to the recorded dependencies. Only the view held the atlas, so both
  // close.
  manager->UnloadAssetBundle("ui/view.data");
  EXPECT_FALSE(manager->InCache("ui/view.data"));
  EXPECT_FALSE(manager->InCache("ui/atlas.data"));
}

// A missing manifest is logged as an error but does not keep the requested bundle from opening.
TEST_F(AssetBundleManagerTest, WithoutManifestTheBundleStillLoads) {
  Write(folders.packaged, "ui/view.data", "view");
  engine::LogCapture log;
  AssetBundleManager::Record answer;
  manager->StartCoroutine(LoadAssetBundle::Instance().LoadAsset(
      ResourcePathManager::Instance().GetLoadPath("ui/view"),
      [&](const std::shared_ptr<AssetBundleData>& record, const std::string&) { answer = record; },
      "ui/view.data"));
  StepUntil([&] { return answer != nullptr; });
  EXPECT_EQ(TextOf(answer), "view");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the bundle manifest is missing"));
}

TEST_F(AssetBundleManagerTest, PoolSceneLoadHandsTheOpenedRecordToItsCallback) {
  Write(folders.packaged, "Scenes/Main.data", "scene bundle");
  std::shared_ptr<HandlerParam> seen;
  // The scene pool's folder turns "Main" into the bundle "Scenes/Main.data"; the opened record
  // arrives in m_assetBundleData, not in assetObj.
  AssetPool::Instance().Scene.LoadScene("Main", [&](const std::shared_ptr<HandlerParam>& p) { seen = p; });
  StepUntil([&] { return seen != nullptr; });
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->assetName, "Main");
  EXPECT_EQ(TextOf(seen->m_assetBundleData), "scene bundle");
}

TEST_F(AssetBundleManagerTest, DelayedReleaseClosesUnusedRecordsOnceTheirTimeIsUp) {
  Write(folders.packaged, "ui/a.data", "packaged");
  AssetBundleManager::Record record;
  manager->StartCoroutine(LoadAssetBundle::Instance().LoadAB(
      ResourcePathManager::Instance().GetLoadPath("ui/a"),
      [&](const std::shared_ptr<AssetBundleData>& r, const std::string&) { record = r; }, "ui/a.data"));
  StepUntil([&] { return record != nullptr; });
  // The flag is static and outlives the test, so the last line resets it. Left on, it would break
  // tests that expect a bundle to close with its last release.
  AssetBundleData::delayMode() = true;
  manager->UnloadAssetBundle("ui/a.data");
  EXPECT_TRUE(manager->InCache("ui/a.data"));      // delayed: still open
  for (int i = 0; i < 40; ++i) eng.Advance(0.25);  // 10 s of frames
  EXPECT_TRUE(manager->InCache("ui/a.data"));
  // These frames add 15 s to the first 10 s, so the close falls between 10 s and 25 s after the
  // release.
  for (int i = 0; i < 60; ++i) eng.Advance(0.25);
  EXPECT_FALSE(manager->InCache("ui/a.data"));
  AssetBundleData::delayMode() = false;
}

}  // namespace
