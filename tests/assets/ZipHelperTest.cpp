#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "assets/ZipHelper.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipWriter.h"

namespace {

class ZipHelperTest : public testing::Test {
 protected:
  std::string Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string path = folder.String() + "/pack.zip";
    EXPECT_TRUE(testsupport::WriteZip(path, entries));
    return path;
  }
  std::string Target() const { return folder.String() + "/out/"; }

  testsupport::TempFolder folder;
};

TEST_F(ZipHelperTest, ProgressRisesPerFileAndStaysForFolderEntries) {
  std::vector<std::pair<std::string, std::string>> entries{{"a/", ""}, {"b/", ""}};
  for (int i = 0; i < 10; ++i)
    entries.emplace_back((i % 2 ? "a/" : "b/") + std::to_string(i) + ".data", "bytes " + std::to_string(i));
  const std::string pack = Pack(entries);
  std::mutex mutex;
  std::vector<float> progress;
  std::atomic<int> finished{-1};
  ZipHelper::SetFinishUnzip([&](bool ok) { finished = ok ? 1 : 0; });
  ZipHelper::DecompressionAsyn(pack, Target(), [&](float value) {
    std::lock_guard lock(mutex);
    progress.push_back(value);
  });
  ZipHelper::WaitIdle();
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(progress.size(), 12u);
  EXPECT_FLOAT_EQ(progress[0], 0.0f);
  EXPECT_FLOAT_EQ(progress[1], 0.0f);
  EXPECT_FLOAT_EQ(progress[2], 1.0f / 12.0f);
  EXPECT_FLOAT_EQ(progress.back(), 10.0f / 12.0f);
  EXPECT_EQ(folder.Read("out/a/3.data"), "bytes 3");
}

TEST_F(ZipHelperTest, ExistingFilesAreReplacedAndOthersStay) {
  folder.Write("out/x.data", "old");
  folder.Write("out/keep.data", "kept");
  EXPECT_TRUE(ZipHelper::Decompress(Pack({{"x.data", "new"}}), Target(), nullptr));
  EXPECT_EQ(folder.Read("out/x.data"), "new");
  EXPECT_EQ(folder.Read("out/keep.data"), "kept");
}

TEST_F(ZipHelperTest, APackWithAnEntryOutsideTheFolderWritesNothing) {
  const char* bad[] = {"../x", "/abs", "a/../../x", "../"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ZipHelper::Decompress(Pack({{"first.data", "f"}, {name, "outside"}}), Target(), nullptr));
    EXPECT_FALSE(folder.Exists("out/first.data"));
    EXPECT_FALSE(folder.Exists("x"));
  }
}

TEST_F(ZipHelperTest, AnArchiveThatCannotBeReadFails) {
  folder.Write("junk.zip", "not a zip archive at all");
  std::atomic<int> finished{-1};
  ZipHelper::SetFinishUnzip([&](bool ok) { finished = ok ? 1 : 0; });
  ZipHelper::DecompressionAsyn(folder.String() + "/junk.zip", Target(), nullptr);
  ZipHelper::WaitIdle();
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(ZipHelper::Decompress(folder.String() + "/none.zip", Target(), nullptr));
}

}  // namespace
