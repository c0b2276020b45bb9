/*
 * Checks how durations and server times become text, with the wall clock pinned and the local
 * offset set to eight hours so that results do not depend on the machine. Durations go through
 * several formatters with different rules for zero parts and signs. Server times come in as
 * seconds or as milliseconds, and the integer type of the argument selects which.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "platform/engine/WallClock.h"
#include "tests/data/TableFixture.h"

namespace {

using text::TimeSpan;

class TimeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::SetLocalOffsetSeconds(8 * 3600);
    engine::WallClock::PinSeconds(1'700'000'000);  // 2023-11-14 22:13:20 UTC, 06:13:20 local
  }
  // The clock and the offset are shared by the whole process, so they are put back for the tests
  // that follow.
  void TearDown() override {
    engine::WallClock::Unpin();
    engine::WallClock::SetLocalOffsetSeconds(0);
  }
};

TEST_F(TimeUtilTest, RemainingTimeTexts) {
  // 90061 is 86400 + 3600 + 60 + 1, hence "1d 01:01:01". A zero hour is left out even after days,
  // so 86400 gives "1d 00:00". Negative input keeps the sign on each part and shows no hour: -3661
  // gives "-1:-1". The largest case is the int32 maximum, since both overloads run on each value.
  const std::vector<std::pair<int64_t, const char*>> cases = {
      {0, "00:00"},
      {59, "00:59"},
      {3599, "59:59"},
      {3600, "01:00:00"},
      {86400, "1d 00:00"},
      {90061, "1d 01:01:01"},
      {172800, "2d 00:00"},
      {86399, "23:59:59"},
      {1000000, "11d 13:46:40"},
      {-59, "00:-59"},
      {-3661, "-1:-1"},
      {9, "00:09"},
      {-5, "00:-5"},
      {36005, "10:00:05"},
      {8643607, "100d 01:00:07"},
      {2147483647, "24855d 03:14:07"},
  };
  for (const auto& [seconds, expected] : cases) {
    EXPECT_EQ(TimeTransition::GetTime(seconds), expected) << seconds;
    EXPECT_EQ(TimeTransition::GetTime(static_cast<int32_t>(seconds)), expected) << seconds;
  }
}

TEST_F(TimeUtilTest, SpanTexts) {
  // Zero days and zero hours are dropped separately, so "02-00-05" reads as two days, no minutes
  // and five seconds.
  const std::vector<std::tuple<TimeSpan, char, const char*>> cases = {
      {TimeSpan(1, 2, 3, 4), ':', "01:02:03:04"}, {TimeSpan(0, 0, 65), ':', "01:05"},
      {TimeSpan(0, 0, 3600), ':', "01:00:00"},    {TimeSpan(0, 0, 0), ':', "00:00"},
      {TimeSpan(2, 0, 0, 5), '-', "02-00-05"},    {TimeSpan(0, 0, -65), ':', "-01:-05"},
  };
  for (const auto& [span, separator, expected] : cases) {
    EXPECT_EQ(TimeUtil::GetDDHHMMSS(span, separator), expected) << expected;
    // _timeStr holds the last text built, so it changes with each call.
    EXPECT_EQ(TimeUtil::_timeStr(), expected);
  }
  // The overload for seconds always writes the hours, sets days off with a dot and puts a single
  // sign in front.
  EXPECT_EQ(TimeUtil::GetDDHHMMSS(59), "00:00:59");
  EXPECT_EQ(TimeUtil::GetDDHHMMSS(90061), "1.01:01:01");
  EXPECT_EQ(TimeUtil::GetDDHHMMSS(-65), "-00:01:05");
}

TEST_F(TimeUtilTest, TimeDescriptionUsesLocalisedUnits) {
  auto source = tabletest::UseMemoryTables();
  source->SetTable("text", R"(<Data id="Hour" CN="小时" US="h"/><Data id="Min" CN="分" US="m"/>)"
                           R"(<Data id="Sec" CN="秒" US="s"/>)");
  LoadTableData::Instance().LoadAllTable();
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
  // There is no unit above hours, so 90000 gives "25h". Zero parts are left out, which makes the
  // text for 0 empty.
  const std::vector<std::pair<int32_t, const char*>> cases = {
      {3661, "1h1m1s"}, {90000, "25h"}, {0, ""}, {60, "1m"}, {3601, "1h1s"}, {59, "59s"},
  };
  for (const auto& [seconds, expected] : cases)
    EXPECT_EQ(TimeUtil::GetTimeDesc(seconds), expected) << seconds;
  // The language is read at each call, so switching it needs no reload of the tables.
  LanguageString::languageType() = LANGUAGE_TYPE::CN;
  EXPECT_EQ(TimeUtil::GetTimeDesc(3661), "1小时1分1秒");
}

TEST_F(TimeUtilTest, ServerTimeFieldsAsLocalDates) {
  // An int argument counts seconds and an int64 counts milliseconds. The cast two lines down
  // selects the second overload, and its 999 ms are dropped.
  EXPECT_EQ(TimeData::GetTime(0), "01/01/70 08:00:00");
  EXPECT_EQ(TimeData::GetTime(1'700'000'000), "11/15/23 06:13:20");
  EXPECT_EQ(TimeData::GetTime(int64_t{1'700'000'000'999}), "11/15/23 06:13:20");

  const text::DateTime fromSeconds = TimeUtil::ConverIntToDateTime(1'700'000'000);
  EXPECT_EQ(fromSeconds.ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-15 06:13:20");
  EXPECT_EQ(fromSeconds.Kind(), text::DateTimeKind::Local);
  EXPECT_EQ(TimeUtil::ConverLongToDateTime(1500).ToString("HH:mm:ss.fff"), "08:00:01.500");

  // Whole seconds towards zero from the local now; negative once the moment has passed.
  EXPECT_EQ(TimeUtil::GetLeftSeconds(1'700'000'100), 100);
  EXPECT_EQ(TimeUtil::GetLeftSeconds(1'699'999'900), -100);
  // Milliseconds again: 1,999 ms ahead gives 1, and 1,500 ms ago gives -1.
  EXPECT_EQ(TimeUtil::GetLeftSeconds(int64_t{1'700'000'001'999}), 1);
  EXPECT_EQ(TimeUtil::GetLeftSeconds(int64_t{1'699'999'998'500}), -1);
  // A moment further away than an int32 of seconds (a "never ends" time of year 2286, or a
  // millisecond field that holds seconds by mistake) stops at the int32 range.
  EXPECT_EQ(TimeUtil::GetLeftSeconds(int64_t{9'999'999'999'999}), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TimeUtil::GetLeftSeconds(int64_t{-9'999'999'999'999}), std::numeric_limits<int32_t>::min());
  // Beyond the calendar's range (year 9999) the value is still held, never an error.
  EXPECT_EQ(TimeUtil::GetLeftSeconds(std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TimeUtil::GetLeftSeconds(std::numeric_limits<int64_t>::min()),
            std::numeric_limits<int32_t>::min());
}

}  // namespace
