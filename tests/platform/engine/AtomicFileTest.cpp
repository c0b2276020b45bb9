#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

// Two processes write one file over and over while this one reads it in a loop: every read
// finds one writer's whole file (with one temp file shared between writers, a read found it
// empty or cut short and a writer's rename failed), and no temp file stays.
TEST(AtomicFile, TwoWriterProcessesAndAReaderInALoopSeeOnlyWholeFiles) {
  testsupport::TempFolder folder;
  const std::string path = (folder.Path() / "settings.json").string();
  const std::string contents[] = {std::string(64 << 10, 'a') + "end a", std::string(96 << 10, 'b') + "end b"};
  ASSERT_FALSE(engine::WriteFileAtomically(path, contents[0]));
  constexpr int kWrites = 100;
  std::vector<pid_t> writers;
  for (const auto& content : contents) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kWrites; ++i) failures += engine::WriteFileAtomically(path, content).has_value();
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  int loads = 0, torn = 0, running = 2;
  while (running > 0) {
    const auto bytes = engine::ReadWholeFile(path);
    ++loads;
    if (!bytes || (*bytes != contents[0] && *bytes != contents[1])) ++torn;
    for (auto& pid : writers) {
      int status = 0;
      if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
        pid = 0;
        --running;
      }
    }
  }
  EXPECT_GT(loads, 0);
  EXPECT_EQ(torn, 0) << "of " << loads << " loads";
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"settings.json"});
}

TEST(AtomicFile, WritesKeepTheirModeAndLeftoversOfGoneWritersAreRemoved) {
  testsupport::TempFolder folder;
  const std::string path = (folder.Path() / "a.bin").string();
  ASSERT_FALSE(engine::WriteFileAtomically(path, "x", engine::FileAccess::OwnerOnly));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(engine::ReadWholeFile(path, 0), std::nullopt);  // larger than the caller allows
  EXPECT_EQ(engine::ReadWholeFile(path, 1), "x");

  folder.Write("a.bin.tmp.4194305.0", "partial");  // no process id goes above 2^22
  folder.Write("a.bin.tmp.notours", "kept");
  folder.Write("b.bin.tmp", "another file's");
  const auto removed = engine::RemoveLeftoverTempFiles(path);
  EXPECT_EQ(removed, std::vector<std::string>{(folder.Path() / "a.bin.tmp.4194305.0").string()});
  EXPECT_TRUE(folder.Exists("a.bin.tmp.notours"));
  EXPECT_TRUE(folder.Exists("b.bin.tmp"));
}

}  // namespace
