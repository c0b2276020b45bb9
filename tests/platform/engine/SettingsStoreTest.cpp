/*
 * Drives a process-wide store of ints, floats and strings through set, save and reload, and checks
 * both the values and the files left in the folder. Getters answer from memory, Save writes
 * settings.json, and Reload replaces the memory with what the file holds. The tests therefore
 * save, change or clear the memory, reload and look again. Other tests plant damaged, partial or
 * unwritable files and expect a log line and a store that still works.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { UseFolder(folder.String()); }
  // The folder has to be set before Reload, which looks for the file there. Reloading also drops
  // the values an earlier test left in memory, since the store outlives the fixture.
  void UseFolder(const std::string& path) {
    engine::Paths::SetWritableFolder(path);
    SettingsStore::Reload();
  }
  testsupport::TempFolder folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndReload) {
  const std::vector<std::pair<std::string, int32_t>> ints = {{"NewAccount", 100},
                                                             {"min", std::numeric_limits<int32_t>::min()},
                                                             {"max", std::numeric_limits<int32_t>::max()},
                                                             {"zero", 0}};
  // JSON has no number for infinity, so these two show that the store writes and reads them in
  // some other form.
  const std::vector<std::pair<std::string, float>> floats = {
      {"volume", 0.1f},
      {"tiny", 1e-38f},
      {"big", 3.4e38f},
      {"neg", -2.5f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()}};
  // Quotes, backslashes, control characters, text outside ASCII and a value that is itself JSON
  // must all come back unchanged, in keys as well as in values.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"pfname", "google"},
      {"empty", ""},
      {"quotes \"and\" \\slashes", "line\nbreak\ttab"},
      {"ключ 名前", "значение 値 😀"},
      {"1001_push_local_cache", R"([{"id":1}])"}};
  for (const auto& [k, v] : ints) SettingsStore::SetInt(k, v);
  for (const auto& [k, v] : floats) SettingsStore::SetFloat(k, v);
  for (const auto& [k, v] : texts) SettingsStore::SetString(k, v);
  // Kept out of the table because NaN is not equal to itself and would fail the comparison in the
  // loop.
  SettingsStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(SettingsStore::Save());
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename(), "settings.json");  // no temp file stays

  SettingsStore::DeleteAll();  // proves the values below come back from the file
  SettingsStore::Reload();
  // The defaults of 7 and "d" differ from every stored value, so a lost key cannot pass for a
  // stored zero or empty string.
  for (const auto& [k, v] : ints) EXPECT_EQ(SettingsStore::GetInt(k, 7), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(SettingsStore::GetFloat(k, 7.0f), v) << k;
  for (const auto& [k, v] : texts) EXPECT_EQ(SettingsStore::GetString(k, "d"), v) << k;
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("nan", 7.0f)));
}

TEST_F(SettingsStoreTest, UnsavedChangesAreNotInTheFile) {
  SettingsStore::SetInt("saved", 1);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetInt("saved", 2);
  SettingsStore::SetInt("unsaved", 3);
  // Throws away what was set since the save: the first key goes back from 2 to 1 and the second is
  // gone.
  SettingsStore::Reload();
  EXPECT_EQ(SettingsStore::GetInt("saved"), 1);
  EXPECT_FALSE(SettingsStore::HasKey("unsaved"));
}

// A key holds one value of one type. Asking for it as another type gives the caller's default and
// converts nothing, whether the value was just set or came from the file.
TEST_F(SettingsStoreTest, TypesAreKeptApart) {
  SettingsStore::SetInt("k", 5);
  EXPECT_TRUE(SettingsStore::HasKey("k"));
  EXPECT_EQ(SettingsStore::GetInt("k", 9), 5);
  EXPECT_EQ(SettingsStore::GetString("k", "default"), "default");
  EXPECT_EQ(SettingsStore::GetFloat("k", 2.5f), 2.5f);

  SettingsStore::SetFloat("k", 1.5f);  // a new type replaces the old value
  EXPECT_EQ(SettingsStore::GetInt("k", 9), 9);
  EXPECT_EQ(SettingsStore::GetFloat("k"), 1.5f);

  // Text that looks like a number must still be text after the round trip, so the type has to be
  // stored with the value.
  SettingsStore::SetString("k", "5");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Reload();
  EXPECT_EQ(SettingsStore::GetString("k"), "5");
  EXPECT_EQ(SettingsStore::GetInt("k", 9), 9);
  EXPECT_EQ(SettingsStore::GetFloat("k", 2.5f), 2.5f);
  // With no default given, a missing key reads as 0 or as empty text.
  EXPECT_EQ(SettingsStore::GetInt("missing"), 0);
  EXPECT_EQ(SettingsStore::GetString("missing"), "");
}

TEST_F(SettingsStoreTest, DeletionsArePersistedBySave) {
  SettingsStore::SetInt("a", 1);
  SettingsStore::SetString("b", "x");
  SettingsStore::SetFloat("c", 2.0f);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::DeleteKey("a");
  // Deleting a key that is not there is allowed and does not keep the next save from succeeding.
  SettingsStore::DeleteKey("not there");
  EXPECT_FALSE(SettingsStore::HasKey("a"));
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Reload();
  EXPECT_FALSE(SettingsStore::HasKey("a"));
  EXPECT_EQ(SettingsStore::GetString("b"), "x");

  // Clears only the memory; the save that follows is what empties the file.
  SettingsStore::DeleteAll();
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Reload();
  EXPECT_FALSE(SettingsStore::HasKey("b"));
  EXPECT_FALSE(SettingsStore::HasKey("c"));
}

// A file the store could not read is never overwritten: the first save keeps it beside under a
// name saying why, the first free one (earlier kept files stay as they are).
TEST_F(SettingsStoreTest, DamagedFilesStartEmptyAndAreKeptBesideAtTheFirstSave) {
  // A valid file, to cut short for the truncated case.
  SettingsStore::SetInt("a", 1);
  SettingsStore::SetString("b", "text");
  ASSERT_TRUE(SettingsStore::Save());
  const std::string valid = folder.Read("settings.json");

  // The third member is a piece of the warning expected on reload, the fourth the name the old
  // file gets at the first save that has a change.
  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;
    const char* kept;
  };
  // The rows share one folder and run in order, so the numbers build up: the first unreadable file
  // takes the plain name, the next ones .1, .2 and so on. Moving a row changes the names expected.
  // The garbage row gives its length because its first byte is zero and would otherwise end the
  // text.
  const std::vector<Case> cases = {
      {"truncated", valid.substr(0, valid.size() / 2), "corrupt", "settings.json.unreadable"},
      {"empty", "", "corrupt", "settings.json.unreadable.1"},
      {"garbage", std::string("\x00\xff\xfe garbage", 12), "corrupt", "settings.json.unreadable.2"},
      {"array root", "[1,2,3]", "corrupt", "settings.json.unreadable.3"},
      {"entries not an object", R"({"version":1,"entries":[]})", "corrupt", "settings.json.unreadable.4"},
      {"newer version", R"({"version":2,"entries":{"a":{"int":1},"pfname":{"string":"x"}}})", "version",
       "settings.json.version-2"},
      {"version as text", R"({"version":"1","entries":{"a":{"int":1}}})", "version",
       "settings.json.unreadable.5"},
  };
  for (const auto& c : cases) {
    // Replaces the good file that the row before saved, so each row starts from its own damage.
    folder.Write("settings.json", c.bytes);
    engine::LogCapture capture;
    SettingsStore::Reload();
    // Some rows do contain this key, so its absence shows that a file of another version is
    // refused whole and not read in part.
    EXPECT_FALSE(SettingsStore::HasKey("a")) << c.what;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.logged)) << c.what;
    // Nothing changed: a save leaves the damaged file as it is.
    EXPECT_TRUE(SettingsStore::Save()) << c.what;
    // Starting empty does not count as a change, so merely running and saving cannot lose the old
    // file.
    EXPECT_EQ(folder.Read("settings.json"), c.bytes) << c.what;
    EXPECT_FALSE(folder.Exists(c.kept)) << c.what;
    // The store still works; the save with a change keeps the old file first.
    SettingsStore::SetInt("after", 4);
    ASSERT_TRUE(SettingsStore::Save()) << c.what;
    EXPECT_EQ(folder.Read(c.kept), c.bytes) << c.what;
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, std::string("as ") + (folder.Path() / c.kept).string()))
        << c.what;
    SettingsStore::SetInt("again", 5);  // kept once: later saves just write
    ASSERT_TRUE(SettingsStore::Save()) << c.what;
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("after"), 4) << c.what;
  }
  // The first kept file still has its own bytes after six more rows, so later ones did not replace
  // it.
  EXPECT_EQ(folder.Read("settings.json.unreadable"), valid.substr(0, valid.size() / 2));
  // Six rows use this name, the plain one and .1 to .5; a further file would mean that the second
  // save of a row kept one again.
  EXPECT_FALSE(folder.Exists("settings.json.unreadable.6"));
}

TEST_F(SettingsStoreTest, MalformedEntriesAreDroppedAndTheRestKept) {
  // Each bad entry fails by itself: 4294967296 is 2^32 and too big for 32 bits, 1.5 is not whole,
  // and 1e300 is past the largest float of about 3.4e38.
  folder.Write("settings.json", R"({"version":1,"entries":{
      "good int":{"int":3}, "good float":{"float":0.25}, "good text":{"string":"t"},
      "int as text":{"int":"3"}, "int too big":{"int":4294967296}, "int fraction":{"int":1.5},
      "float too big":{"float":1e300}, "unknown type":{"bool":true}, "two types":{"int":1,"float":2},
      "not an object":5, "text as number":{"string":5}}})");
  engine::LogCapture capture;
  SettingsStore::Reload();
  EXPECT_EQ(SettingsStore::GetInt("good int"), 3);
  EXPECT_EQ(SettingsStore::GetFloat("good float"), 0.25f);
  EXPECT_EQ(SettingsStore::GetString("good text"), "t");
  for (const char* bad : {"int as text", "int too big", "int fraction", "float too big", "unknown type",
                          "two types", "not an object", "text as number"}) {
    EXPECT_FALSE(SettingsStore::HasKey(bad)) << bad;
    // The warning has to contain the key, so that the log tells which entry was lost.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, bad)) << bad;
  }
}

TEST_F(SettingsStoreTest, LeftoverTempFilesOfCrashedSavesAreDiscarded) {
  SettingsStore::SetInt("a", 1);
  ASSERT_TRUE(SettingsStore::Save());
  // Saves that crashed before their rename leave partial temp files beside the whole file: of
  // an older build, of a process that is gone (no process id goes above 2^22), of this process.
  // A temp file of a live process is a save under way and stays.
  const std::string partial = R"({"version":1,"entr)";
  // The parent process is running while the test runs, so its id serves as that of another live
  // process.
  const std::string live = "settings.json.tmp." + std::to_string(::getppid()) + ".0";
  // 4194305 is 2^22 + 1, one above the highest possible id, so no running process can have it.
  const std::vector<std::string> leftovers = {"settings.json.tmp", "settings.json.tmp.4194305.3",
                                              "settings.json.tmp." + std::to_string(::getpid()) + ".9"};
  for (const auto& name : leftovers) folder.Write(name, partial);
  folder.Write(live, partial);
  engine::LogCapture capture;
  SettingsStore::Reload();
  EXPECT_EQ(SettingsStore::GetInt("a"), 1);
  for (const auto& name : leftovers) {
    EXPECT_FALSE(folder.Exists(name)) << name;
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "unfinished save " + (folder.Path() / name).string()));
  }
  EXPECT_TRUE(folder.Exists(live));
}

TEST_F(SettingsStoreTest, MissingFileAndFolder) {
  engine::LogCapture capture;
  UseFolder((folder.Path() / "not" / "yet").string());
  EXPECT_FALSE(SettingsStore::HasKey("a"));
  // A missing file is the normal first start, so it is logged as information and not as a warning.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "starting empty"));
  SettingsStore::SetInt("a", 2);
  ASSERT_TRUE(SettingsStore::Save());  // creates the folder
  EXPECT_TRUE(folder.Exists("not/yet/settings.json"));
}

TEST_F(SettingsStoreTest, SaveFailuresAreReportedNotFatal) {
  // A plain file where the folder should be: no folder can be created at that path, whatever
  // rights the test runs with.
  folder.Write("plain-file", "x");
  struct Case {
    const char* what;
    std::string writable;
  };
  const std::vector<Case> cases = {
      {"folder is a file", (folder.Path() / "plain-file").string()},
      {"no folder set", ""},
  };
  for (const auto& c : cases) {
    UseFolder(c.writable);
    // Gives the save something to write; without a change it could succeed without touching the
    // folder.
    SettingsStore::SetInt("a", 1);
    // Begins after the reload, so the error it finds has to come from the save.
    engine::LogCapture capture;
    EXPECT_FALSE(SettingsStore::Save()) << c.what;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "settings")) << c.what;
    EXPECT_EQ(SettingsStore::GetInt("a"), 1) << c.what;  // still in memory
  }
}

}  // namespace
