// The content packer's resource release, served over loopback HTTP and installed by the
// resource update, is what the client then reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "BundleFixture.h"
#include "HotUpdateFixture.h"
#include "assets/BundleTableAssetSource.h"
#include "assets/UpdateResourcesManager.h"
#include "data/LoadTableData.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ShellQuoted;

TEST(ReleaseUpdate, ATableChangedOnTheServerIsReadAfterTheUpdate) {
  // A release of the sample content with one table row changed.
  testsupport::TempFolder build;
  fs::copy(testsupport::ContentDir(), build.Path() / "content", fs::copy_options::recursive);
  const fs::path table = build.Path() / "content/Table/error_code.xml";
  std::string xml = *engine::ReadWholeFile(table);
  xml.replace(xml.find("error_no_food"), 13, "error_changed");
  ASSERT_FALSE(engine::WriteFileAtomically(table.string(), xml));
  const std::string folders = "--content " + ShellQuoted((build.Path() / "content").string()) + " --out " +
                              ShellQuoted((build.Path() / "packaged").string());
  ASSERT_EQ(testsupport::RunTool("content_packer", folders).status, 0);
  const fs::path release = build.Path() / "release";
  const auto run =
      testsupport::RunTool("content_packer", folders + " --release " + ShellQuoted(release.string()));
  ASSERT_EQ(run.status, 0) << run.output;

  // Every listed file has the MD5 and size its list gives.
  for (const char* list : {"version_0.txt", "version_1.txt"}) {
    const auto parsed = UpDateConfigData::Read((release / list).string());
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->filelist.empty());
    for (const auto& file : parsed->filelist) {
      const auto bytes = engine::ReadWholeFile(release / file.filename);
      ASSERT_TRUE(bytes) << file.filename;
      EXPECT_EQ(engine::Md5::Of(*bytes), file.md5String) << file.filename;
      EXPECT_EQ(bytes->size(), file.size) << file.filename;
    }
  }

  // The client: the packaged content of this build, an empty writable folder, both parts.
  support::HttpContentServer server;
  server.PutFolder("/r/", release.string());
  testsupport::TempFolder writable;
  engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
  engine::Paths::SetWritableFolder(writable.String());

  UpdateResourcesManager::SetdownLoadUrl(server.BaseUrl() + "r/");
  std::optional<bool> outcome;
  {
    UpdateResourcesManager manager;
    manager.DownLoadSucessCallBack = [&](BundlePart) { outcome = true; };
    manager.DownLoadFailedCallBack = [&](BundlePart) { outcome = false; };
    UpdateResourcesManager::createOtherPartVersion(BundlePart::BundlePart1);
    manager.StartDownload(BundlePart::BundlePart0);
    ASSERT_TRUE(hotupdatetest::StepUntil([&] { manager.Update(); }, [&] { return outcome.has_value(); }));
  }
  ASSERT_TRUE(*outcome);
  EXPECT_TRUE(writable.Exists("BundleAssets/BundleAssets"));
  EXPECT_TRUE(writable.Exists("BundleAssets/version_1_old.txt"));

  // The game's table load reads the row as the update brought it.
  auto manager = assetstest::StartBundleManager();
  ASSERT_TRUE(manager->mAssetLoader->mBundleManifest);
  LoadTableData::Instance().SetAssetSource(std::make_shared<BundleTableAssetSource>());
  LoadTableData::Instance().LoadAllTable();
  const auto row = TableTool<ErrorCodeData>::GetTableDataRow(TableType::ErroCodeClientDatta, 1001);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text, "error_changed");
}

}  // namespace
