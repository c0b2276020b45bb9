#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BundleFixture.h"
#include "assets/BundleConfig.h"
#include "assets/BundleManager.h"
#include "platform/engine/Debug.h"

namespace {

using assetstest::BundleFolders;
using assetstest::CountOf;
using assetstest::StartBundleManager;
using engine::Ref;

engine::BundleManifestData DiamondManifest() {
  engine::BundleManifestData manifest;
  manifest.Set("t/a.xml.data", {"t/b.xml.data", "t/c.xml.data"});
  manifest.Set("t/b.xml.data", {"t/c.xml.data"});
  manifest.Set("t/c.xml.data", {});
  manifest.Set("t/x.xml.data", {});
  manifest.Set("t/y.xml.data", {});
  manifest.Set("t/z.xml.data", {});
  return manifest;
}

class BundleManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    folders.PackagedTexts(DiamondManifest());
    manager = StartBundleManager();
  }
  std::string Text(const Ref<engine::Object>& object) {
    auto text = object.As<engine::TextAsset>();
    return text ? text->text() : "<none>";
  }
  void Frame() { eng.Advance(0.02); }

  engine::Engine eng;
  BundleFolders folders;
  Ref<BundleManager> manager;
};

TEST_F(BundleManagerTest, LoadCountsEachDependencyOnceAndReleaseGivesThemBack) {
  EXPECT_EQ(BundleManager::Instance().Get(), manager.Get());
  auto a = manager->LoadObject("T/A.xml");
  EXPECT_EQ(Text(a), "text of t/a.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/b.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 1);  // reached by two paths, counted once
  // Either spelling names the same bundle; the second load returns the same asset.
  EXPECT_EQ(manager->LoadObject("t/a.xml.data").Get(), a.Get());
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 2);
  EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 2);

  for (int i = 0; i < 2; ++i) manager->UnloadObject("t/a.xml.data", true);
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 2);  // queued, not done yet
  Frame();
  for (const char* bundle : {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"})
    EXPECT_EQ(CountOf(*manager, bundle), -1) << bundle;
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_FALSE(a);  // released with its loaded objects
}

TEST_F(BundleManagerTest, AManifestReadAgainDecidesTheDependenciesOfNamesLoadedBefore) {
  for (int round = 0; round < 2; ++round) {  // the second round's names are known already
    manager->LoadObject("T/A.xml");
    manager->UnloadObject("T/A.xml.data", true);
    Frame();
  }
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), -1);
  auto manifest = DiamondManifest();
  manifest.Set("t/a.xml.data", {"t/x.xml.data"});
  folders.Manifest(manifest);
  manager->mAssetLoader->LoadManifest(BundleConfig::mainManifestFile);

  EXPECT_EQ(Text(manager->LoadObject("T/A.xml")), "text of t/a.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/b.xml.data"), -1);
  EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), -1);
  manager->UnloadObject("T/A.xml.data", true);
  Frame();
  for (const char* bundle : {"t/a.xml.data", "t/x.xml.data"})
    EXPECT_EQ(CountOf(*manager, bundle), -1) << bundle;
}

TEST_F(BundleManagerTest, AQueuedReleaseWithoutDataSuffixDestroysItsObjectAndKeepsTheBundle) {
  auto a = manager->LoadObject("T/A.xml");
  auto clone = engine::GameObject::Create("A(Clone)");
  manager->UnloadObject("T/A.xml", Ref<engine::Object>(clone), true);
  Frame();
  EXPECT_FALSE(clone);
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 1);
  EXPECT_TRUE(a);
}

TEST_F(BundleManagerTest, ReleaseStepStopsForTheFrameAfterAnEntryOverItsBudget) {
  for (const char* name : {"t/x.xml", "t/y.xml", "t/z.xml"}) manager->LoadObject(name);
  // Readings before and after each release: the first takes 20 ms, the others none.
  std::vector<double> readings{0.0, 0.020, 1.0, 1.0, 1.0, 1.0};
  std::size_t next = 0;
  manager->SetRealtimeSource([&] { return readings.at(std::min(next++, readings.size() - 1)); });
  for (const char* name : {"t/x.xml.data", "t/y.xml.data", "t/z.xml.data"}) manager->UnloadObject(name, true);
  Frame();
  EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), -1);
  EXPECT_EQ(CountOf(*manager, "t/y.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/z.xml.data"), 1);
  EXPECT_EQ(manager->mReleaseLinkedList.size(), 2u);
  Frame();
  EXPECT_EQ(CountOf(*manager, "t/y.xml.data"), -1);
  EXPECT_EQ(CountOf(*manager, "t/z.xml.data"), -1);
}

