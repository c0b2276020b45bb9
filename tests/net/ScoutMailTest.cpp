/*
 * Reads scout reports from JSON text into nested records and writes them back. The tests cover
 * what a missing or null key leaves behind, a full report, and the values that make the read fail
 * with a JsonRecordError. Nested records and arrays can be absent, which is told apart from being
 * present but empty, so the tests assert that the report is there before they dereference it.
 */
#include <gtest/gtest.h>

#include "core/JsonAnalysis.h"
#include "core/JsonParser.h"
#include "net/records/ScoutMail.h"

namespace {

ScoutMail::ScoutRoot Read(const std::string& text) {
  return JsonAnalysis::GetOjb<ScoutMail::ScoutRoot>(text);
}

TEST(ScoutMail, EmptyObjectGivesNoReport) {
  EXPECT_FALSE(Read("{}").ScoutReport.has_value());
}

// A missing key and a null value count the same: error is missing and name is null, yet both stay
// empty strings, and general (missing) and wall (null) both stay unset.
TEST(ScoutMail, MissingKeysKeepConstructorValues) {
  const auto root = Read(R"({"ScoutReport": {"x": 5, "name": null, "wall": null}})");
  ASSERT_TRUE(root.ScoutReport);
  const ScoutMail::ScoutReport& r = *root.ScoutReport;
  EXPECT_EQ(r.x, 5);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.name, "");
  EXPECT_FALSE(r.wall);
  EXPECT_FALSE(r.general);
  EXPECT_FALSE(r.armyGroup);
  EXPECT_FALSE(r.effects);
}

TEST(ScoutMail, FullReportReadsEveryRecord) {
  // 5000000000 and 6000000000 lie above the int32 maximum of 2147483647, so these amounts need
  // 64-bit members. The unknown key at the end must be skipped without an error.
  const auto root = Read(R"({"ScoutReport": {
    "type": 1, "k": 2, "x": 10, "y": 20, "name": "Bob", "error": "none",
    "general": {"general": {"id": 7, "level": 30, "medal": 2}, "state": 1},
    "resource": {"food": 5000000000, "stone": 2, "wood": 3, "ore": 4, "silver": 5, "isApprox": true},
    "wall": {"isApprox": false, "health": 80, "maxHealth": 100},
    "defendHeroes": [{"id": 1}, {"id": 2, "level": 3}],
    "garrisonGroup": {"heroes": [], "armyGroup": {"type": 4, "totalCount": 9}, "name": "G"},
    "armyGroup": [{"type": 1, "isApprox": true, "armies": [{"id": 101, "type": 2, "count": 6000000000}],
                   "totalCount": 6000000000, "owners": ["A", "B"], "hasGeneral": true}],
    "buildings": [{"id": 5, "level": 12}],
    "effects": [{"id": 9, "endTime": 1700000000, "val": -3}],
    "unknownKey": {"ignored": true}}})");
  ASSERT_TRUE(root.ScoutReport);
  const ScoutMail::ScoutReport& r = *root.ScoutReport;
  EXPECT_EQ(r.name, "Bob");
  EXPECT_EQ(r.error, "none");
  EXPECT_EQ(r.general->general->level, 30);
  EXPECT_EQ(r.general->state, 1);
  EXPECT_EQ(r.resource->food, 5000000000);
  EXPECT_TRUE(r.resource->isApprox);
  EXPECT_EQ(r.wall->maxHealth, 100);
  // ASSERT, because the next check indexes element 1 and must not run on a shorter list.
  ASSERT_EQ(r.defendHeroes->size(), 2u);
  EXPECT_EQ((*r.defendHeroes)[1].level, 3);
  // An empty JSON array gives a list that is present and empty, while the armies key missing from
  // the same garrison leaves its list unset.
  EXPECT_TRUE(r.garrisonGroup->heroes->empty());
  EXPECT_EQ(r.garrisonGroup->armyGroup->totalCount, 9);
  EXPECT_FALSE(r.garrisonGroup->armyGroup->armies);
  const ScoutMail::ArmyGroup& group = (*r.armyGroup)[0];
  EXPECT_EQ((*group.armies)[0].count, 6000000000);
  EXPECT_EQ(*group.owners, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(group.hasGeneral);
  EXPECT_EQ((*r.buildings)[0].level, 12);
  EXPECT_EQ((*r.effects)[0].val, -3);

  // Written back, the report reads the same; absent members are not written.
  const std::string again = JsonParser::Conver2Json(*root.ScoutReport);
  // The written text is wrapped under its key again, read and written a second time. Comparing the
  // two texts covers all written members at once, with no comparison needed for each record type.
  EXPECT_EQ(JsonParser::Conver2Json(Read(R"({"ScoutReport":)" + again + "}").ScoutReport), again);
  EXPECT_EQ(again.find("null"), std::string::npos);  // e.g. the garrison group's absent armies
  EXPECT_EQ(JsonParser::Conver2Json(ScoutMail::ScoutRoot{}), "{}");
}

TEST(ScoutMail, ValuesThatDoNotFitFail) {
  // One bad value deep inside makes the whole read fail; it does not just leave that member at its
  // default. The two x values are each one step outside int32, and 9223372036854775808 is one
  // above the int64 maximum.
  for (const char* text : {
           R"({"ScoutReport": {"x": 2147483648}})",  // beyond int32
           R"({"ScoutReport": {"x": -2147483649}})",
           R"({"ScoutReport": {"x": 1.5}})",                 // not an integer
           R"({"ScoutReport": {"x": "5"}})",                 // text for a number
           R"({"ScoutReport": {"name": 5}})",                // number for a text
           R"({"ScoutReport": {"wall": {"isApprox": 1}}})",  // number for a flag
           R"({"ScoutReport": {"wall": []}})",               // array for a record
           R"({"ScoutReport": {"buildings": {}}})",          // object for an array
           R"({"ScoutReport": {"resource": {"food": 9223372036854775808}}})",
           R"({"ScoutReport": 3})",
       }) {
    EXPECT_THROW(Read(text), JsonRecordError) << text;
  }
  // Text that is no JSON at all gives the same exception type as a value that does not fit, so one
  // catch covers both.
  EXPECT_THROW(Read("not json"), JsonRecordError);
}

}  // namespace
