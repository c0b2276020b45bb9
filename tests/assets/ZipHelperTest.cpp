#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "assets/ZipHelper.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/SettingsStore.h"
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
  // How an unpacking finds its pack: only on disk, staged as it arrived, or staged and its archive
  // checked once it was whole (as while its digest is taken).
  enum class Way { OnDisk, Staged, Checked };
  static const char* Named(Way way) {
    return way == Way::OnDisk ? "" : way == Way::Staged ? ", staged as it arrived" : ", staged and checked";
  }
  // Stages the pack's bytes as they would arrive, in pieces that cut through headers and data,
  // for the next unpacking of the pack at `path`; checked, the stream then opens and checks the
  // pack at `path`.
  void Stream(const std::string& bytes, const std::string& path, bool checked = false) {
    auto stream = ZipHelper::BeginStream(path, Target());
    for (std::size_t at = 0; at < bytes.size(); at += 7001)
      ZipHelper::Feed(*stream, std::make_shared<const std::string>(bytes.substr(at, 7001)));
    if (checked) ZipHelper::Check(*stream, path);
    ZipHelper::Prestage(std::move(stream));
  }
  bool Unpack(const std::string& pack, Way way) {
    if (way != Way::OnDisk) Stream(*engine::ReadWholeFile(pack), pack, way == Way::Checked);
    return ZipHelper::Decompress(pack, Target(), nullptr);
  }

  testsupport::TempFolder folder;
};

// How many descriptors the process has open.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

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

// Every file and folder below a folder, with the bytes of each file.
std::map<std::string, std::string> Tree(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  std::error_code ec;
  if (!std::filesystem::exists(root, ec)) return tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).generic_string();
    tree[name] = entry.is_directory() ? "<folder>" : *engine::ReadWholeFile(entry.path().string());
  }
  return tree;
}

TEST_F(ZipHelperTest, EveryRefusedPackLeavesTheTargetAsItWas) {
  const std::string big(3000, 'b');
  const struct {
    const char* why;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* shrink = nullptr;  // an entry whose size the archive then gives as 10 bytes
  } cases[] = {
      {"an entry below a file an earlier entry made",
       {{"x.data", "new x"}, {"a", "file a"}, {"a/b", "under a"}}},
      {"an entry below a file of the target", {{"x.data", "new x"}, {"new.data", "n"}, {"f/y", "y"}}},
      {"a file where the target has a folder", {{"x.data", "new x"}, {"n/", ""}, {"d", "file d"}}},
      {"an entry holding more than its size", {{"x.data", "new x"}, {"sub/more.data", big}}, "sub/more.data"},
      {"an entry holding less than its size", {{"x.data", "new x"}, {"less.data", "short"}}, "less.data"},
  };
  for (const auto& c : cases) {
    for (const Way way : {Way::OnDisk, Way::Staged, Way::Checked}) {
      SCOPED_TRACE(std::string(c.why) + Named(way));
      folder.Write("out/x.data", "old x");
      folder.Write("out/keep.data", "kept");
      folder.Write("out/f", "a file");
      folder.Write("out/d/inside.data", "in d");
      const auto before = Tree(Target());
      const std::string pack = Pack(c.entries);
      if (c.shrink) {
        ASSERT_TRUE(testsupport::SetDeclaredSize(pack, c.shrink, 10));
      }
      EXPECT_FALSE(Unpack(pack, way));
      EXPECT_EQ(Tree(Target()), before);
      EXPECT_FALSE(folder.Exists("out.unzip"));
      EXPECT_FALSE(folder.Exists("out.replaced"));
    }
  }
  // The same target takes a good pack, replacing a file and adding folders.
  EXPECT_TRUE(ZipHelper::Decompress(Pack({{"x.data", "new x"}, {"d/e/f.data", "deep"}}), Target(), nullptr));
  EXPECT_EQ(folder.Read("out/x.data"), "new x");
  EXPECT_EQ(folder.Read("out/d/e/f.data"), "deep");
  EXPECT_EQ(folder.Read("out/d/inside.data"), "in d");
  EXPECT_FALSE(folder.Exists("out.unzip"));
  EXPECT_FALSE(folder.Exists("out.replaced"));
}