// Loads and releases find the table as it is after bundles closed, opened again, were all
// closed at once, or appeared on disk after a failed load: the same counts and assets as the
// first time, whatever entries the names found before.
TEST_F(BundleManagerTest, LoadsAndReleasesFindTheTableAsItIsAfterBundlesCloseAndOpenAgain) {
  for (int round = 0; round < 3; ++round) {
    auto a = manager->LoadObject("T/A.xml");
    manager->LoadObject("T/A.xml");
    EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 2) << round;
    manager->UnloadObject("t/a.xml.data", true);
    Frame();
    EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 1) << round;
    manager->UnloadObject("t/a.xml.data", true);
    Frame();
    for (const char* bundle : {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"})
      EXPECT_EQ(CountOf(*manager, bundle), -1) << round << bundle;
    EXPECT_FALSE(a) << round;
    // b (with c) opened on its own, then a again: a's new entry beside b's and c's kept ones.
    EXPECT_EQ(Text(manager->LoadObject("t/b.xml")), "text of t/b.xml.data") << round;
    EXPECT_EQ(Text(manager->LoadObject("T/A.xml")), "text of t/a.xml.data") << round;
    EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 1) << round;
    EXPECT_EQ(CountOf(*manager, "t/b.xml.data"), 2) << round;
    EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 2) << round;
    manager->UnloadAllBundle();
    for (const char* bundle : {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"})
      EXPECT_EQ(CountOf(*manager, bundle), -1) << round << bundle;
  }
  EXPECT_EQ(Text(manager->LoadObject("T/A.xml")), "text of t/a.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/b.xml.data"), 1);

  EXPECT_FALSE(manager->LoadObject("t/late.xml"));
  EXPECT_EQ(CountOf(*manager, "t/late.xml.data"), -1);
  folders.Packaged("t/late.xml.data", BundleFolders::Text("late.xml", "written later"));
  EXPECT_EQ(Text(manager->LoadObject("t/late.xml")), "written later");
  EXPECT_EQ(CountOf(*manager, "t/late.xml.data"), 1);
}

// Queued releases keep their names, objects and flags in order whatever entries the queue
// worked off before (rounds longer than the entries it keeps for reuse), and the release step
// gives every reference back.
TEST_F(BundleManagerTest, QueuedReleasesKeepTheirNamesObjectsAndOrderAcrossRoundsOfAnyLength) {
  manager->SetRealtimeSource([] { return 0.0; });  // every release fits the frame's budget
  for (const int length : {1, 3, 300, 2, 300}) {
    std::vector<Ref<engine::GameObject>> objects;
    for (int i = 0; i < length; ++i) {
      manager->LoadObject(i % 2 == 0 ? "T/X.xml" : "t/x.xml.data");
      auto object = engine::GameObject::Create(fmt::format("copy {}", i));
      switch (i % 3) {
        case 0: manager->UnloadObject("t/x.xml.data", true); break;
        case 1: {
          std::string name = "T/X.xml.data";
          manager->UnloadObject(std::move(name), true);
          EXPECT_TRUE(name.empty()) << length << " " << i;
          break;
        }
        default: manager->UnloadObject("t/X.xml.data", Ref<engine::Object>(object), i % 2 == 0); break;
      }
      objects.push_back(object);
    }
    ASSERT_EQ(manager->mReleaseLinkedList.size(), static_cast<std::size_t>(length));
    int i = 0;
    for (const ObjectPair& entry : manager->mReleaseLinkedList) {
      const char* name = i % 3 == 0 ? "t/x.xml.data" : i % 3 == 1 ? "T/X.xml.data" : "t/X.xml.data";
      EXPECT_EQ(entry.mResName, name) << length << " " << i;
      EXPECT_EQ(entry.mObject.Get(), i % 3 == 2 ? objects[i].Get() : nullptr) << length << " " << i;
      EXPECT_EQ(entry.mDelRes, i % 3 != 2 || i % 2 == 0) << length << " " << i;
      EXPECT_EQ(entry.mTime, 0.0f);
      ++i;
    }
    EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), length);
    Frame();
    EXPECT_TRUE(manager->mReleaseLinkedList.empty()) << length;
    EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), -1) << length;
    for (i = 0; i < length; ++i)  // destroyed with a release that deletes, else kept
      EXPECT_EQ(static_cast<bool>(objects[i]), i % 3 != 2 || i % 2 != 0) << length << " " << i;
  }
}

