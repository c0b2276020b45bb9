// The content packed by the build step, read the way the client reads it.
#include <gtest/gtest.h>

#include <filesystem>

#include "BundleFixture.h"
#include "assets/AssetPool.h"
#include "assets/BundleTableAssetSource.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(PackagedContent, TablesTemplatesAndImagesLoadFromTheBuiltBundles) {
  // The build step writes the packed content to <build>/packaged.
  const auto build = testsupport::BinaryDir();
  // With the writable folder empty, the packaged folder is the only source the loads below can
  // draw on.
  testsupport::TempFolder writable;
  engine::Paths::SetPackagedFolder((build / "packaged").string());
  engine::Paths::SetWritableFolder(writable.String());
  engine::Engine eng;
  auto manager = assetstest::StartBundleManager();
  ASSERT_TRUE(manager->mAssetLoader->mBundleManifest);

  auto table = BundleTableAssetSource().LoadText("Table/error_code.xml");
  ASSERT_TRUE(table);
  EXPECT_NE(table->find("<Data"), std::string::npos);

  std::shared_ptr<HandlerParam> image;
  // The callback has to run before LoadAsset returns: the statement after this one dereferences
  // image, and nothing steps the engine in between.
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "flag_missing", [&](const std::shared_ptr<HandlerParam>& p) { image = p; });
  auto texture = image->assetObj.As<engine::Texture2D>();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 4);

  auto window = AssetPool::Instance().UI.LoadObject<engine::GameObject>("Prefabs/UI/UI_Default.prefab");
  ASSERT_TRUE(window);
  // Instantiate gives the copy its source's name plus "(Clone)", so one comparison checks both the
  // name the prefab was loaded with and that it can be instantiated.
  EXPECT_EQ(engine::Object::Instantiate(window)->name(), "UI_Default(Clone)");
}

}  // namespace
