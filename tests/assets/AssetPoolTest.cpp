/*
 * Checks how the pools of AssetPool turn a short asset name into a path, load the asset through
 * BundleManager and hand it to a callback in a HandlerParam record. The fixture packages a few
 * text bundles with a manifest and starts a manager, so a loaded asset can be recognised by the
 * bundle name in its text. Further tests cover the fallback to default assets, the queueing of
 * releases and the pools' behaviour without a manager. The last two follow table loading through
 * BundleTableAssetSource, first directly and then after a boot of the first scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BundleFixture.h"
#include "HotUpdateFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetPool.h"
#include "assets/BundleTableAssetSource.h"
#include "assets/VersionCheckManage.h"
#include "core/FirstScene.h"
#include "data/LoadTableData.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TestPaths.h"

namespace {

using assetstest::BundleFolders;
using assetstest::StartBundleManager;
using engine::Ref;

std::string TextOf(const Ref<engine::Object>& object) {
  auto text = object.As<engine::TextAsset>();
  return text ? text->text() : "<none>";
}

class AssetPoolTest : public testing::Test {
 protected:
  // The manifest and its bundles have to be on disk before StartBundleManager, because the
  // manager's Awake reads the manifest.
  void SetUp() override {
    engine::BundleManifestData manifest;
    // These are normalised bundle names, in lower case and with ".data". A test asking for
    // "Table/Hero.xml" reaches "table/hero.xml.data", whose text is "text of table/hero.xml.data".
    for (const char* bundle : {"image/flag_1.png.data", "image/image_default.png.data", "table/hero.xml.data",
                               "prefabs/ui/ui_default.prefab.data", "config/assetsbigmap.bytes.data"})
      manifest.Set(bundle, {});
    folders.PackagedTexts(manifest);
    manager = StartBundleManager();
  }
  // Queued releases are worked off by the manager's update, so a test has to step a frame to see
  // their effect.
  void Frame() { eng.Advance(0.02); }

  // Destroyed last of the three members, as the destructor of folders still unloads bundles
  // through the engine.
  engine::Engine eng;
  BundleFolders folders;
  Ref<BundleManager> manager;
};

TEST_F(AssetPoolTest, LoadCallsBackBeforeItReturnsWithTheRecordFilledIn) {
  auto& pool = AssetPool::Instance().TableData;
  std::shared_ptr<HandlerParam> seen;
  pool.LoadAsset<engine::TextAsset>(
      "Hero", [&](const std::shared_ptr<HandlerParam>& p) { seen = p; }, std::string("mine"), false, true,
      true);
  // No frame is stepped before this check, so it passes only if the callback ran inside LoadAsset.
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->assetName, "Hero");
  EXPECT_EQ(seen->fullAssetName, "Table/Hero.xml");
  // The parameter comes back as std::any; any_cast throws unless the type matches exactly, which
  // is why the call passes a std::string and not a literal.
  EXPECT_EQ(std::any_cast<std::string>(seen->paramObj), "mine");
  EXPECT_EQ(TextOf(seen->assetObj), "text of table/hero.xml.data");
  EXPECT_FALSE(seen->isSucess);  // only the asynchronous paths set it
}

TEST_F(AssetPoolTest, AMissingAssetFallsBackToTheKindsDefault) {
  struct Case {
    AssetSpawnPool* pool;
    const char* name;
    const char* expected;
  };
  auto& pools = AssetPool::Instance();
  // For "flag_99" the pool first tries "Image/flag_99.png", which has no bundle, then
  // "Image/Image_Default.png", which is packaged as "image/image_default.png.data". The hero pool
  // finds neither, and its callback still runs, with an empty asset.
  const Case cases[] = {
      {&pools.Image, "flag_1", "text of image/flag_1.png.data"},
      {&pools.Image, "flag_99", "text of image/image_default.png.data"},
      {&pools.UI, "ViewNotThere", "text of prefabs/ui/ui_default.prefab.data"},
      {&pools.Hero, "NoHero", "<none>"},  // no default for the kind
  };
  for (const auto& c : cases) {
    std::shared_ptr<HandlerParam> seen;
    // The asynchronous call is also answered without a frame here, for found, replaced and missing
    // assets alike.
    c.pool->LoadAssetAsync<engine::Object>(c.name, [&](const std::shared_ptr<HandlerParam>& p) { seen = p; });
    ASSERT_TRUE(seen) << c.name;
    EXPECT_EQ(TextOf(seen->assetObj), c.expected) << c.name;
    EXPECT_EQ(seen->fullAssetName, c.pool->FullPath(c.name));  // the path asked for, not the default
  }
}

// Each load hands its callback a record of its own, filled in for that load alone: nothing of an
// earlier load's record (kept by its callback or not, changed by it or not) shows in a later one,
// also for loads made inside a load's callback, and a kept record stays as its load left it.
TEST_F(AssetPoolTest, EveryLoadsRecordIsItsOwnWhatEverEarlierCallbacksDidWithTheirs) {
  auto& pools = AssetPool::Instance();
  // Holds the first record through all the later loads, so that a pool handing out the same record
  // again would be noticed.
  std::shared_ptr<HandlerParam> kept;
  pools.TableData.LoadAsset<engine::TextAsset>(
      "Hero",
      [&](const std::shared_ptr<HandlerParam>& p) {
        kept = p;
        p->count = 7;
      },
      std::string("mine"));
  ASSERT_TRUE(kept);
  struct Case {
    AssetSpawnPool* pool;
    const char* name;
    const char* path;
    const char* text;
    bool nested;  // the callback loads "flag_1" of the images before it looks at its record
  };
  // The order matters: each case runs after a callback that left foreign values in its record, and
  // the closing "flag_1" repeats the first load after nested ones.
  const Case cases[] = {
      {&pools.Image, "flag_1", "Image/flag_1.png", "text of image/flag_1.png.data", false},
      {&pools.Image, "flag_99", "Image/flag_99.png", "text of image/image_default.png.data", false},
      {&pools.TableData, "Hero", "Table/Hero.xml", "text of table/hero.xml.data", true},
      {&pools.UI, "ViewNotThere", "Prefabs/UI/ViewNotThere.prefab",
       "text of prefabs/ui/ui_default.prefab.data", true},
      {&pools.Image, "flag_1", "Image/flag_1.png", "text of image/flag_1.png.data", false},
  };
  for (const auto& c : cases) {
    // Also proves that the checks inside the callback ran at all; without a call they would pass
    // unnoticed.
    int calls = 0;
    c.pool->LoadAsset<engine::Object>(c.name, [&](const std::shared_ptr<HandlerParam>& p) {
      ++calls;
      // The inner load finishes before the outer record is looked at. If both shared one record,
      // the outer "Table/Hero.xml" would now read "Image/flag_1.png" and its count would be 3.
      if (c.nested) {
        std::string nestedPath;
        pools.Image.LoadAsset<engine::Object>("flag_1", [&](const std::shared_ptr<HandlerParam>& inner) {
          EXPECT_NE(inner.get(), p.get());
          nestedPath = inner->fullAssetName;
          inner->count = 3;
          inner->paramObj = 5;
        });
        EXPECT_EQ(nestedPath, "Image/flag_1.png");
      }
      // kept still owns its record, so that address cannot have been given to a new one, and
      // different pointers do mean different records.
      EXPECT_NE(p.get(), kept.get()) << c.name;
      EXPECT_EQ(p->assetName, c.name);
      EXPECT_EQ(p->fullAssetName, c.path);
      EXPECT_EQ(TextOf(p->assetObj), c.text) << c.name;
      EXPECT_FALSE(p->paramObj.has_value()) << c.name;
      EXPECT_EQ(p->count, 0) << c.name;
      EXPECT_FALSE(p->isSucess) << c.name;
      EXPECT_FALSE(p->m_assetBundleData) << c.name;
      // What this callback leaves in its record must not reach the next load's.
      p->count = 9;
      p->isSucess = true;
      p->paramObj = std::string("left over");
      // An empty record is enough here: the next load's check only asks whether the pointer is
      // set.
      p->m_assetBundleData = std::make_shared<AssetBundleData>();
      p->assetName = "left over";
    });
    EXPECT_EQ(calls, 1) << c.name;
  }
  // The count of 7 comes from the first callback itself; the later loads and their "left over"
  // values must not show here.
  EXPECT_EQ(kept->assetName, "Hero");
  EXPECT_EQ(kept->fullAssetName, "Table/Hero.xml");
  EXPECT_EQ(std::any_cast<std::string>(kept->paramObj), "mine");
  EXPECT_EQ(kept->count, 7);
  EXPECT_EQ(TextOf(kept->assetObj), "text of table/hero.xml.data");
}

// The file name without its extension is replaced by the spawn name plus "_Default" wherever it
// occurs. In "Prefabs/Hero/Hero.prefab" the name "Hero" is also a folder, so both change. An empty
// spawn name leaves "_Default", and a path without an extension gets none. This is pure string
// work and needs neither engine nor manager.
TEST(DefaultAssetPath, ReplacesTheFileNameEverywhereInThePath) {
  struct Case {
    const char* path;
    const char* spawnName;
    const char* expected;
  };
  const Case cases[] = {
      {"Image/flag_99.png", "Image", "Image/Image_Default.png"},
      {"Prefabs/UI/ViewLogin.prefab", "UI", "Prefabs/UI/UI_Default.prefab"},
      {"Config/X.bytes", "", "Config/_Default.bytes"},
      {"Prefabs/Hero/Hero.prefab", "Hero", "Prefabs/Hero_Default/Hero_Default.prefab"},
      {"Config/Plain", "Config", "Config/Config_Default"},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultAssetPath(c.path, c.spawnName), c.expected) << c.path;
}

// With an empty name neither load makes a callback, unlike a missing asset, which is answered with
// an empty or default one. Callers must not wait for an answer in this case.
TEST_F(AssetPoolTest, AnEmptyNameLogsAndCallsNothing) {
  engine::LogCapture log;
  int calls = 0;
  AssetPool::Instance().UI.LoadAsset<engine::GameObject>(
      "", [&](const std::shared_ptr<HandlerParam>&) { ++calls; });
  AssetPool::Instance().UI.LoadAssetAsync<engine::GameObject>(
      "", [&](const std::shared_ptr<HandlerParam>&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Load AssetName is null "));
}

// The Bundle pool adds neither folder nor extension, so the caller spells out both. Asking for the
// wrong type gives an empty reference, just as a missing bundle does.
TEST_F(AssetPoolTest, LoadObjectTakesTheWholePathAndIsTyped) {
  auto& bundlePool = AssetPool::Instance().Bundle;
  auto map = bundlePool.LoadObject<engine::TextAsset>("Config/AssetsBigMap.bytes");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->text(), "text of config/assetsbigmap.bytes.data");
  EXPECT_FALSE(bundlePool.LoadObject<engine::GameObject>("Config/AssetsBigMap.bytes"));
  EXPECT_FALSE(bundlePool.LoadObject<engine::TextAsset>("Config/Missing.bytes"));
}

TEST_F(AssetPoolTest, UnloadQueuesTheAssetPathWhichLeavesTheBundleOpen) {
  auto& pool = AssetPool::Instance().Image;
  // A null callback is accepted, and the bundle is counted although it holds a text asset and a
  // texture is asked for.
  pool.LoadAsset<engine::Texture2D>("flag_1", nullptr);
  pool.UnLoadAssetBundle("flag_1");
  ASSERT_EQ(manager->mReleaseLinkedList.size(), 1u);
  // The queued name is the asset path and lacks the ".data" of a bundle name. The release step
  // therefore leaves the bundle's count at 1 after the frame below.
  EXPECT_EQ(manager->mReleaseLinkedList.front().mResName, "Image/flag_1.png");
  EXPECT_TRUE(manager->mReleaseLinkedList.front().mDelRes);
  Frame();
  EXPECT_EQ(assetstest::CountOf(*manager, "image/flag_1.png.data"), 1);
}

// Uses no fixture, so no BundleManager is started. A load still answers, with an empty asset,
// while a release has no callback to report through and logs an error.
TEST(AssetPoolWithoutManager, LoadsYieldNoneAndReleasesLog) {
  engine::Engine eng;
  engine::LogCapture log;
  std::shared_ptr<HandlerParam> seen;
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "flag_1", [&](const std::shared_ptr<HandlerParam>& p) { seen = p; });
  ASSERT_TRUE(seen);
  EXPECT_FALSE(seen->assetObj);
  AssetPool::Instance().Image.UnLoadAssetBundle("flag_1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BundleManager.Instance is null"));
}

TEST(AssetPoolKinds, FoldersExtensionsAndSpawnNames) {
  struct Case {
    // A reference and not a copy, because the IsUsePool check below compares addresses with the
    // pool inside AssetPool.
    const AssetSpawnPool& pool;
    const char* spawnName;
    const char* path;
  };
  const auto& p = AssetPool::Instance();
  // The spawn name need not match the folder: Npc loads from "AllPrefab/Model/" and Formation from
  // "Prefabs/Zhenxing/". Bundle and Config add no extension, so their callers include it in the
  // name.
  const Case cases[] = {
      {p.Npc, "Npc", "AllPrefab/Model/n.prefab"},
      {p.Scene, "Scenes", "Scenes/n.scene"},
      {p.Build, "Building", "Building/n.prefab"},
      {p.BuildSub, "BuildSub", "Prefabs/BuildingSubscript/n.prefab"},
      {p.TableData, "Table", "Table/n.xml"},
      {p.Image, "Image", "Image/n.png"},
      {p.UI, "UI", "Prefabs/UI/n.prefab"},
      {p.UICommon, "UICommon", "Prefabs/UI/Common/n.prefab"},
      {p.Hero, "Hero", "Prefabs/Hero/n.prefab"},
      {p.Effect, "Effect", "Prefabs/Effect/n.prefab"},
      {p.Formation, "Formation", "Prefabs/Zhenxing/n.prefab"},
      {p.Monster, "Monster", "Prefabs/Monster/n.prefab"},
      {p.Chapter, "Chapter", "Prefabs/Chapter/n.prefab"},
      {p.Bundle, "", "n"},
      {p.Config, "Config", "Config/n"},
      {p.UIAnim, "UIAnim", "Prefabs/UI/Anim/n.anim"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.pool.spawnName(), c.spawnName);
    EXPECT_EQ(c.pool.FullPath("n"), c.path);
    EXPECT_TRUE(c.pool.IsAsynchLoad());
    // Npc is the one pool in this table that reports using a pool.
    EXPECT_EQ(c.pool.IsUsePool(), &c.pool == &p.Npc);
  }
}

// A path written into a string that held another, longer, shorter or none (with room of its
// own or not) is the folder, the name and the extension and nothing of what the string held.
TEST(AssetPoolKinds, APathWrittenIntoAStringIsThePathAloneWhateverTheStringHeld) {
  const auto& p = AssetPool::Instance();
  const std::vector<const AssetSpawnPool*> pools = {&p.UI, &p.BuildSub, &p.Bundle, &p.Config};
  // The lengths run from nothing to 300 characters, and the strings written into from nothing to
  // 500, so the result is sometimes longer and sometimes shorter than what was there. The Bundle
  // pool with an empty name has to leave an empty string.
  const std::vector<std::string> names = {"n", "", "BuildInfoView", std::string(300, 'x')};
  const std::vector<std::string> held = {"", "z", std::string(40, 'z'), std::string(500, 'z')};
  for (const AssetSpawnPool* pool : pools) {
    for (const std::string& name : names) {
      const std::string expected = pool->AssetPath() + name + pool->AssetExtension();
      EXPECT_EQ(pool->FullPath(name), expected);
      for (const std::string& before : held) {
        std::string path = before;
        pool->BuildFullPath(name, path);
        EXPECT_EQ(path, expected) << pool->spawnName() << " " << name.size() << " " << before.size();
        // The string now holds exactly the expected path, so a builder that appended instead of
        // replacing would double it.
        pool->BuildFullPath(name, path);  // again into its own last path
        EXPECT_EQ(path, expected) << pool->spawnName() << " " << name.size() << " " << before.size();
      }
    }
  }
}

}  // namespace

namespace {

// LoadText takes the whole path, although the table pool adds "Table/" and ".xml" to a bare name
// itself. Whatever it cannot supply comes back as nullopt and not as empty text; that includes the
// config file, which the fixture does package.
TEST_F(AssetPoolTest, TableSourceReadsTablesThroughTheTablePool) {
  BundleTableAssetSource source;
  EXPECT_EQ(source.LoadText("Table/Hero.xml"), "text of table/hero.xml.data");
  EXPECT_EQ(source.LoadText("Table/Missing.xml"), std::nullopt);
  // Only tables: other assets are no business of the table loader.
  EXPECT_EQ(source.LoadText("Config/AssetsBigMap.bytes"), std::nullopt);
}

TEST_F(AssetPoolTest, TheFirstSceneReadsTheTablesThroughTheTablePool) {
  // The first scene's data as the packer builds it from content/, and a server list whose
  // update flag skips the checks, so the boot goes straight to the bundle managers and the data.
  const std::filesystem::path scene = "BundleAssets/scenes/start.scene.data";
  // copy_file does not create folders, so the parent of the scene's bundle has to exist first.
  std::filesystem::create_directories((folders.packaged.Path() / scene).parent_path());
  std::filesystem::copy_file(testsupport::BinaryDir() / "packaged" / scene, folders.packaged.Path() / scene);
  // Has to stay alive until the boot below is done, as the server list is read from it.
  const support::ReleaseServer server("0", false);
  // The scene must be registered before LoadScene can find it by name.
  RegisterFirstScene();
  engine::SceneManager::LoadScene(kFirstSceneName);
  // The boot spreads over many frames; isInitGame marks its end, and the asset source is only
  // looked at after that.
  ASSERT_TRUE(hotupdatetest::StepUntil([this] { Frame(); },
                                       [] { return VersionCheckManage::Instance()->isInitGame; }));
  const auto& source = LoadTableData::Instance().AssetSource();
  ASSERT_TRUE(source);
  // Checks the concrete type as well, since a source of another kind could return the same text.
  EXPECT_TRUE(dynamic_cast<const BundleTableAssetSource*>(source.get()));
  EXPECT_EQ(source->LoadText("Table/Hero.xml"), "text of table/hero.xml.data");
}

}  // namespace
