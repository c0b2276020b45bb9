/*
 * Checks formatting, parsing, calendar arithmetic and conversion between local and universal time,
 * mostly through tables of inputs and expected texts. Zone results depend on the process-wide
 * clock, so the fixture sets its local offset to eight hours before a date test and resets offset
 * and pin afterwards. The TimeSpan test reads no clock and does without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/WallClock.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatException.h"

namespace {

using text::DateTime;
using text::DateTimeKind;
using text::TimeSpan;

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::SetLocalOffsetSeconds(8 * 3600); }
  // Runs after a failed assertion as well, so a pinned time does not leak into the next test.
  void TearDown() override {
    engine::WallClock::SetLocalOffsetSeconds(0);
    engine::WallClock::Unpin();
  }
};

TEST_F(DateTimeTest, CustomAndStandardFormats) {
  // The last argument is in milliseconds: 45 gives the fraction .0450000.
  const DateTime t(2024, 3, 5, 14, 7, 9, 45);
  const DateTime midnight(2001, 12, 31, 0, 0, 9);
  // A single letter is a standard format, so "d" gives the whole date, while "%d" forces the
  // custom day number; an empty format works as "G". Lowercase f keeps trailing zeros and F drops
  // them, along with the point when nothing is left. For an unspecified kind K prints nothing but
  // zzz still prints the clock's offset. "U" converts to universal time first: 14:07 at +08:00
  // becomes 06:07.
  const std::vector<std::tuple<DateTime, const char*, const char*>> cases = {
      {t, "HH:mm", "14:07"},
      {t, "yy-MM-dd HH:mm", "24-03-05 14:07"},
      {t, "MM/dd/yy HH:mm:ss", "03/05/24 14:07:09"},
      {t, "yyyy-MM-dd", "2024-03-05"},
      {t, "yyyy/MM/dd HH:mm", "2024/03/05 14:07"},
      {t, "yyyy-MM-dd  HH:mm", "2024-03-05  14:07"},
      {t, "dd", "05"},
      {t, "hh", "02"},
      {t, "tt", "PM"},
      {t, "h:m:s t", "2:7:9 P"},
      {t, "ddd, MMM d", "Tue, Mar 5"},
      {t, "dddd dd MMMM", "Tuesday 05 March"},
      {t, "ss.fff", "09.045"},
      {t, "ss.ffff", "09.0450"},
      {t, "ss.FFFF", "09.045"},
      {midnight, "ss.FFF", "09"},
      {midnight, "hh tt", "12 AM"},
      {midnight, "%d", "31"},
      {midnight, "%M", "12"},
      {t, "yyy", "2024"},
      {t, "yyyyy", "02024"},
      {DateTime(2009, 1, 1), "%y", "9"},
      {t, "yyyy'\xE5\xB9\xB4'M",
       "2024\xE5\xB9\xB4"
       "3"},
      {t, "\"at\" HH\\h", "at 14h"},
      {t, "'it''s'", "its"},
      {t, "d", "03/05/2024"},
      {t, "", "03/05/2024 14:07:09"},
      {t, "G", "03/05/2024 14:07:09"},
      {t, "g", "03/05/2024 14:07"},
      {t, "t", "14:07"},
      {t, "T", "14:07:09"},
      {t, "s", "2024-03-05T14:07:09"},
      {t, "u", "2024-03-05 14:07:09Z"},
      {t, "D", "Tuesday, 05 March 2024"},
      {t, "M", "March 05"},
      {t, "y", "2024 March"},
      {t, "R", "Tue, 05 Mar 2024 14:07:09 GMT"},
      {t, "zzz", "+08:00"},
      {t, "zz z", "+08 +8"},
      {t, "%K", ""},
      {DateTime(t.Ticks(), DateTimeKind::Utc), "zzz K", "+00:00 Z"},
      {DateTime(t.Ticks(), DateTimeKind::Local), "%K", "+08:00"},
      {DateTime(t.Ticks(), DateTimeKind::Local), "o", "2024-03-05T14:07:09.0450000+08:00"},
      {DateTime(t.Ticks(), DateTimeKind::Local), "U", "Tuesday, 05 March 2024 06:07:09"},
      {DateTime(), "yyyy-MM-dd HH:mm:ss", "0001-01-01 00:00:00"},
      {DateTime(DateTime::MaxTicks), "yyyy-MM-dd HH:mm:ss.fffffff", "9999-12-31 23:59:59.9999999"},
  };
  for (const auto& [when, format, expected] : cases) {
    EXPECT_EQ(when.ToString(format), expected) << format;
  }
}

TEST_F(DateTimeTest, BadFormatsThrow) {
  const DateTime t(2024, 3, 5);
  // "K" fails because a lone letter is looked up as a standard format; "%K" is the working form.
  // Eight f's ask for more than the seven digits a tick can give. The others are an unknown
  // letter, a percent sign or backslash with nothing after it, and quotes left open.
  for (const char* format : {"Q", "K", "'abc", "ss.ffffffff", "%", "HH\\", "\"x"}) {
    EXPECT_THROW(t.ToString(format), text::FormatException) << format;
  }
}

TEST_F(DateTimeTest, CalendarParts) {
  const DateTime leap(2024, 2, 29, 23, 59, 58, 999);
  EXPECT_EQ(leap.Year(), 2024);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  // 31 days of January plus 29.
  EXPECT_EQ(leap.DayOfYear(), 60);
  EXPECT_EQ(leap.DayOfWeek(), text::DayOfWeek::Thursday);
  EXPECT_EQ(leap.Millisecond(), 999);
  EXPECT_EQ(leap.Date().ToString("yyyy-MM-dd HH:mm"), "2024-02-29 00:00");
  // 2025 has no 29 February, so the day is clamped to the month's last and does not run over into
  // March.
  EXPECT_EQ(leap.AddMonths(12).ToString("yyyy-MM-dd"), "2025-02-28");
  EXPECT_EQ(leap.AddSeconds(2).ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:00:00");
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), text::DayOfWeek::Monday);
  // Parts that name no real date are refused, not carried into the next month or year.
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  // The default value is tick 0, the lowest, so one step back leaves the range, as one second past
  // MaxTicks does.
  EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks).AddSeconds(1), std::out_of_range);
}

TEST_F(DateTimeTest, DoubleAdditionsRoundToMilliseconds) {
  const DateTime t(2000, 1, 1);
  // A tick is 100 ns, so a millisecond is 10,000 of them. 1.0004 s is 1000.4 ms and rounds to
  // 1000; 1.0005 s is 1000.5 ms and rounds to 1001. Halves go away from zero, so the negative case
  // gives -1001 ms.
  EXPECT_EQ((t.AddSeconds(1.0004) - t).Ticks(), 10'000'000);
  EXPECT_EQ((t.AddSeconds(1.0005) - t).Ticks(), 10'010'000);
  EXPECT_EQ((t.AddSeconds(-1.0005) - t).Ticks(), -10'010'000);
  EXPECT_EQ((t.AddMilliseconds(0.4) - t).Ticks(), 0);
  EXPECT_EQ((t.AddDays(1.5) - t).TotalHours(), 36.0);
}

TEST_F(DateTimeTest, LocalAndUniversalUseTheClockOffset) {
  engine::WallClock::PinSeconds(1'700'000'000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
  // Eight hours on from 22:13:20 falls on the next day. The result has the local kind, which is
  // why K prints the offset.
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss K"), "2023-11-15 06:13:20 +08:00");
  EXPECT_EQ(DateTime::UnixEpoch().ToLocalTime().ToString("yyyy-MM-dd HH:mm"), "1970-01-01 08:00");
  // An unspecified time is taken as UTC by ToLocalTime and as local by ToUniversalTime.
  const DateTime plain(2000, 1, 1, 12, 0, 0);
  EXPECT_EQ(plain.ToLocalTime().Hour(), 20);
  EXPECT_EQ(plain.ToUniversalTime().Hour(), 4);
  // The first call marks its result as local, so the second leaves it alone instead of adding
  // eight hours again.
  EXPECT_EQ(plain.ToLocalTime().ToLocalTime().Hour(), 20);
  // 22:13 less 3:30 is 18:43. The new offset applies to the next reading, with the pin unchanged.
  engine::WallClock::SetLocalOffsetSeconds(-(3 * 3600 + 30 * 60));
  EXPECT_EQ(DateTime::Now().ToString("HH:mm zzz"), "18:43 -03:30");
}

TEST_F(DateTimeTest, Parse) {
  // Texts with a zone are converted to local time: 14:07 at +09:00 is 05:07 UTC and so 13:07 at
  // +08:00. Texts without one keep their digits. With slashes and the year last, the month comes
  // first.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"2000-01-01 00:00:00", "2000-01-01 00:00:00.0000000"},
      {"  2000-1-2  ", "2000-01-02 00:00:00.0000000"},
      {"2024/03/05 14:07", "2024-03-05 14:07:00.0000000"},
      {"03/05/2024 02:07:09 PM", "2024-03-05 14:07:09.0000000"},
      {"2024-03-05T14:07:09.125", "2024-03-05 14:07:09.1250000"},
      {"2024-03-05T14:07:09Z", "2024-03-05 22:07:09.0000000"},
      {"2024-03-05T14:07:09+09:00", "2024-03-05 13:07:09.0000000"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(DateTime::Parse(input).ToString("yyyy-MM-dd HH:mm:ss.fffffff"), expected) << input;
  }
  EXPECT_EQ(DateTime::Parse("2000-01-01").Kind(), DateTimeKind::Unspecified);
  // A zone in the text makes the result local, even when that zone is UTC.
  EXPECT_EQ(DateTime::Parse("2000-01-01T00:00:00Z").Kind(), DateTimeKind::Local);
  // The last text fails because hour 13 does not fit with PM. Parse throws where TryParse answers
  // with an empty optional.
  for (const char* bad : {"", "2000", "2000-13-01", "2023-02-29", "2000-01-01 25:00", "01/02/03",
                          "2000-01-01 x", "2000-01-01T", "2000-01-01 13:00 PM"}) {
    EXPECT_THROW(DateTime::Parse(bad), text::FormatException) << bad;
    EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
  }
}

TEST(TimeSpan, PartsAndFormats) {
  const TimeSpan day(1, 1, 1, 1);
  EXPECT_EQ(day.Days(), 1);
  // One day and one hour make 25 hours; the minute and the second add 61 s.
  EXPECT_EQ(day.TotalHours(), 25.0 + 61.0 / 3600);
  // Parts are cut toward zero and carry the sign of the span: -65 s is -1 minute and -5 seconds.
  EXPECT_EQ(TimeSpan(0, 0, -65).Minutes(), -1);
  EXPECT_EQ(TimeSpan(0, 0, -65).Seconds(), -5);
  EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 10'010'000);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);

  // The default format shows days and the fraction only when they are not zero: 90061 s is 86400 +
  // 3600 + 60 + 1, so "1.01:01:01". Custom formats print no sign, so minus 1:05:07 gives "01:05".
  // INT64_MIN has no positive counterpart in 64 bits, so the formatter cannot simply negate it.
  const std::vector<std::tuple<TimeSpan, const char*, const char*>> cases = {
      {TimeSpan(0, 0, 59), "", "00:00:59"},
      {TimeSpan(0, 0, 90061), "", "1.01:01:01"},
      {TimeSpan(0, 0, -65), "c", "-00:01:05"},
      {TimeSpan::FromMilliseconds(1500), "", "00:00:01.5000000"},
      {TimeSpan::FromMilliseconds(1500), "g", "0:00:01.5"},
      {TimeSpan::FromMilliseconds(-1500), "G", "-0:00:00:01.5000000"},
      {TimeSpan(2, 3, 4, 5), "g", "2:3:04:05"},
      {TimeSpan(0, 1, 5, 7), "hh\\:mm\\:ss", "01:05:07"},
      {TimeSpan(0, -1, -5, -7), "hh':'mm", "01:05"},
      {TimeSpan(3, 0, 0, 0), "dd'd'", "03d"},
      {TimeSpan::FromMilliseconds(1230), "s\\.fff\\ FF", "1.230 23"},
      {TimeSpan(TimeSpan(0, 0, 5).Ticks()), "%s", "5"},
      {TimeSpan(INT64_MIN), "", "-10675199.02:48:05.4775808"},
  };
  for (const auto& [span, format, expected] : cases) {
    EXPECT_EQ(span.ToString(format), expected) << format;
  }
  // Separators in a custom span format must be escaped or quoted, so "hh:mm" throws although
  // "hh\\:mm" works; date formats take a bare colon.
  for (const char* bad : {"hh:mm", "s ss", "x", "hhh", "'open", "ffffffff"}) {
    EXPECT_THROW(TimeSpan(1).ToString(bad), text::FormatException) << bad;
  }
}

}  // namespace
