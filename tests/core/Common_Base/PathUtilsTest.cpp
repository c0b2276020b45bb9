/*
 * Checks how names become paths below the writable folder, addresses below the packaged folder and
 * web addresses with hashed names. The form of an address depends on the platform that the test
 * sets. PathUtils remembers both the writable folder and the web paths it has found there, so the
 * order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Common_Base/EncryptUtil.h"
#include "core/Common_Base/PathUtils.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Time.h"
#include "tests/support/TempFolder.h"

namespace {

using Common_Base::EncryptUtil;
using Common_Base::PathUtils;
using engine::RuntimePlatform;

// Gives each test a fresh writable folder that exists on disk. The packaged folder is a fixed
// name, so that the expected addresses can be written out in full.
class PathUtilsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetWritableFolder(writable.String());
    engine::Paths::SetPackagedFolder("/app/packaged");
  }
  testsupport::TempFolder writable;
};

TEST_F(PathUtilsTest, TheWritableFolderIsChosenOnceAndNamesAreJoinedToIt) {
  EXPECT_EQ(PathUtils::GetPersistentPath("a/b.txt"), writable.String() + "/a/b.txt");
  engine::Paths::SetWritableFolder("/elsewhere");
  EXPECT_EQ(PathUtils::GetPersistentPath("c"), writable.String() + "/c");  // not looked up again
}

TEST_F(PathUtilsTest, AMissingPersistentFolderIsReportedWithTheFolderChosen) {
  const std::string missing = (writable.Path() / "not-yet").string();
  // Replaced before the first lookup, because that lookup settles the folder.
  engine::Paths::SetWritableFolder(missing);
  engine::LogCapture log;
  const std::string path = PathUtils::GetPersistentPath("x");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "get sdCard Path"));
  EXPECT_EQ(path, PathUtils::SdCardPath() + "/x");
  EXPECT_EQ(PathUtils::SdCardPath(), missing);  // no "/sdcard/" in it: the app's own folder
}

TEST_F(PathUtilsTest, NamesThatWouldLeaveTheFoldersAreRefused) {
  // "a/../../b" starts inside the folder but climbs one level above it. The last name is built
  // with its length so that the NUL byte and the "b" after it are part of the name.
  for (const std::string& name :
       std::vector<std::string>{"../x", "a/../../b", "..", "/etc/passwd", std::string("a\0b", 3)}) {
    engine::LogCapture log;
    EXPECT_EQ(PathUtils::GetPersistentPath(name), "") << name;
    EXPECT_EQ(PathUtils::SteamingAssetsPath(name), "") << name;
    EXPECT_EQ(PathUtils::WebPathForUnEncrypt(name), "") << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "would leave the app's folders")) << name;
  }
  // Two dots are refused only as a whole path segment; inside a longer name they are ordinary
  // characters.
  EXPECT_EQ(PathUtils::GetPersistentPath("..hidden/a..b"), writable.String() + "/..hidden/a..b");
}

TEST_F(PathUtilsTest, AddressesByPlatform) {
  struct Case {
    RuntimePlatform platform;
    std::string www;
    std::string packaged;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, "file:///data/x", "/app/packaged/f.txt"},
      {RuntimePlatform::LinuxPlayer, "/data/x", "file:////app/packaged/f.txt"},
      {RuntimePlatform::Editor, "/data/x", "file:////app/packaged/StreamingAssets/f.txt"},
      {RuntimePlatform::WindowsPlayer, "/data/x", "file:////app/packaged/StreamingAssets/f.txt"},
  };
  for (const auto& c : cases) {
    engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(PathUtils::GetWWWPath("/data/x"), c.www);
    EXPECT_EQ(PathUtils::SteamingAssetsPath("f.txt"), c.packaged);
    // Texts that already carry a scheme come back unchanged on each of the four platforms.
    for (const char* address : {"http://h/x", "https://h/x", "ftp://h/x", "file:///x", "jar:file:///a!/x"})
      EXPECT_EQ(PathUtils::GetWWWPath(address), address);
  }
  // The platform is still WindowsPlayer from the last case, and the ".." is left unresolved.
  EXPECT_EQ(PathUtils::ProjectPath(), "file:////app/packaged/../");
}

TEST_F(PathUtilsTest, WebPathsPreferTheWritableCopyAndRememberIt) {
  engine::Application::SetPlatform(RuntimePlatform::Android);
  const std::string hashed = EncryptUtil::GetRealFileName("ui/icon.png");
  // With no writable copy the packaged address is given. That answer is not remembered, or the
  // copy written next would not be found.
  EXPECT_EQ(PathUtils::WebPath("ui/icon.png"), "/app/packaged/" + hashed);

  // The hashed name contains a folder, which is made before the file is written into it.
  std::filesystem::create_directories(writable.Path() / EncryptUtil::GetEncryptFilePathName("ui/icon.png"));
  ASSERT_FALSE(engine::WriteFileAtomically(writable.String() + "/" + hashed, "png"));
  EXPECT_EQ(PathUtils::WebPath("ui/icon.png"), "file://" + writable.String() + "/" + hashed);
  EXPECT_EQ(PathUtils::PersistentPathDict().count(hashed), 1u);
  // With the file gone, the same answer can only come from the dictionary.
  std::filesystem::remove(writable.String() + "/" + hashed);
  EXPECT_EQ(PathUtils::WebPath("ui/icon.png"), "file://" + writable.String() + "/" + hashed);  // remembered

  EXPECT_EQ(PathUtils::WebPathForUnEncrypt("plain.txt"), "/app/packaged/plain.txt");
}

TEST_F(PathUtilsTest, AssetNamesLoseTheirLastExtension) {
  EXPECT_EQ(PathUtils::GetAssetName("ui/icon.big.png"), "ui/icon.big");
  EXPECT_EQ(PathUtils::GetAssetName("noext"), "noext");
}

}  // namespace
