/*
 * Checks a clock that takes its start from the wall clock once, in Init, and then runs on a 32-bit
 * millisecond counter, along with the stamps derived from it. The tests drive both sources by
 * hand, so the wall clock is pinned before Init and g_ticks is moved afterwards.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Common_Base/MyDateTime.h"
#include "core/Common_Base/TimeManager.h"
#include "platform/engine/WallClock.h"
#include "platform/text/FormatException.h"

namespace {

using Common_Base::MyDateTime;
using Common_Base::TimeManager;

int32_t g_ticks = 0;
int32_t FakeTicks() {
  return g_ticks;
}

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyDateTime::TickCount() = &FakeTicks;
    g_ticks = 0;
    engine::WallClock::SetLocalOffsetSeconds(0);
  }
  // The tick source and the pinned time are not part of the fixture object, so they are put back
  // here for whatever runs next.
  void TearDown() override {
    MyDateTime::TickCount() = nullptr;
    engine::WallClock::Unpin();
  }
};

TEST_F(TimeManagerTest, MyDateTimeRunsOnTheTickCounter) {
  g_ticks = 1500;
  EXPECT_EQ(MyDateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"), "0001-01-01 00:00:01.500");  // before Init

  engine::WallClock::SetLocalOffsetSeconds(3600);
  engine::WallClock::PinSeconds(946'684'800);  // 2000-01-01 00:00:00 UTC
  g_ticks = INT32_MAX - 100;
  MyDateTime::Init();
  EXPECT_EQ(MyDateTime::StartDateTime().ToString("yyyy-MM-dd HH:mm"), "2000-01-01 01:00");
  // The wall clock jumps; the tick counter runs on across its wrap.
  engine::WallClock::PinSeconds(0);
  // From INT32_MAX - 100 to INT32_MIN + 100 is 100 + 1 + 100 = 201 ms across the wrap, hence the
  // .201.
  g_ticks = INT32_MIN + 100;
  EXPECT_EQ(MyDateTime::Now().ToString("HH:mm:ss.fff"), "01:00:00.201");
}

TEST_F(TimeManagerTest, StampsFromMyDateTime) {
  engine::WallClock::PinSeconds(946'684'801);  // 2000-01-01 00:00:01
  MyDateTime::Init();
  g_ticks = 250;
  // Stamps count milliseconds from the start of 2000: one second at Init plus 250 ticks. The local
  // time below counts from year 1 instead.
  EXPECT_EQ(TimeManager::GetTimeStamp(), 1250);
  EXPECT_EQ(TimeManager::GetCorrectLocalTime(), 63'082'281'601'250);
  EXPECT_EQ(TimeManager::GetCorrectDateTime().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2000-01-01 00:00:01.250");
  // The difference is in units of 100 ns and is subtracted: 1250 - 1000 = 250. It keeps its value
  // between calls, so it is set back to 0.
  TimeManager::LocalTimeSubServerTime() = 10'000'000;  // one second
  EXPECT_EQ(TimeManager::GetTimeStamp(), 250);
  TimeManager::LocalTimeSubServerTime() = 0;
  EXPECT_EQ(TimeManager::GetTimeStampByStr("2000-01-01 00:00:00"), 63'082'281'600'000);
  EXPECT_THROW(TimeManager::GetTimeStampByStr("not a date"), text::FormatException);
}

TEST_F(TimeManagerTest, SecondsAndDateTexts) {
  // Counted from 01:00 on 1970-01-01 and rounded half to even: 1699996400.5 -> 1699996400.
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'700'000'000'500)));
  EXPECT_EQ(TimeManager::GetTimeSeconds1970(), "1699996400");
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'700'000'001'500)));
  // 1699996401.5 goes up to the even 1699996402, so halves one second apart end up two apart.
  EXPECT_EQ(TimeManager::GetTimeSeconds1970(), "1699996402");
  engine::WallClock::SetLocalOffsetSeconds(8 * 3600);
  // This is 22:13:20 UTC on 2023-11-14; eight hours more reach the next day.
  EXPECT_EQ(TimeManager::GetTimeStrBySecondsSince1970(1'700'000'000), "2023-11-15  06:13");
}

}  // namespace