TEST_F(ZipHelperTest, AFileInPlaceOrALinkThereIsReplacedOnlyByAGoodPack) {
  // Whatever stands at an entry's place (a file, a link) is set aside and put back when the pack
  // is refused, and replaced by the entry when it is good; entries share the folders made for them.
  for (const Way way : {Way::OnDisk, Way::Staged, Way::Checked}) {
    SCOPED_TRACE(std::string("the pack") + Named(way));
    std::filesystem::remove_all(Target());
    folder.Write("out/keep.data", "kept");
    folder.Write("out/x.data", "old x");
    folder.Write("out/f", "a file");
    std::filesystem::create_symlink("keep.data", Target() + "link.data");
    const auto before = Tree(Target());
    EXPECT_FALSE(Unpack(Pack({{"x.data", "new x"}, {"link.data", "new"}, {"f/y", "y"}}), way));
    EXPECT_EQ(Tree(Target()), before);
    EXPECT_TRUE(std::filesystem::is_symlink(Target() + "link.data"));
    EXPECT_TRUE(Unpack(Pack({{"x.data", "new x"},
                             {"link.data", "new"},
                             {"s/a.data", "a"},
                             {"s/t/b.data", "b"},
                             {"s/c.data", "c"},
                             {"s/t/u/d.data", "d"}}),
                       way));
    EXPECT_FALSE(std::filesystem::is_symlink(Target() + "link.data"));
    EXPECT_EQ(folder.Read("out/link.data"), "new");
    EXPECT_EQ(folder.Read("out/keep.data"), "kept");
    EXPECT_EQ(folder.Read("out/x.data"), "new x");
    EXPECT_EQ(folder.Read("out/s/a.data"), "a");
    EXPECT_EQ(folder.Read("out/s/t/b.data"), "b");
    EXPECT_EQ(folder.Read("out/s/c.data"), "c");
    EXPECT_EQ(folder.Read("out/s/t/u/d.data"), "d");
    EXPECT_FALSE(folder.Exists("out.unzip"));
    EXPECT_FALSE(folder.Exists("out.replaced"));
  }
}

TEST_F(ZipHelperTest, AnUnpackingBeyondTheSettingIsRefusedBeforeAnythingIsWritten) {
  engine::SettingsStore::SetInt(ZipHelper::kMaxUnpackMiBSetting, 1);
  const std::string part(600 * 1024, 'z');  // deflates to a few KiB
  const std::string pack = Pack({{"one.data", part}, {"two.data", part}});
  EXPECT_FALSE(ZipHelper::Decompress(pack, Target(), nullptr));
  EXPECT_TRUE(Tree(Target()).empty());
  // Sizes given smaller than the entries are: each entry is held to its own while it is written.
  ASSERT_TRUE(testsupport::SetDeclaredSize(pack, "one.data", 10));
  ASSERT_TRUE(testsupport::SetDeclaredSize(pack, "two.data", 10));
  EXPECT_FALSE(ZipHelper::Decompress(pack, Target(), nullptr));
  EXPECT_TRUE(Tree(Target()).empty());
  EXPECT_TRUE(ZipHelper::Decompress(Pack({{"one.data", part}}), Target(), nullptr));
  EXPECT_EQ(folder.Read("out/one.data"), part);
  engine::SettingsStore::DeleteKey(ZipHelper::kMaxUnpackMiBSetting);
}

