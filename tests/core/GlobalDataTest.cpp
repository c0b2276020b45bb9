#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "platform/engine/WallClock.h"

namespace {

using engine::WallClock;
using std::chrono::milliseconds;

// Milliseconds since 1970 of a date's reading (a local date reads ahead by the zone's offset).
int64_t MillisOf(const text::DateTime& date) {
  return (date.Ticks() - text::DateTime::UnixEpochTicks) / text::TimeSpan::TicksPerMillisecond;
}

TEST(GlobalDataServerTime, BeforeTheFirstSynchronisationRunsFourHoursBehind) {
  WallClock::SetLocalOffsetSeconds(0);
  WallClock::PinSeconds(1700000000);
  EXPECT_EQ(GlobalData::GetServerTimeSecond(), 1700000000 - (3 * 3600 + 59 * 60 + 52));
}

TEST(GlobalDataServerTime, DateIsLocalNowPlusOffsetAndSecondsDoNotDependOnTheTimeZone) {
  GlobalData::ServerDeltaTime = 125.0;
  WallClock::Pin(WallClock::TimePoint(milliseconds(1700000000250)));
  for (int32_t zone : {0, 8 * 3600, -5 * 3600, 5 * 3600 + 45 * 60}) {
    SCOPED_TRACE(zone);
    WallClock::SetLocalOffsetSeconds(zone);
    EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), 1700000000250 + zone * 1000LL + 125000);
    EXPECT_EQ(GlobalData::GetServerTimeSecond(), 1700000125);
  }
}

TEST(GlobalDataServerTime, OffsetRoundsToMillisecondsAndSecondsCutTheFraction) {
  struct Case {
    int64_t nowMs;
    double delta;
    int64_t dateMs;
    int64_t seconds;
  };
  const Case cases[] = {
      {1700000000000, 0.4996, 1700000000500, 1700000000},   // rounds up to 500 ms
      {1700000000000, -0.0004, 1700000000000, 1700000000},  // rounds to nothing
      {1700000000700, 0.3, 1700000001000, 1700000001},      // reaches the next second
      {1700000000999, 0.0, 1700000000999, 1700000000},      // fraction cut off
      {1700000000000, -1.5, 1699999998500, 1699999998},     // negative offsets too
  };
  WallClock::SetLocalOffsetSeconds(3600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    WallClock::Pin(WallClock::TimePoint(milliseconds(c.nowMs)));
    GlobalData::ServerDeltaTime = c.delta;
    EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), c.dateMs + 3600 * 1000);
    EXPECT_EQ(GlobalData::GetServerTimeSecond(), c.seconds);
  }
}

}  // namespace
