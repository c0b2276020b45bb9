/*
 * Sets the two process-wide folders and checks that trailing slashes are dropped, except where the
 * slash is the whole path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Paths.h"

namespace {

TEST(Paths, FoldersAreKeptWithoutTrailingSlash) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/data/packaged", "/data/packaged"},
      {"/data/packaged/", "/data/packaged"},
      {"rel/dir//", "rel/dir"},
      {"/", "/"},
      {"", ""},
  };
  for (const auto& [given, kept] : cases) {
    engine::Paths::SetPackagedFolder(given);
    // The added letter covers the given path's slash, so trimming of this folder is checked after
    // the loop instead.
    engine::Paths::SetWritableFolder(given + "w");
    EXPECT_EQ(engine::Paths::PackagedFolder(), kept) << given;
    EXPECT_EQ(engine::Paths::streamingAssetsPath(), kept) << given;
    EXPECT_EQ(engine::Paths::persistentDataPath(), engine::Paths::WritableFolder()) << given;
  }
  engine::Paths::SetWritableFolder("/tmp/w/");
  EXPECT_EQ(engine::Paths::WritableFolder(), "/tmp/w");
  // Still empty from the table's last row.
  EXPECT_EQ(engine::Paths::PackagedFolder(), "");
}

}  // namespace