TEST_F(ZipHelperTest, APackStagedAsItArrivedIsUnpackedOnlyWhenItIsThePackOnDisk) {
  const std::string bytes(300 * 1024, 'p');
  const std::vector<std::pair<std::string, std::string>> entries{
      {"a/", ""}, {"a/big.data", bytes}, {"empty.data", ""}, {"small.data", "small"}};
  const std::string pack = Pack(entries);
  // Staged from the same bytes, checked or not: the entries and the progress are those of an
  // unpacking without.
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checked" : "not checked");
    std::filesystem::remove_all(Target());
    Stream(*engine::ReadWholeFile(pack), pack, checked);
    std::vector<float> progress;
    ASSERT_TRUE(ZipHelper::Decompress(pack, Target(), [&](float value) { progress.push_back(value); }));
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(folder.Read("out/a/big.data"), bytes);
    EXPECT_EQ(folder.Read("out/empty.data"), "");
    EXPECT_EQ(folder.Read("out/small.data"), "small");
    EXPECT_FALSE(folder.Exists("out.unzip"));
  }

  // Staged from other bytes than the pack's, cut off, or for another pack: the pack's own entries
  // are written.
  const std::string other = *engine::ReadWholeFile(Pack({{"small.data", "other"}, {"o.data", "o"}}));
  const std::string path = Pack({{"small.data", "again"}});
  const std::string own = *engine::ReadWholeFile(path);
  for (const auto& [fed, at] : {std::pair{other, path}, std::pair{own.substr(0, own.size() / 2), path},
                                std::pair{own, folder.String() + "/elsewhere.zip"}}) {
    for (const bool checked : {false, true}) {
      folder.Write("out/small.data", "before");
      Stream(fed, at, checked);
      EXPECT_TRUE(ZipHelper::Decompress(path, Target(), nullptr));
      EXPECT_EQ(folder.Read("out/small.data"), "again");
      EXPECT_FALSE(folder.Exists("out/o.data"));
      EXPECT_FALSE(folder.Exists("out.unzip"));
    }
  }

  // A stream that cannot make its folder (below a file) drops what it is fed, however much.
  folder.Write("file", "a file where a folder would be");
  auto failed = ZipHelper::BeginStream(path, folder.String() + "/file/out/");
  const auto many = std::make_shared<const std::string>(1 << 20, 'm');
  for (int i = 0; i < 8; ++i) ZipHelper::Feed(*failed, many);
  failed.reset();

  // A stream handed over and then dropped leaves nothing staged: its entry, staged unnamed, holds
  // a descriptor until then.
  const std::size_t descriptors = OpenDescriptors();
  Stream(own, path, true);
  EXPECT_GT(OpenDescriptors(), descriptors);
  ZipHelper::DropStream();
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_FALSE(folder.Exists("out.unzip"));
}

TEST_F(ZipHelperTest, EntriesStagedWithAndWithoutNamesMoveInAlike) {
  // With the process's descriptor limit lowered, the stream stages the first entries unnamed and
  // the rest by name; either way a good pack is moved in whole and a refused one leaves nothing.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<std::pair<std::string, std::string>> entries{{"sub/", ""}};
  for (int i = 0; i < 30; ++i)
    entries.emplace_back((i % 3 ? "" : "sub/") + std::to_string(i) + ".data", "bytes " + std::to_string(i));
  auto refused = entries;
  refused.emplace_back("f/y", "below a file of the target");
  for (const rlim_t limit : {saved.rlim_cur, std::min<rlim_t>(saved.rlim_cur, 64)}) {
    for (const Way way : {Way::Staged, Way::Checked}) {
      SCOPED_TRACE("descriptor limit " + std::to_string(limit) + Named(way));
      rlimit lowered = saved;
      lowered.rlim_cur = limit;
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
      std::filesystem::remove_all(Target());
      folder.Write("out/f", "a file");
      folder.Write("out/3.data", "old 3");
      folder.Write("out/sub/0.data", "old 0");
      const auto before = Tree(Target());
      EXPECT_FALSE(Unpack(Pack(refused), way));
      EXPECT_EQ(Tree(Target()), before);
      EXPECT_TRUE(Unpack(Pack(entries), way));
      for (int i = 0; i < 30; ++i) {
        const std::string name = (i % 3 ? "out/" : "out/sub/") + std::to_string(i) + ".data";
        EXPECT_EQ(folder.Read(name), "bytes " + std::to_string(i)) << name;
      }
      EXPECT_EQ(folder.Read("out/f"), "a file");
      EXPECT_FALSE(folder.Exists("out.unzip"));
      EXPECT_FALSE(folder.Exists("out.replaced"));
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    }
  }
}

}  // namespace
