/*
 * Packs a small configuration asset into a bundle in a temporary folder, points the engine's
 * packaged folder at it and reads the values back through ClientConfig::Get. Each test sets up its
 * own engine and chooses the packaged folder before its first Get.
 */
#include <gtest/gtest.h>

#include "core/ClientConfig.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ClientConfig, ReadsTheConfigurationAssetOfThePackagedFolder) {
  engine::Engine eng;
  testsupport::TempFolder packaged;
  engine::BundleWriter writer;
  writer.Add(
      "ClientConfig.asset", engine::AssetKind::Config,
      R"(<Config><Value key="RC4_KEY_ENCRYPT" value="a test key 1234"/><Value key="Other" value="x"/></Config>)");
  writer.Write(packaged.Path() / ClientConfig::kBundle);
  engine::Paths::SetPackagedFolder(packaged.String());

  EXPECT_EQ(ClientConfig::Get("RC4_KEY_ENCRYPT"), "a test key 1234");
  EXPECT_EQ(ClientConfig::Get("Other"), "x");
  EXPECT_EQ(ClientConfig::Get("Missing"), "");
}

TEST(ClientConfig, WithoutTheAssetEveryValueIsEmptyAndTheGapIsLogged) {
  engine::Engine eng;
  testsupport::TempFolder packaged;
  engine::Paths::SetPackagedFolder(packaged.String());
  engine::LogCapture log;
  EXPECT_EQ(ClientConfig::Get("RC4_KEY_ENCRYPT"), "");
  // A missing key and a missing asset both read as an empty string, so the logged error is checked
  // as well.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the client configuration is empty"));
}

}  // namespace
