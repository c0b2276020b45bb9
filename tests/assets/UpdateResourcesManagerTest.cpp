/*
 * Runs resource updates against a test HTTP server and checks what was requested and what reached
 * the disk. A test publishes a list with its files, may place an installed list or a record of
 * finished files, and then calls Update, which starts a part and steps the manager until a
 * callback reports. The result is read back through the server's request counts, the files in the
 * writable folder and the collected progress. The last test calls the list parsing and comparison
 * directly, without a transfer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "HotUpdateFixture.h"
#include "assets/UpdateResourcesManager.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/ZipWriter.h"

namespace {

using hotupdatetest::Files;
using hotupdatetest::HotUpdateWorld;
using hotupdatetest::NumberedFiles;
using support::HttpFault;

// The two parts of a progress report that the tests look at; the callback's other two texts are
// dropped.
struct Progress {
  float value;
  std::string status;
};

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Each test gets its own world and manager. The callbacks only store what they are told, so a test
// can examine the outcome after the stepping has ended.
class UpdateResourcesManagerTest : public testing::Test {
 protected:
  UpdateResourcesManagerTest() {
    // The address is set through the class, not the manager object, and must be in place before
    // the first StartDownload.
    UpdateResourcesManager::SetdownLoadUrl(world.ResourceUrl());
    manager.DownLoadSucessCallBack = [this](BundlePart part) { outcome = std::make_pair(true, part); };
    manager.DownLoadFailedCallBack = [this](BundlePart part) { outcome = std::make_pair(false, part); };
    manager.DownLoadProgressCallBack = [this](float value, const std::string&, const std::string& status,
                                              const std::string&) {
      progress.push_back({value, status});
    };
  }

  // Starts the part and steps the update until it reports; true for success.
  bool Update(BundlePart part = BundlePart::BundlePart0) {
    // An outcome left from an earlier run would satisfy the stop condition at once, and the new
    // run would be judged by the old result.
    outcome.reset();
    progress.clear();
    manager.StartDownload(part);
    EXPECT_TRUE(
        hotupdatetest::StepUntil([this] { manager.Update(); }, [this] { return outcome.has_value(); }));
    // EXPECT_TRUE does not leave the function, so outcome may still be empty here if the stepping
    // gave up; that counts as a failure.
    return outcome && outcome->first;
  }

  HotUpdateWorld world;
  std::optional<std::pair<bool, BundlePart>> outcome;
  std::vector<Progress> progress;
  UpdateResourcesManager manager;  // last: its threads stop before the rest goes
};

TEST_F(UpdateResourcesManagerTest, AFirstStartFetchesEveryFileAndInstallsTheList) {
  world.Publish(0, "2", NumberedFiles(3));
  EXPECT_TRUE(Update());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(world.Local("file" + std::to_string(i) + ".data"), "bytes of file" + std::to_string(i));
  // A completed install leaves the list under its "_old" name only. The fetched list and the
  // record of finished files are both gone.
  EXPECT_TRUE(world.HasLocal("version_0_old.txt"));
  EXPECT_FALSE(world.HasLocal("version_0.txt"));
  EXPECT_FALSE(world.HasLocal("download.txt"));
  EXPECT_EQ(manager.DownLoadStating(), DownLoadState::nothing);
}

TEST_F(UpdateResourcesManagerTest, AnEqualFirstLineOrNoChangeTransfersNothing) {
  // Both lists say version 2 but the contents differ. The equal first line decides alone, so no
  // file is fetched, yet the server's list still replaces the installed one.
  world.Publish(0, "2", NumberedFiles(3, "file", "new"));
  world.Installed(0, "2", NumberedFiles(3));
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("file0.data"), 0);
  EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText("2", NumberedFiles(3, "file", "new")));

  // Now the versions differ and the digests agree, so the lists are compared and the difference is
  // empty.
  world.Publish(0, "3", NumberedFiles(3));
  world.Installed(0, "2", NumberedFiles(3));
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("file0.data"), 0);
}

TEST_F(UpdateResourcesManagerTest, AnInterruptedUpdateResumesWithTheFilesNotYetFinished) {
  Files files = NumberedFiles(8);
  world.Publish(0, "2", files);
  world.Installed(0, "1", {});
  world.server.SetFault(world.ServerPath("file5.data"), HttpFault::Status, 1);
  EXPECT_FALSE(Update());
  EXPECT_EQ(outcome->second, BundlePart::BundlePart0);
  const auto finished = UpdateResourcesManager::ReadFinished();
  // The files go in list order, so file0 to file4 are finished and recorded when file5 fails.
  EXPECT_EQ(finished.size(), 5u);
  EXPECT_TRUE(world.HasLocal("version_0_old.txt"));
  EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText("1", {}));  // not installed

  world.server.ResetCounts();
  EXPECT_TRUE(Update());
  // The counts were reset after the failure. The five recorded files are not requested again,
  // while file5, file6 and file7 are requested once each.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(world.Gets("file" + std::to_string(i) + ".data"), i < 5 ? 0 : 1) << i;
  EXPECT_FALSE(world.HasLocal("download.txt"));
}

TEST_F(UpdateResourcesManagerTest, AFileCutOffOrCorruptedIsFetchedAgainAndNeverInstalled) {
  const HttpFault faults[] = {HttpFault::DropMidBody, HttpFault::Corrupt};
  for (HttpFault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Each fault gets its own version and file names, so nothing the first round installed can
    // satisfy the second.
    const std::string version = std::to_string(10 + static_cast<int>(fault));
    const std::string prefix = "f" + version + "_";
    Files files = NumberedFiles(3, prefix);
    // The second file is made 4000 bytes long, which leaves a body worth cutting in the middle;
    // the version at its end keeps the content different in each round.
    files[1].second = std::string(4000, 'c') + version;
    world.Publish(0, version, files);
    // An installed list with no files makes every published file a change, and gives a known text
    // to compare with after the failure.
    world.Installed(0, "1", {});
    const std::string cut = prefix + "1.data";
    world.server.SetFault(world.ServerPath(cut), fault, 1);
    EXPECT_FALSE(Update());
    EXPECT_FALSE(world.HasLocal(cut));
    EXPECT_EQ(UpdateResourcesManager::ReadFinished().count(cut), 0u);
    EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText("1", {}));

    EXPECT_TRUE(Update());
    EXPECT_EQ(world.Local(cut), files[1].second);
    EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText(version, files));
  }
}

TEST_F(UpdateResourcesManagerTest, ARecordedFileWhoseDigestChangedIsFetchedAgain) {
  Files files = NumberedFiles(2);
  world.Publish(0, "2", files);
  // A record line is the name, a tab and the digest. The first digest matches the list, so file0
  // is skipped; "stale" matches nothing, so file1 is fetched despite being recorded.
  world.writable.Write("BundleAssets/download.txt",
                       "file0.data\t" + engine::Md5::Of(files[0].second) + "\r\nfile1.data\tstale");
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("file0.data"), 0);
  EXPECT_EQ(world.Gets("file1.data"), 1);
}

TEST_F(UpdateResourcesManagerTest, NinetyNineChangesAreFetchedOneByOneAHundredAsAPack) {
  world.Publish(0, "2", NumberedFiles(99));
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("file98.data"), 1);
  EXPECT_FALSE(manager.DownLoadDefault());

  // A hundred changed files, a pack among them and the extensionless manifest: only those two
  // are fetched; the bar shows the transfer as its first half and the unpacking as its second.
  Files files = NumberedFiles(98, "file", "v3");
  // The pack's files go below "sub/", apart from the file0.data and others that the first update
  // put directly in the bundle folder. The first entry is the folder itself and has no bytes.
  std::vector<std::pair<std::string, std::string>> entries{{"sub/", ""}};
  for (const auto& [name, bytes] : files) entries.emplace_back("sub/" + name, bytes);
  const std::string zipPath = world.writable.String() + "/made.zip";
  ASSERT_TRUE(testsupport::WriteZip(zipPath, entries));
  // The 98 files, the manifest and the pack make exactly 100 changes, the count at which the pack
  // is used.
  files.emplace_back("bundleassets", "manifest v3");
  files.emplace_back("bundleassets.zip", *engine::ReadWholeFile(zipPath));
  world.Publish(0, "3", files);
  world.server.ResetCounts();
  world.server.SetFault(world.ServerPath("bundleassets.zip"), HttpFault::Trickle);  // seen in transfer
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("file0.data"), 0);
  EXPECT_EQ(world.Gets("bundleassets.zip"), 1);
  // The manifest is listed and served in lower case but stored as "BundleAssets".
  EXPECT_EQ(world.Local("BundleAssets"), "manifest v3");
  EXPECT_EQ(world.Local("sub/file7.data"), "bytes of file7v3");
  EXPECT_FALSE(world.writable.Exists("temp"));
  // Without this flag the loop would also pass if no transfer had ever been reported.
  bool sawDownloading = false;
  for (const auto& p : progress) {
    if (p.status == "Downloading ...") {
      sawDownloading = true;
      EXPECT_LE(p.value, 0.5f);
    }
    if (p.status == "Extracting ...") {
      EXPECT_GE(p.value, 0.5f);
    }
  }
  EXPECT_TRUE(sawDownloading);
}

TEST_F(UpdateResourcesManagerTest, ALargePackIsStagedAsItArrivesAndACutOrDamagedOneLeavesNothing) {
  // A pack of more than a MiB, its entries written beside the bundle folder while it arrives.
  Files files = NumberedFiles(98, "file", "v5");
  std::vector<std::pair<std::string, std::string>> entries{{"sub/", ""}};
  uint32_t noise = 5;  // bytes that do not deflate
  for (int i = 0; i < 20; ++i) {
    std::string bytes(64 * 1024, '\0');
    // Unsigned arithmetic wraps, so the sequence is well defined and the same on each run. The
    // shift drops the low 16 bits, which repeat quickly in a generator of this kind.
    for (char& b : bytes) b = static_cast<char>((noise = noise * 1103515245u + 12345u) >> 16);
    entries.emplace_back("sub/large" + std::to_string(i) + ".data", std::move(bytes));
  }
  const std::string zipPath = world.writable.String() + "/large.zip";
  ASSERT_TRUE(testsupport::WriteZip(zipPath, entries));
  files.insert(files.begin(), {"bundleassets.zip", *engine::ReadWholeFile(zipPath)});
  // Twenty entries of 64 KiB are 1,310,720 bytes, above the 1,048,576 required here. Bytes that
  // deflated well could shrink the pack below that and the large case would go untested.
  ASSERT_GE(files.front().second.size(), 1u << 20);
  files.emplace_back("bundleassets", "manifest v5");
  world.Publish(0, "5", files);
  for (HttpFault fault : {HttpFault::DropMidBody, HttpFault::Corrupt}) {
    SCOPED_TRACE(static_cast<int>(fault));
    world.server.SetFault(world.ServerPath("bundleassets.zip"), fault, 1);
    EXPECT_FALSE(Update());
    // The first large entry may have arrived whole before the fault, but entries reach the bundle
    // folder only when the whole pack is good.
    EXPECT_FALSE(world.HasLocal("sub/large0.data"));
    EXPECT_FALSE(world.writable.Exists("BundleAssets.unzip"));
    EXPECT_FALSE(world.HasLocal("version_0_old.txt"));
  }
  EXPECT_TRUE(Update());
  // Starts at 1 because entry 0 is the "sub/" folder, which has no content to compare.
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_EQ(world.Local(entries[i].first), entries[i].second);
  EXPECT_EQ(world.Local("BundleAssets"), "manifest v5");
  EXPECT_FALSE(world.writable.Exists("BundleAssets.unzip"));
  EXPECT_FALSE(world.writable.Exists("temp"));
}

TEST_F(UpdateResourcesManagerTest, APackListedBeforeTheManifestIsStillTheOneUnpacked) {
  Files files = NumberedFiles(98, "file", "v4");
  const std::string zipPath = world.writable.String() + "/made.zip";
  ASSERT_TRUE(testsupport::WriteZip(zipPath, {{"packed.data", "from the pack"}}));
  // The pack goes to the front and the manifest to the end, so the pack has already been
  // transferred when the manifest's request fails.
  files.insert(files.begin(), {"bundleassets.zip", *engine::ReadWholeFile(zipPath)});
  files.emplace_back("bundleassets", "manifest v4");
  world.Publish(0, "4", files);
  // Cut off after the pack: the pack is not recorded as finished, so the retry fetches it again.
  world.server.SetFault(world.ServerPath("bundleassets"), HttpFault::Status, 1);
  EXPECT_FALSE(Update());
  EXPECT_EQ(world.Local("download.txt").find("bundleassets.zip"), std::string::npos);
  EXPECT_TRUE(Update());
  // The counts are not reset between the two runs, so 2 means one request in the failed run and
  // one in the retry.
  EXPECT_EQ(world.Gets("bundleassets.zip"), 2);
  EXPECT_EQ(world.Local("packed.data"), "from the pack");
  EXPECT_EQ(world.Local("BundleAssets"), "manifest v4");
  EXPECT_TRUE(world.HasLocal("version_0_old.txt"));
}

TEST_F(UpdateResourcesManagerTest, APackThatCannotBeUnpackedFailsThePartAndWritesNothingOutside) {
  Files files = NumberedFiles(99, "file", "v2");
  const std::string zipPath = world.writable.String() + "/bad.zip";
  // From inside the bundle folder "../x" would land directly in the writable folder, which is
  // where the check below looks. The harmless entry comes first, to show that it is not installed
  // either.
  ASSERT_TRUE(testsupport::WriteZip(zipPath, {{"good.data", "g"}, {"../x", "outside"}}));
  // With 99 files, the pack is the hundredth change, which is enough to have it unpacked even
  // though no manifest is listed.
  files.emplace_back("bundleassets.zip", *engine::ReadWholeFile(zipPath));
  world.Publish(0, "2", files);
  EXPECT_FALSE(Update());
  EXPECT_FALSE(world.writable.Exists("x"));
  EXPECT_FALSE(world.HasLocal("good.data"));
  EXPECT_FALSE(world.HasLocal("version_0_old.txt"));
  EXPECT_FALSE(world.writable.Exists("temp"));

  // Bytes that are no zip at all fail the same way.
  files.back().second = "not a zip";
  world.Publish(0, "2", files);
  EXPECT_FALSE(Update());

  // An entry below a file that an earlier entry made: none of the pack is installed.
  ASSERT_TRUE(testsupport::WriteZip(zipPath, {{"good.data", "g"}, {"a", "file a"}, {"a/b", "under a"}}));
  files.back().second = *engine::ReadWholeFile(zipPath);
  world.Publish(0, "2", files);
  // Here "a" is already a file, so "a/b" cannot be created below it. The entries before the clash,
  // "good.data" and "a", must not appear in the bundle folder.
  EXPECT_FALSE(Update());
  EXPECT_FALSE(world.HasLocal("good.data"));
  EXPECT_FALSE(world.HasLocal("a"));
  EXPECT_FALSE(world.writable.Exists("BundleAssets.unzip"));
  EXPECT_FALSE(world.HasLocal("version_0_old.txt"));
}

TEST_F(UpdateResourcesManagerTest, AListedNameOutsideTheBundleFolderFailsTheFile) {
  world.Publish(0, "2", {{"../evil.data", "evil"}});
  // The bytes are put on the server above the resource folder too, so a client that followed the
  // name would find something to write.
  world.server.Put("/evil.data", "evil");
  EXPECT_FALSE(Update());
  EXPECT_FALSE(world.writable.Exists("evil.data"));
}

TEST_F(UpdateResourcesManagerTest, PartOnesListIsFetchedOnlyForPartOneOrOnceItIsInstalled) {
  world.Publish(0, "2", NumberedFiles(1, "a"));
  world.Publish(1, "2", NumberedFiles(1, "b"));
  EXPECT_TRUE(Update(BundlePart::BundlePart0));
  // Part 1 has never been installed, so updating part 0 does not even ask for its list.
  EXPECT_EQ(world.Gets("version_1.txt"), 0);
  EXPECT_FALSE(UpdateResourcesManager::checkOtherPartExists(BundlePart::BundlePart1));

  EXPECT_TRUE(Update(BundlePart::BundlePart1));
  EXPECT_EQ(outcome->second, BundlePart::BundlePart1);
  EXPECT_EQ(world.Local("b0.data"), "bytes of b0");
  EXPECT_TRUE(UpdateResourcesManager::checkOtherPartExists(BundlePart::BundlePart1));

  world.server.ResetCounts();
  EXPECT_TRUE(Update(BundlePart::BundlePart0));
  // After part 1 is installed, an update started for part 0 asks for part 1's list as well.
  EXPECT_EQ(world.Gets("version_1.txt"), 1);
}

TEST_F(UpdateResourcesManagerTest, AListedNameWithASpaceMarkIsFetchedAndStoredWithItsSpace) {
  // The list names the file in mixed case with the mark; the server and the disk have the space.
  const std::string bytes = "menu bundle";
  // The list is put on the server by hand, because the name in it differs from the path the file
  // is served under.
  world.server.Put(world.ServerPath("version_0.txt"),
                   hotupdatetest::ListText("2", {{"UI/Main[-Space-]Menu.unity3d", bytes}}));
  world.server.Put(world.ServerPath("ui/main menu.unity3d"), bytes);
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Local("ui/main menu.unity3d"), bytes);
  EXPECT_FALSE(world.HasLocal("ui/main[-space-]menu.unity3d"));
  const auto installed = UpDateConfigData::Read(world.writable.String() + "/BundleAssets/version_0_old.txt");
  ASSERT_TRUE(installed);
  ASSERT_EQ(installed->filelist.size(), 1u);
  // The installed list keeps the mark with its capital S while the rest of the name is lower case.
  // Only the request and the path on disk turn the mark into a space.
  EXPECT_EQ(installed->filelist[0].filename, "ui/main[-Space-]menu.unity3d");
}

TEST_F(UpdateResourcesManagerTest, ListsWithAnyLineEndingAreReadAndTheirFilesFetched) {
  const struct {
    const char* ending;
    const char* why;
  } cases[] = {{"\n", "LF"}, {"\r\n", "CR LF"}, {"\r", "lone CR"}};
  int version = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The version is part of the names, so each line ending fetches new files and the request
    // count of 1 needs no reset.
    const Files files = NumberedFiles(2, std::string("e") + std::to_string(version) + "_");
    std::string text = hotupdatetest::ListText(std::to_string(version), files);
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      text.replace(at, 1, c.ending);
      // Moves to the last character of the inserted ending. For CR LF at positions 2 and 3 the
      // search goes on from 4; starting at 3 it would find the LF just written and never finish.
      at += std::string(c.ending).size() - 1;
    }
    world.Publish(0, std::to_string(version), files);
    // Publish has already put a list beside the files; this replaces it with the one using the
    // other line ending.
    world.server.Put(world.ServerPath("version_0.txt"), text);
    EXPECT_TRUE(Update());
    for (const auto& [name, bytes] : files) {
      EXPECT_EQ(world.Gets(name), 1) << name;
      EXPECT_EQ(world.Local(name), bytes) << name;
    }
    const auto installed =
        UpDateConfigData::Read(world.writable.String() + "/BundleAssets/version_0_old.txt");
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->ClinetVertion, std::to_string(version));
    EXPECT_EQ(installed->filelist.size(), 2u);
    ++version;
  }
}

TEST_F(UpdateResourcesManagerTest, AFetchedListThatIsNoListFailsThePartAndInstallsNothing) {
  world.Installed(0, "1", NumberedFiles(1));
  // No text, a line that never ends, and a version line with nothing after it: each is refused,
  // and the list installed before stays as it was.
  for (const char* text : {"", "one line without an end", "2\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    world.server.Put(world.ServerPath("version_0.txt"), text);
    EXPECT_FALSE(Update());
    EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText("1", NumberedFiles(1)));
    EXPECT_FALSE(world.HasLocal("version_0.txt"));
  }
}

TEST_F(UpdateResourcesManagerTest, MdFiveTextsCompareWithoutRegardToCase) {
  Files files = NumberedFiles(2, "md");
  std::string upper = hotupdatetest::ListText("2", files);
  for (const auto& [name, bytes] : files) {
    const std::string digest = engine::Md5::Of(bytes);
    // The digest is replaced where it first occurs, so names and sizes keep their form and only
    // the digests change case.
    upper.replace(upper.find(digest), digest.size(), Upper(digest));
  }
  // Upper-case digests in the list: the fetched bytes match them.
  world.Publish(0, "2", files);
  world.server.Put(world.ServerPath("version_0.txt"), upper);
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Local("md0.data"), "bytes of md0");
  // A new version whose files have the same digests in lower case: nothing changed.
  world.Publish(0, "3", files);
  world.server.ResetCounts();
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("md0.data"), 0);
  EXPECT_EQ(world.Gets("md1.data"), 0);
  // A finished record in upper case is a finished file too.
  world.Installed(0, "1", {});
  // The empty installed list makes both files changes again. Only md0 is recorded as finished, so
  // md1 is the one requested.
  world.writable.Write("BundleAssets/download.txt", "md0.data\t" + Upper(engine::Md5::Of(files[0].second)));
  world.Publish(0, "4", files);
  world.server.ResetCounts();
  EXPECT_TRUE(Update());
  EXPECT_EQ(world.Gets("md0.data"), 0);
  EXPECT_EQ(world.Gets("md1.data"), 1);
}

TEST_F(UpdateResourcesManagerTest, AFileLargerThanItsListedSizeFailsThePartAndNothingOfItStays) {
  const std::string bytes(5000, 's');
  std::string list = hotupdatetest::ListText("2", {{"sized.data", bytes}});
  // Searching from the end finds the size, which follows the digest on the line, even if the
  // digest itself happened to contain the same four digits.
  list.replace(list.rfind("5000"), 4, "100");
  world.Installed(0, "1", {});
  world.server.Put(world.ServerPath("version_0.txt"), list);
  world.server.Put(world.ServerPath("sized.data"), bytes);
  // Dripped, the body would take minutes: the file is refused on its GET's announced length
  // before even the listed 100 bytes of it have been sent.
  world.server.SetFault(world.ServerPath("sized.data"), HttpFault::Drip, 1);
  EXPECT_FALSE(Update());
  EXPECT_LT(world.server.DrippedBytes(world.ServerPath("sized.data")), 100u);
  EXPECT_FALSE(world.HasLocal("sized.data"));
  // Neither the file nor its partly transferred form under the ".download" name is left behind.
  EXPECT_FALSE(world.HasLocal("sized.data.download"));
  EXPECT_EQ(world.Local("version_0_old.txt"), hotupdatetest::ListText("1", {}));
}

TEST_F(UpdateResourcesManagerTest, TheDifferenceOfTwoLists) {
  const auto list = [](const std::string& text) { return UpDateConfigData::Parse(text); };
  const auto installed = list("1\n#\na.data\tm1\t1\nb.data\tm2\t2\n");
  const auto fetched =
      list("2\r\n#\r\nA.data\tm1\t1\r\nb.data\tm3\t2\textra\r\nc.data\tm4\t3\r\nshort\tm\r\n");
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->filelist.size(), 3u);  // the line of two fields is skipped; names lower case
  const auto names = [](const std::vector<updateFileInfo>& files) {
    std::vector<std::string> out;
    for (const auto& f : files) out.push_back(f.filename);
    return out;
  };
  // a.data is unchanged, so only b.data and c.data remain.
  EXPECT_EQ(names(UpdateResourcesManager::getDiffList(installed, fetched, {})),
            (std::vector<std::string>{"b.data", "c.data"}));
  // A finished record with the listed digest m4 takes c.data out as well.
  EXPECT_EQ(names(UpdateResourcesManager::getDiffList(installed, fetched, {{"c.data", "m4"}})),
            std::vector<std::string>{"b.data"});
  // With no installed list all three files are changes, and the finished record removes a.data.
  EXPECT_EQ(names(UpdateResourcesManager::getDiffList(std::nullopt, fetched, {{"a.data", "m1"}})),
            (std::vector<std::string>{"b.data", "c.data"}));
  EXPECT_TRUE(UpdateResourcesManager::getDiffList(installed, std::nullopt, {}).empty());
  // The installed list names no files, but its version equals the fetched one, so the files are
  // not compared.
  EXPECT_TRUE(UpdateResourcesManager::getDiffList(list("2\n#\n"), fetched, {}).empty());
  EXPECT_FALSE(list("only one line"));
  // A lone CR ends a line as LF and CR LF do.
  const auto lone = list("2\r#\rA.data\tm1\t1\rb.data\tm3\t2\r");
  ASSERT_TRUE(lone);
  EXPECT_EQ(names(lone->filelist), (std::vector<std::string>{"a.data", "b.data"}));
  EXPECT_EQ(lone->ClinetVertion, "2");
}

}  // namespace