// Each load and release counts the bundles of its own spelling, whichever spellings (of the
// same bundle or of others, as many as fit the loader's recent ones or more) came just before
// it, and a manifest read again decides the bundles of a spelling asked for just before.
TEST_F(BundleManagerTest, EachSpellingCountsItsOwnBundlesWhicheverSpellingsCameJustBefore) {
  manager->SetRealtimeSource([] { return 0.0; });  // every release fits the frame's budget
  struct Spelling {
    const char* load;
    const char* release;
    std::vector<const char*> closure;  // the bundles one load counts
  };
  const std::vector<Spelling> spellings = {
      {"T/A.xml", "t/a.xml.data", {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"}},
      {"t/a.xml.data", "T/A.xml.data", {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"}},
      {"T/B.xml", "t/b.xml.data", {"t/b.xml.data", "t/c.xml.data"}},
      {"t/x.xml", "t/x.xml.data", {"t/x.xml.data"}},
      {"t/y.xml", "t/Y.xml.data", {"t/y.xml.data"}},
      {"t/z.xml", "t/z.xml.data", {"t/z.xml.data"}},
      {"T/X.xml", "T/X.xml.data", {"t/x.xml.data"}},
      {"t/c.xml", "t/c.xml.data", {"t/c.xml.data"}},
      {"T/Y.xml", "t/y.xml.data", {"t/y.xml.data"}},
      {"T/Z.xml", "T/Z.xml.data", {"t/z.xml.data"}},
      {"t/b.xml", "T/B.xml.data", {"t/b.xml.data", "t/c.xml.data"}},
      {"T/C.xml", "T/c.xml.data", {"t/c.xml.data"}},
  };
  // Orders of the spellings: each three times in a row, in turns of two, of four, of eight (as
  // many as the loader keeps), of nine and of all of them (more), and back and forth.
  const std::vector<std::vector<std::size_t>> orders = {
      {0, 0, 0, 3, 3, 3, 1, 1, 1},
      {0, 3, 0, 3, 6, 3, 6, 3},
      {0, 3, 4, 5, 0, 3, 4, 5, 1, 6},
      {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
      {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
  };
  const std::vector<const char*> bundles = {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data",
                                            "t/x.xml.data", "t/y.xml.data", "t/z.xml.data"};
  for (std::size_t round = 0; round < orders.size(); ++round) {
    std::map<std::string, int> counts;
    for (const std::size_t at : orders[round]) {
      const Spelling& spelling = spellings[at];
      const std::string main = spelling.closure.front();
      EXPECT_EQ(Text(manager->LoadObject(spelling.load)), "text of " + main) << round << spelling.load;
      for (const char* bundle : spelling.closure) ++counts[bundle];
      for (const char* bundle : bundles)
        EXPECT_EQ(CountOf(*manager, bundle), counts.count(bundle) ? counts[bundle] : -1)
            << round << " after " << spelling.load << ": " << bundle;
    }
    // Released in the same order, one a frame, each under its own release spelling.
    for (const std::size_t at : orders[round]) {
      const Spelling& spelling = spellings[at];
      manager->UnloadObject(spelling.release, true);
      Frame();
      for (const char* bundle : spelling.closure) --counts[bundle];
      for (const char* bundle : bundles)
        EXPECT_EQ(CountOf(*manager, bundle), counts[bundle] > 0 ? counts[bundle] : -1)
            << round << " after " << spelling.release << ": " << bundle;
    }
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << round;
  }
  // Asked for just before the manifest is read again, then after it: the new dependencies.
  EXPECT_TRUE(manager->LoadObject("T/A.xml"));
  manager->UnloadObject("t/a.xml.data", true);
  Frame();
  auto manifest = DiamondManifest();
  manifest.Set("t/a.xml.data", {"t/y.xml.data"});
  folders.Manifest(manifest);
  manager->mAssetLoader->LoadManifest(BundleConfig::mainManifestFile);
  EXPECT_TRUE(manager->LoadObject("T/A.xml"));
  EXPECT_EQ(CountOf(*manager, "t/y.xml.data"), 1);
  EXPECT_EQ(CountOf(*manager, "t/b.xml.data"), -1);
  manager->UnloadObject("t/a.xml.data", true);
  Frame();
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), -1);
  EXPECT_EQ(CountOf(*manager, "t/y.xml.data"), -1);
}

TEST_F(BundleManagerTest, LoadWithoutMainAssetOpensAndCountsTheBundle) {
  EXPECT_FALSE(manager->LoadObject("t/x.xml", false));
  EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), 1);
  EXPECT_EQ(Text(manager->LoadObject("t/x.xml", true)), "text of t/x.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/x.xml.data"), 2);
}

TEST_F(BundleManagerTest, WritableFolderComesFirstAndADamagedCopyThereDoesNotHideThePackagedOne) {
  folders.Local("t/x.xml.data", BundleFolders::Text("x.xml", "downloaded"));
  EXPECT_EQ(Text(manager->LoadObject("t/x.xml")), "downloaded");

  std::string damaged = BundleFolders::Text("y.xml", "downloaded").Bytes();
  damaged[damaged.size() - 1] ^= 1;
  testsupport::TempFolder scratch;
  scratch.Write("y", damaged);
  std::filesystem::copy_file(scratch.Path() / "y", folders.writable.Path() / "BundleAssets/t/y.xml.data");
  EXPECT_EQ(Text(manager->LoadObject("t/y.xml")), "text of t/y.xml.data");

  EXPECT_FALSE(manager->LoadObject("t/missing.xml"));
  EXPECT_EQ(CountOf(*manager, "t/missing.xml.data"), -1);
}

// Loads made from inside a load (here by a log listener hearing that a damaged copy of a
// dependency does not open) that start the lists of resolved names again leave the outer load
// counting its own bundles as it resolved them; loads and releases after it find the new lists.
TEST_F(BundleManagerTest, LoadsFromInsideALoadThatStartTheNamesAgainLeaveTheOuterLoadWhole) {
  std::string damaged = BundleFolders::Text("b.xml", "downloaded").Bytes();
  damaged[damaged.size() - 1] ^= 1;
  testsupport::TempFolder scratch;
  scratch.Write("b", damaged);
  std::filesystem::create_directories(folders.writable.Path() / "BundleAssets/t");
  std::filesystem::copy_file(scratch.Path() / "b", folders.writable.Path() / "BundleAssets/t/b.xml.data");
  int heard = 0;
  const int listener = engine::Debug::AddListener([&](const engine::LogEntry& entry) {
    if (entry.message.find("cannot open") == std::string::npos || heard++ > 0) return;
    // More spellings than the lists keep, each a bundle no folder has.
    for (int i = 0; i < 4200; ++i) EXPECT_FALSE(manager->LoadObject(fmt::format("t/none{}.xml", i))) << i;
  });
  engine::LogCapture log;
  EXPECT_EQ(Text(manager->LoadObject("T/A.xml")), "text of t/a.xml.data");
  engine::Debug::RemoveListener(listener);
  EXPECT_EQ(heard, 1);
  for (const char* bundle : {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"})
    EXPECT_EQ(CountOf(*manager, bundle), 1) << bundle;
  EXPECT_EQ(Text(manager->LoadObject("T/A.xml")), "text of t/a.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/c.xml.data"), 2);
  for (int i = 0; i < 2; ++i) manager->UnloadObject("t/a.xml.data", true);
  Frame();
  for (const char* bundle : {"t/a.xml.data", "t/b.xml.data", "t/c.xml.data"})
    EXPECT_EQ(CountOf(*manager, bundle), -1) << bundle;
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(BundleManagerTest, UnsafeBundleNamesAreRefusedAndNeverOpened) {
  // Real bundles outside the bundle folders, where the unsafe names would lead.
  folders.packaged.Write("escape.xml.data", BundleFolders::Text("escape.xml", "outside").Bytes());
  testsupport::TempFolder outside;
  BundleFolders::Text("x.xml", "linked").Write(outside.Path() / "x.xml.data");
  std::filesystem::create_directory_symlink(outside.Path(), folders.packaged.Path() / "BundleAssets/link");

  const std::vector<std::string> names{"../escape.xml", "t/../../escape.xml",
                                       (outside.Path() / "x.xml").string(), "..\\escape.xml", "link/x.xml"};
  for (const auto& name : names) {
    engine::LogCapture log;
    EXPECT_FALSE(manager->LoadObject(name)) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bundle name refused")) << name;
  }
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

// A bundle opens only from a regular file inside the folder: links inside it may lead to one,
// links leading outside are refused, and a folder or a FIFO at the name opens nothing (without
// waiting for a writer).
TEST(BundleConfig, OpenBundleOpensOnlyARegularFileInsideTheFolder) {
  engine::Engine eng;
  testsupport::TempFolder root, outside;
  BundleFolders::Text("a.xml", "a").Write(root.Path() / "t/a.data");
  BundleFolders::Text("x.xml", "x").Write(outside.Path() / "x.data");
  std::filesystem::create_directory_symlink(root.Path() / "t", root.Path() / "in");
  std::filesystem::create_directory_symlink(outside.Path(), root.Path() / "out");
  std::filesystem::create_symlink(root.Path() / "t/a.data", root.Path() / "t/in.data");
  std::filesystem::create_symlink(outside.Path() / "x.data", root.Path() / "t/out.data");
  ASSERT_EQ(::mkfifo((root.Path() / "t/fifo.data").c_str(), 0600), 0);
  enum Outcome { Opens, Missing, Refused };
  struct Case {
    const char* name;
    Outcome outcome;
  } const cases[] = {
      {"t/a.data", Opens},     {"t/missing.data", Missing}, {"missing/a.data", Missing}, {"t", Missing},
      {"t/", Missing},         {"t//a.data", Opens},        {"in/a.data", Opens},        {"t/in.data", Opens},
      {"out/x.data", Refused}, {"t/out.data", Refused},     {"t/fifo.data", Missing}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto opened = BundleConfig::OpenBundle(root.Path().string(), c.name);
    ASSERT_EQ(opened.has_value(), c.outcome != Refused) << c.name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Bundle name refused"), c.outcome == Refused) << c.name;
    if (!opened) continue;
    EXPECT_EQ(opened->path, (root.Path() / c.name).string()) << c.name;
    auto bundle = opened->present ? engine::AssetBundle::LoadFromFile(std::move(opened->file), opened->path)
                                  : engine::Ref<engine::AssetBundle>();
    EXPECT_EQ(static_cast<bool>(bundle), c.outcome == Opens) << c.name;
    if (bundle) bundle->Unload(true);
  }
}

TEST_F(BundleManagerTest, ACycleInADamagedManifestEndsInsteadOfRecursing) {
  engine::BundleManifestData manifest;
  manifest.Set("t/p.xml.data", {"t/q.xml.data"});
  manifest.Set("t/q.xml.data", {"t/p.xml.data"});
  folders.PackagedTexts(manifest);
  auto other = StartBundleManager();
  engine::LogCapture log;
  EXPECT_EQ(Text(other->LoadObject("t/p.xml")), "text of t/p.xml.data");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Bundle dependency cycle: t/p.xml.data -> t/q.xml.data -> t/p.xml.data"));
  other->UnloadObject("t/p.xml.data", true);
  other->_UnloadUpdate();
  EXPECT_EQ(CountOf(*other, "t/p.xml.data"), -1);
}

// Every bundle of a long dependency chain (each depends on the next) or a ring (the last
// depends on the first again) is opened and counted once per load of every bundle, and a ring
// is reported in one line however many loads reach it.
TEST_F(BundleManagerTest, LongChainsAndRingsOpenEachBundleOnceAndReportARingOnce) {
  struct Case {
    int length;
    bool ring;
  };
  for (const Case c : {Case{28, false}, Case{11, true}}) {
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::BundleManifestData manifest;
    auto name = [](int i) { return fmt::format("t/n{:02}.xml.data", i); };
    for (int i = 0; i < c.length; ++i) {
      const bool last = i + 1 == c.length;
      manifest.Set(name(i), last && !c.ring ? std::vector<std::string>{}
                                            : std::vector<std::string>{name(last ? 0 : i + 1)});
    }
    folders.PackagedTexts(manifest);
    engine::LogCapture log;
    auto other = StartBundleManager();
    for (int i = 0; i < c.length; ++i) EXPECT_TRUE(other->LoadObject(name(i))) << i;
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), static_cast<std::size_t>(c.length));
    // Bundle i is reached by the loads of 0..i in a chain, by every load in a ring.
    for (int i = 0; i < c.length; ++i) EXPECT_EQ(CountOf(*other, name(i)), c.ring ? c.length : i + 1) << i;
    std::size_t cycleLines = 0;
    for (const auto& entry : log.Entries())
      cycleLines += entry.message.find("dependency cycle") != std::string::npos;
    EXPECT_EQ(cycleLines, c.ring ? 1u : 0u) << c.length;
    other->SetRealtimeSource([] { return 0.0; });  // every release fits the frame's budget
    for (int i = 0; i < c.length; ++i) other->UnloadObject(name(i), true);
    other->_UnloadUpdate();
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << c.length;
    engine::Object::Destroy(Ref<engine::Object>(&other->gameObject()));
  }
}

// A bundle with many dependencies, some of them opened on their own before it and others not:
// each load of it counts every dependency once more, opening those not open, whatever the order
// of the open and closed ones; its release gives them back, closing those only it held; and the
// next load finds the table as those releases left it.
TEST_F(BundleManagerTest, AWideBundleCountsEachDependencyOnceWhicheverOfThemAreOpenAlready) {
  constexpr int kDependencies = 12;
  engine::AssetBundle::UnloadAllAssetBundles(true);
  engine::BundleManifestData manifest;
  auto name = [](int i) { return fmt::format("t/d{:02}.xml.data", i); };
  std::vector<std::string> dependencies;
  for (int i = 0; i < kDependencies; ++i) {
    manifest.Set(name(i), {});
    dependencies.push_back(name(i));
  }
  manifest.Set("t/wide.xml.data", dependencies);
  folders.PackagedTexts(manifest);
  auto other = StartBundleManager();
  other->SetRealtimeSource([] { return 0.0; });  // every release fits the frame's budget
  // Which dependencies are opened on their own first: none, all, every other one (from the
  // first or the second), the first half, the last one alone.
  const std::vector<std::vector<int>> opened = {{},
                                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                {0, 2, 4, 6, 8, 10},
                                                {1, 3, 5, 7, 9, 11},
                                                {0, 1, 2, 3, 4, 5},
                                                {11}};
  for (std::size_t round = 0; round < opened.size(); ++round) {
    std::vector<int> own(kDependencies, 0);
    for (const int i : opened[round]) {
      EXPECT_TRUE(other->LoadObject(name(i))) << round << " " << i;
      own[i] = 1;
    }
    for (int load = 1; load <= 2; ++load) {
      EXPECT_EQ(Text(other->LoadObject("t/wide.xml")), "text of t/wide.xml.data") << round;
      EXPECT_EQ(CountOf(*other, "t/wide.xml.data"), load) << round;
      for (int i = 0; i < kDependencies; ++i)
        EXPECT_EQ(CountOf(*other, name(i)), own[i] + load) << round << " " << i;
    }
    for (int load = 1; load >= 0; --load) {
      other->UnloadObject("t/wide.xml.data", true);
      other->_UnloadUpdate();
      EXPECT_EQ(CountOf(*other, "t/wide.xml.data"), load == 0 ? -1 : load) << round;
      for (int i = 0; i < kDependencies; ++i) {
        const int count = own[i] + load;
        EXPECT_EQ(CountOf(*other, name(i)), count == 0 ? -1 : count) << round << " " << i;
      }
    }
    for (const int i : opened[round]) other->UnloadObject(name(i), true);
    other->_UnloadUpdate();
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << round;
  }
  engine::Object::Destroy(Ref<engine::Object>(&other->gameObject()));
}

TEST_F(BundleManagerTest, WithoutManifestEveryLoadFails) {
  std::filesystem::remove(folders.packaged.Path() / "BundleAssets/BundleAssets");
  engine::LogCapture log;
  auto bare = StartBundleManager();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bundle manifest \"BundleAssets\" cannot be opened"));
  EXPECT_FALSE(bare->LoadObject("t/x.xml"));
  auto param = std::make_shared<HandlerParam>();
  param->fullAssetName = "t/x.xml";
  param->isSucess = true;
  int answers = 0;
  bare->LoadObjectAsync(
      "t/x.xml", [&](const std::shared_ptr<HandlerParam>&) { ++answers; }, param, true, false);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(param->isSucess);
}

