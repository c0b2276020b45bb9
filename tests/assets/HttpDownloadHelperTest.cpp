#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "HotUpdateFixture.h"
#include "assets/HttpDownloadHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"

namespace {

using hotupdatetest::HotUpdateWorld;
using support::HttpFault;

// The callbacks' record, written on the transfer thread.
struct Reports {
  std::mutex mutex;
  std::vector<std::string> finished;
  std::vector<std::string> failed;
  std::vector<std::string> progress;

  void Attach() {
    HttpDownloadHelper::init(
        [this](const std::string& name) {
          std::lock_guard lock(mutex);
          finished.push_back(name);
        },
        [this](const std::string& text) {
          std::lock_guard lock(mutex);
          progress.push_back(text);
        },
        [this](const std::string& name) {
          std::lock_guard lock(mutex);
          failed.push_back(name);
        });
  }
};

class HttpDownloadHelperTest : public testing::Test {
 protected:
  void Run(std::vector<std::string> names) {
    reports.Attach();
    HttpDownloadHelper::DownLoadAsyn(std::move(names), world.ResourceUrl());
    HttpDownloadHelper::WaitIdle();
  }
  ~HttpDownloadHelperTest() override { HttpDownloadHelper::Stop(); }

  HotUpdateWorld world;
  Reports reports;
};

TEST_F(HttpDownloadHelperTest, AFailedFileStopsTheListAndIsReported) {
  world.Publish(0, "1", hotupdatetest::NumberedFiles(3));
  world.server.SetFault(world.ServerPath("file1.data"), HttpFault::Status);
  Run({"file0.data", "file1.data", "file2.data"});
  EXPECT_EQ(reports.finished, std::vector<std::string>{"file0.data"});
  EXPECT_EQ(reports.failed, std::vector<std::string>{"file1.data"});
  EXPECT_EQ(world.Gets("file2.data"), 0);
  EXPECT_EQ(world.Local("file0.data"), "bytes of file0");
  EXPECT_FALSE(world.HasLocal("file1.data"));
}

TEST_F(HttpDownloadHelperTest, ListedFilesAreReportedInOrderAndADigestFailureKeepsNothingOfTheNext) {
  const auto files = hotupdatetest::NumberedFiles(3);
  world.Publish(0, "1", files);
  HttpDownloadHelper::SetListLookup([&](const std::string& name) -> std::optional<ListedFile> {
    for (const auto& [listedName, bytes] : files)
      if (listedName == name) return ListedFile{engine::Md5::Of(bytes), bytes.size()};
    return std::nullopt;
  });
  Run({"file0.data", "file1.data", "file2.data"});
  EXPECT_EQ(reports.finished, (std::vector<std::string>{"file0.data", "file1.data", "file2.data"}));
  EXPECT_EQ(world.Local("file2.data"), "bytes of file2");

  // file1's bytes turn out wrong only once its digest is taken: file2 may have been asked for
  // by then, but none of it is kept or reported.
  for (const auto& [name, bytes] : files) world.writable.Write("BundleAssets/" + name, "old");
  world.server.SetFault(world.ServerPath("file1.data"), HttpFault::Corrupt, 1);
  reports.finished.clear();
  reports.progress.clear();
  Run({"file0.data", "file1.data", "file2.data"});
  EXPECT_EQ(reports.finished, std::vector<std::string>{"file0.data"});
  EXPECT_EQ(reports.failed, std::vector<std::string>{"file1.data"});
  for (const auto& text : reports.progress) EXPECT_EQ(text.rfind("file2.data|", 0), std::string::npos);
  EXPECT_EQ(world.Local("file0.data"), "bytes of file0");
  EXPECT_EQ(world.Local("file1.data"), "old");
  EXPECT_EQ(world.Local("file2.data"), "old");
  EXPECT_FALSE(world.writable.Exists("BundleAssets/file1.data.download"));
  EXPECT_FALSE(world.writable.Exists("BundleAssets/file2.data.download"));
}

TEST_F(HttpDownloadHelperTest, NamesWithSpacesIdeographsEmptyFilesAndPacks) {
  world.server.Put(world.ServerPath("two words.data"), "spaced");
  world.server.Put(world.ServerPath("empty.data"), "");
  world.server.Put(world.ServerPath("pack.zip"), "zip bytes");
  engine::LogCapture log;
  Run({"two[-Space-]words.data", "\xe4\xb8\xad.data", "empty.data", "pack.zip"});
  EXPECT_EQ(reports.finished.size(), 4u);
  EXPECT_TRUE(reports.failed.empty());
  EXPECT_EQ(world.Local("two words.data"), "spaced");
  EXPECT_FALSE(world.HasLocal("\xe4\xb8\xad.data"));  // never requested, counted finished
  EXPECT_TRUE(log.Contains("DownLoad Bundle Assets ---\xe4\xb8\xad.data--- Error!"));
  EXPECT_TRUE(world.HasLocal("empty.data"));
  EXPECT_EQ(world.Local("empty.data"), "");
  EXPECT_EQ(world.Gets("empty.data"), 0);  // a length of 0 needs no GET
  EXPECT_TRUE(world.writable.Exists("temp/pack.zip"));
  EXPECT_FALSE(world.HasLocal("pack.zip"));
}

TEST_F(HttpDownloadHelperTest, ProgressReportsEachBlockWithTheBytesSoFar) {
  world.server.Put(world.ServerPath("big.data"), std::string(2500, 'b'));
  Run({"big.data"});
  EXPECT_EQ(reports.progress, (std::vector<std::string>{"big.data|1024", "big.data|2048", "big.data|2500"}));
}

TEST_F(HttpDownloadHelperTest, BodiesThatDoNotMatchTheAnnouncedLengthFailAndLeaveTheOldFile) {
  const HttpFault faults[] = {HttpFault::Short, HttpFault::Long, HttpFault::NoLength, HttpFault::DropMidBody};
  world.server.Put(world.ServerPath("f.data"), std::string(5000, 'n'));
  for (HttpFault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    world.writable.Write("BundleAssets/f.data", "old");
    reports.failed.clear();
    world.server.SetFault(world.ServerPath("f.data"), fault);
    Run({"f.data"});
    EXPECT_EQ(reports.failed, std::vector<std::string>{"f.data"});
    EXPECT_EQ(world.Local("f.data"), "old");
    EXPECT_FALSE(world.writable.Exists("BundleAssets/f.data.download"));
  }
}

TEST_F(HttpDownloadHelperTest, ASlowTrickleStillFinishes) {
  world.server.Put(world.ServerPath("slow.data"), std::string(3000, 's'));
  world.server.SetFault(world.ServerPath("slow.data"), HttpFault::Trickle);
  Run({"slow.data"});
  EXPECT_EQ(reports.finished, std::vector<std::string>{"slow.data"});
  EXPECT_EQ(world.Local("slow.data"), std::string(3000, 's'));
}

TEST_F(HttpDownloadHelperTest, BytesThatDoNotMatchTheListsDigestFail) {
  // A small body is hashed by the transfer thread, a large one on the hashing thread while it
  // arrives.
  for (const std::string& bytes :
       {std::string("right bytes"), std::string(HttpDownloadHelper::kHashAsideBytes + 5, 'r')}) {
    SCOPED_TRACE(bytes.size());
    world.server.Put(world.ServerPath("f.data"), bytes);
    world.server.SetFault(world.ServerPath("f.data"), HttpFault::Corrupt, 1);
    HttpDownloadHelper::SetListLookup([&](const std::string&) {
      return ListedFile{engine::Md5::Of(bytes), bytes.size()};
    });
    reports.failed.clear();
    std::filesystem::remove(world.writable.Path() / "BundleAssets/f.data");
    Run({"f.data"});
    EXPECT_EQ(reports.failed, std::vector<std::string>{"f.data"});
    EXPECT_FALSE(world.HasLocal("f.data"));
    Run({"f.data"});
    EXPECT_EQ(world.Local("f.data"), bytes);
  }
}

TEST_F(HttpDownloadHelperTest, NamesOutsideTheFolderAreRefusedAndNothingIsWritten) {
  const char* names[] = {"../escape.data", "/abs.data", "a/../../escape.data"};
  world.server.Put("/escape.data", "x");
  for (const char* name : names) {
    SCOPED_TRACE(name);
    reports.failed.clear();
    Run({name});
    EXPECT_EQ(reports.failed, std::vector<std::string>{name});
  }
  EXPECT_FALSE(world.writable.Exists("escape.data"));
  EXPECT_EQ(world.server.Gets("/escape.data"), 0);
}

TEST_F(HttpDownloadHelperTest, AFileLargerThanItsListOrTheSettingAllowsIsRefusedBeforeItsBody) {
  const std::string bytes(5000, 'l');
  world.server.Put(world.ServerPath("big.data"), bytes);
  const struct {
    const char* why;
    std::optional<ListedFile> listed;  // none: a file no list gives, held to the setting
    int settingMiB;
  } cases[] = {
      {"listed smaller", ListedFile{engine::Md5::Of(bytes), 10}, 0},
      {"unlisted, beyond the setting", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    world.writable.Write("BundleAssets/big.data", "old");
    reports.failed.clear();
    reports.progress.clear();
    world.server.ResetCounts();
    HttpDownloadHelper::SetListLookup([&](const std::string&) { return c.listed; });
    if (!c.listed) world.server.Put(world.ServerPath("big.data"), std::string((1 << 20) + 1, 'l'));
    if (!c.listed) engine::SettingsStore::SetInt(HttpDownloadHelper::kMaxUnlistedMiBSetting, 1);
    Run({"big.data"});
    engine::SettingsStore::DeleteKey(HttpDownloadHelper::kMaxUnlistedMiBSetting);
    EXPECT_EQ(reports.failed, std::vector<std::string>{"big.data"});
    // Refused on the announced length before any of its body is taken: a file no list gives on
    // its HEAD's, a listed one on its GET's headers.
    EXPECT_EQ(world.Gets("big.data"), c.listed ? 1 : 0);
    EXPECT_TRUE(reports.progress.empty());
    EXPECT_EQ(world.Local("big.data"), "old");
    EXPECT_FALSE(world.writable.Exists("BundleAssets/big.data.download"));
  }
  // Within the setting, a file no list gives comes in.
  HttpDownloadHelper::SetListLookup({});
  Run({"big.data"});
  EXPECT_EQ(world.Local("big.data").size(), (1u << 20) + 1);
}

}  // namespace
