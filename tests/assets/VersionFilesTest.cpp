/*
 * Checks how the server list and version.txt are read, and how two app versions are compared.
 * Server list text goes straight into ServerListConfigData, while version.txt is either parsed
 * from a string or read from a temporary folder set as the packaged folder. Malformed input has
 * two outcomes: the server list throws, whereas version.txt yields empty values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/ServerListConfigData.h"
#include "assets/VersionCheckManage.h"
#include "assets/VersionHelper.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"

namespace {

// The flag is spliced between two raw strings, inside the quotes of its attribute. Anything in
// extra lands just before the closing Root tag, still inside the document.
std::string ServerList(const std::string& flag, const std::string& extra = "") {
  return R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <ClientAddress><Android release="https://store.example/app"/></ClientAddress>
  <ResourcesAddress><Android release="http://res.example/" extra="ignored"/></ResourcesAddress>
  <ClientVersion><Android minVersion="1.1.5" maxVersion="9.0.0"/></ClientVersion>
  <ResourceVersion><Android Version="44"/></ResourceVersion>
  <UpdateFlag><Android Flag=")" +
         flag + R"("/></UpdateFlag>)" + extra + "</Root>";
}

TEST(ServerListConfigData, ReadsTheFiveElementsAndFormsTheResourceAddress) {
  testsupport::TempFolder packaged;
  packaged.Write("version.txt", "AppVersion=1.0.3\nResVersion=12");
  engine::Paths::SetPackagedFolder(packaged.String());
  // The unknown Other element must not disturb the reading. The resource address joins the listed
  // base with the packaged ResVersion, so 12 gives R12; the list's own version, 44, plays no part
  // in it.
  const ServerListConfigData config(ServerList("2", "<Other a=\"b\"/>"));
  EXPECT_EQ(config.ClientDownLoadAddress(), "https://store.example/app");
  EXPECT_EQ(config.minClientVersion(), "1.1.5");
  EXPECT_EQ(config.maxClientVersion(), "9.0.0");
  EXPECT_EQ(config.ResourcesVersion(), "44");
  EXPECT_EQ(config.UpdateFlag(), "2");
  EXPECT_EQ(config.ResourceDownLoadAddress(), "http://res.example/Android/R12/BundleAssets/");
}

TEST(ServerListConfigData, ADocumentThatIsNoXmlOrLacksAnAttributeFails) {
  EXPECT_THROW(ServerListConfigData("not xml <"), std::runtime_error);
  EXPECT_THROW(ServerListConfigData("<Root/>"), std::runtime_error);
  std::string noFlag = ServerList("1");
  // Eight is the length of Flag="1", so the whole attribute is swapped for one with another name
  // and the XML stays well formed.
  noFlag.replace(noFlag.find("Flag=\"1\""), 8, "Other=\"1\"");
  // Braces are needed here: with parentheses around a plain name, the statement would declare a
  // new variable called noFlag instead of building a config from the string.
  EXPECT_THROW(ServerListConfigData{noFlag}, std::runtime_error);
}

TEST(VersionHelper, ReadsKeysWithLineEndingsSpacesAndATrailingBreak) {
  struct Case {
    const char* text;
    const char* app;
    const char* res;
  };
  const Case cases[] = {
      {"AppVersion=1.0.3\r\nResVersion=7", "1.0.3", "7"},
      {"AppVersion = 1.0.3 \nResVersion= 7", "1.0.3", "7"},
      {"AppVersion=1.0.3\nResVersion=7\n", "1.0.3", "7"},  // a trailing break is tolerated
      {"AppVersion=1.0.3\nno equals sign", "", ""},        // an error: every value empty
      {"AppVersion=1\nAppVersion=2", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto table = VersionHelper::Parse(c.text);
    // A failed parse and an absent key both read as an empty string, which lets one table of cases
    // cover good and bad text.
    const auto value = [&](const char* key) {
      if (!table) return std::string();
      const auto found = table->find(key);
      return found == table->end() ? std::string() : found->second;
    };
    EXPECT_EQ(value("AppVersion"), c.app);
    EXPECT_EQ(value("ResVersion"), c.res);
  }
}

TEST(VersionHelper, AMissingFileLeavesEveryValueEmpty) {
  testsupport::TempFolder packaged;
  engine::Paths::SetPackagedFolder(packaged.String());
  EXPECT_EQ(VersionHelper::AppVersion(), "");
  EXPECT_EQ(VersionHelper::getValue("Other"), "");
}

TEST(VersionCheck, TheAppVersionIsComparedFromTheFirstPositionAndStopsAtTheFirstDifference) {
  struct Case {
    const char* app;
    const char* min;
    std::optional<bool> below;
  };
  // Positions compare as numbers, so 1.10.0 is above 1.9.9 because 10 exceeds 9. No answer is
  // given when a position is not a number, when the app version is empty, or when one version runs
  // out with every shared position equal, as with 1.0.0 and 1.0. In 0.9 against 1.0 the first
  // position has already decided.
  const Case cases[] = {
      {"1.2.0", "1.1.5", false},  // newer: an earlier position decides
      {"1.1.5", "1.1.5", false},   {"2.0.0", "1.0.0", false},
      {"1.0.9", "1.1.0", true},    {"1.10.0", "1.9.9", false},
      {"0.9", "1.0", true},        {"1.0.0", "1.0", std::nullopt},
      {"", "1.0.0", std::nullopt}, {"1.a.0", "1.0.0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.app) + " vs " + c.min);
    EXPECT_EQ(VersionCheckManage::IsBelowMinimum(c.app, c.min), c.below);
  }
}

}  // namespace
