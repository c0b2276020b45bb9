/*
 * Checks how a country flag is found and chosen: by its place in the flag table, by the player's
 * profile and by the country the device reports. The tests first put rows into the table and,
 * where the device matters, an answer into a recording Java bridge, then ask the manager. The
 * manager is one shared instance that keeps the country it has computed, so the loop over device
 * answers destroys it before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/MailMapTables.h"
#include "data/TableDefine.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "player/CFlagManager.h"
#include "player/CUserProfile.h"
#include "tests/support/TableRows.h"

namespace {

// The id is the code that lookups take and return; the index only orders the rows. The texture is
// built from row->country, because the parameter has been moved from by then.
std::shared_ptr<FlagData> FlagRow(int id, int index, std::string country) {
  auto row = std::make_shared<FlagData>();
  row->id = id;
  row->index = index;
  row->country = std::move(country);
  row->texture = "flag_" + row->country;
  return row;
}

class CFlagManagerTest : public testing::Test {
 protected:
  // The current bridge is shared by the process, so TearDown takes it away again and later tests
  // do not reach this recording.
  void SetUp() override { android::JavaBridge::SetCurrent(java); }
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }
  void Flags(std::vector<std::shared_ptr<FlagData>> rows) {
    testsupport::SetTableRows(TableDefine::flag_config, rows);
  }
  void DeviceSays(const android::JavaValue& answer) {
    java->Answer(android::RecordingJavaBridge::kActivity, "GetNationIso", answer);
  }
  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
};

TEST_F(CFlagManagerTest, RowsAreOrderedByIndexEqualIndexesKeepTableOrder) {
  Flags({FlagRow(1, 3, "DE"), FlagRow(2, 1, "FR"), FlagRow(3, 3, "IT"), FlagRow(4, 2, "ES")});
  std::vector<int> ids;
  for (const auto& row : CFlagManager::GetInstance().GetFlagClientData()) ids.push_back(row->id);
  // Ids 1 and 3 share index 3 and stay in table order, so the sort has to be stable.
  EXPECT_EQ(ids, (std::vector{2, 4, 1, 3}));
}

TEST_F(CFlagManagerTest, CodesAndCountriesMapExactlyAndAnUnknownOneGivesTheEmptyRow) {
  Flags({FlagRow(1, 1, "DE"), FlagRow(2, 2, "FR")});
  CFlagManager& flags = CFlagManager::GetInstance();
  EXPECT_EQ(flags.GetFlagCode("FR"), 2);
  // The match respects case, so a lower-case code finds nothing and gives 0. That is why the
  // device's answer is upper-cased before the lookup in the next test.
  EXPECT_EQ(flags.GetFlagCode("fr"), 0);
  EXPECT_EQ(flags.GetFlagCode("XX"), 0);
  EXPECT_EQ(flags.GetFlagIso(1), "DE");
  EXPECT_EQ(flags.GetFlagIso(9), "");
  EXPECT_EQ(flags.GetFlagClientData(9)->id, 0);
  response::UserProfile profile;
  profile.set_nationalflag(2);
  CUserProfile::UpdateData(profile);
  EXPECT_EQ(flags.GetFlagServerData()->country, "FR");
}

TEST_F(CFlagManagerTest, TheDeviceCountryIsUpperCasedAndAskedOnce) {
  Flags({FlagRow(1, 1, "DE"), FlagRow(2, 2, "FR")});
  DeviceSays(std::string("fr"));
  EXPECT_EQ(CFlagManager::GetInstance().GetNativeFlagCode(), 2);
  // The upper case serves the lookup only: the text is still returned as the device gave it. Both
  // calls together ask the device once.
  EXPECT_EQ(CFlagManager::GetInstance().GetNationISO(), "fr");
  EXPECT_EQ(java->calls().size(), 1u);
}

// A device without a country gets a random row other than the last, kept for the run; a table
// of one row gives that row and an empty one "UN", never an index out of range.
TEST_F(CFlagManagerTest, ADeviceWithoutACountryTakesARandomRowOtherThanTheLast) {
  struct Case {
    std::vector<std::shared_ptr<FlagData>> rows;
    android::JavaValue answer;
    bool fails;
    std::set<std::string> possible;
  };
  // The last row is left out of the draw: "IT" is missing from the first set, and with two rows
  // only "DE" remains.
  const Case cases[] = {
      {{FlagRow(1, 1, "DE"), FlagRow(2, 2, "FR"), FlagRow(3, 3, "IT")},
       std::string("UN"),
       false,
       {"DE", "FR"}},
      {{FlagRow(1, 1, "DE"), FlagRow(2, 2, "FR")}, std::string(), false, {"DE"}},
      {{FlagRow(1, 1, "DE"), FlagRow(2, 2, "FR")}, std::monostate(), true, {"DE"}},
      {{FlagRow(1, 1, "DE")}, std::string("UN"), false, {"DE"}},
      {{}, std::string(), false, {"UN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    Flags(c.rows);
    CFlagManager::DestroyInstance();  // a manager of its own: the country is computed once per manager
    CFlagManager& flags = CFlagManager::GetInstance();
    if (c.fails) {
      java->Fail(android::RecordingJavaBridge::kActivity, "GetNationIso", "no activity");
    } else {
      DeviceSays(c.answer);
    }
    // Opened before the first GetNationISO, as the failure is logged while the country is
    // computed.
    engine::LogCapture capture;
    const std::string chosen = flags.GetNationISO();
    EXPECT_TRUE(c.possible.count(chosen)) << chosen;
    EXPECT_EQ(capture.Contains("iso load fail"), c.fails);
    // A fresh draw on each call would show here: with two equally likely rows, five more draws
    // agree with the first only once in 32 runs.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags.GetNationISO(), chosen);
  }
}

// A random row without a country is the answer of the run too: the device is asked once.
TEST_F(CFlagManagerTest, TheCountryChosenStaysForTheRunEvenWhenEmpty) {
  // With the last of two rows left out, row 1 is certain to be drawn.
  Flags({FlagRow(1, 1, ""), FlagRow(2, 2, "FR")});
  DeviceSays(std::string("UN"));
  CFlagManager& flags = CFlagManager::GetInstance();
  EXPECT_EQ(flags.GetNationISO(), "");
  EXPECT_EQ(flags.GetNativeFlagCode(), 1);
  EXPECT_EQ(flags.GetNationISO(), "");
  EXPECT_EQ(java->calls().size(), 1u);
}

}  // namespace