TEST_F(BundleManagerTest, AsynchronousLoadAnswersOnceOpenAndNotForASecondRequestMeanwhile) {
  auto first = std::make_shared<HandlerParam>();
  first->fullAssetName = "T/A.xml";
  auto second = std::make_shared<HandlerParam>(*first);
  std::vector<std::shared_ptr<HandlerParam>> answers;
  auto record = [&](const std::shared_ptr<HandlerParam>& p) { answers.push_back(p); };
  manager->LoadObjectAsync("", record, first, true, false);
  manager->LoadObjectAsync("", record, second, true, false);
  EXPECT_TRUE(answers.empty());
  for (int i = 0; i < 2000 && answers.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], first);
  EXPECT_TRUE(first->isSucess);
  EXPECT_EQ(Text(first->assetObj), "text of t/a.xml.data");
  EXPECT_EQ(CountOf(*manager, "t/a.xml.data"), 1);
  // Once open, a request is answered at once.
  auto third = std::make_shared<HandlerParam>();
  third->fullAssetName = "t/a.xml";
  manager->LoadObjectAsync("", record, third, true, false);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1]->assetObj.Get(), first->assetObj.Get());
}

TEST_F(BundleManagerTest, InstanceIsClearedWhenTheFirstManagerIsDestroyed) {
  auto second = StartBundleManager();
  EXPECT_EQ(BundleManager::Instance().Get(), manager.Get());
  engine::Object::Destroy(Ref<engine::Object>(&manager->gameObject()));
  Frame();
  EXPECT_FALSE(BundleManager::Instance());
}

