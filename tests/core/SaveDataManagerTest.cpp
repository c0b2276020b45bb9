/*
 * Checks the small local writes of SaveDataManager in temporary folders: a first-login flag kept
 * in the settings store, and replay bytes written to files. Success is judged by reading the file
 * back, failure by the returned false together with a logged error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "core/SaveDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

// A view, not a copy: the text must outlive the span. The length comes from the view, so zero
// bytes inside it are kept.
std::span<const char> Bytes(std::string_view text) {
  return {text.data(), text.size()};
}

TEST(SaveDataManager, TheFirstLoginFlagIsWrittenButNeverMakesAFirstLogin) {
  testsupport::TempFolder folder;
  engine::Paths::SetWritableFolder(folder.String());
  engine::SettingsStore::Reload();
  EXPECT_FALSE(SaveDataManager::IsFirstLogin());
  for (bool entered : {true, false}) {
    SaveDataManager::UpdateFirstLogin(entered);
    // The default of -1 tells a flag that was never written from one written as 0.
    EXPECT_EQ(engine::SettingsStore::GetInt("_enter_first", -1), entered ? 1 : 0);
    EXPECT_FALSE(SaveDataManager::IsFirstLogin());
  }
}

TEST(SaveDataManager, WritingReplacesTheFileWithTheBytes) {
  testsupport::TempFolder folder;
  // The old content is longer than the new, so a write that did not truncate would leave a visible
  // tail.
  folder.Write("replay.bytes", "an older and longer replay");
  const std::string path = (folder.Path() / "replay.bytes").string();
  // The length 9 is given because the text has a zero byte after "new"; a write that treated it as
  // a C string would stop after three bytes.
  ASSERT_TRUE(SaveDataManager::WriteDataToLocal(Bytes(std::string_view("new\0bytes", 9)), path));
  EXPECT_EQ(folder.Read("replay.bytes"), std::string("new\0bytes", 9));
  int files = 0;  // the file itself, no temp file of the write beside it
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(SaveDataManager, ACityBattleReplayGoesToTheWritableFolderOnly) {
  testsupport::TempFolder folder;
  engine::Paths::SetWritableFolder(folder.String());
  ASSERT_TRUE(SaveDataManager::SaveTestCityBattle(Bytes("replay")));
  EXPECT_EQ(folder.Read("city_battle.bytes"), "replay");

  engine::Paths::SetWritableFolder("");
  engine::LogCapture log;
  EXPECT_FALSE(SaveDataManager::SaveTestCityBattle(Bytes("replay")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no writable folder"));
}

TEST(SaveDataManager, AFileThatCannotBeWrittenIsReportedAndLogged) {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  // The folder "missing" is never created, so the file cannot be opened; the write does not create
  // parent folders.
  const std::string path = (folder.Path() / "missing" / "replay.bytes").string();
  EXPECT_FALSE(SaveDataManager::WriteDataToLocal(Bytes("x"), path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write"));
}

}  // namespace