TEST(BundleConfig, FoldersFollowTheClientFolders) {
  engine::Paths::SetPackagedFolder("/opt/app");
  engine::Paths::SetWritableFolder("/data/user");
  EXPECT_EQ(BundleConfig::localPathRoot(), "/data/user/BundleAssets/");
  EXPECT_EQ(BundleConfig::localDownloadPathRoot(), "/data/user/temp/");
  EXPECT_EQ(BundleConfig::appOutputPath(), "/opt/app/BundleAssets/");
}

TEST(BundleLoaderNames, NormalisedAndMainAssetNames) {
  struct Case {
    const char* name;
    const char* normalised;
    const char* mainAsset;
  };
  const Case cases[] = {
      {"Table/Hero.xml", "table/hero.xml.data", "hero.xml"},
      {"table/hero.xml.data", "table/hero.xml.data", "hero.xml"},
      {"Config/AssetsBigMap.bytes", "config/assetsbigmap.bytes.data", "assetsbigmap.bytes"},
      {"BundleAssets", "bundleassets.data", "bundleassets"},
      {"Prefabs/UI.DATA", "prefabs/ui.data", "ui"},
  };
  for (const auto& c : cases) {
    const auto normalised = BundleLoader::NormaliseName(c.name);
    EXPECT_EQ(normalised, c.normalised);
    EXPECT_EQ(BundleLoader::MainAssetName(normalised), c.mainAsset);
  }
}

}  // namespace
