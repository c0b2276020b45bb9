/*
 * Pins, moves and releases the engine's clock and checks what its readers then answer. The pin and
 * the local offset are static state shared by the whole process, so each test unpins before it
 * ends, and a reading after that must follow the system clock again.
 */
#include <gtest/gtest.h>

#include "platform/engine/WallClock.h"

namespace {

using engine::WallClock;

TEST(WallClock, PinAdvanceAndUnpin) {
  WallClock::PinSeconds(1700000000);
  EXPECT_EQ(WallClock::NowSeconds(), 1700000000);
  WallClock::Advance(std::chrono::milliseconds(1500));
  // The advance moves the pinned time itself: 1700000000 s is 1700000000000 ms, plus 1500. The
  // local check further down counts whole seconds, so the half second is cut there and 1700000001
  // remains.
  EXPECT_EQ(WallClock::NowMilliseconds(), 1700000001500);
  WallClock::SetLocalOffsetSeconds(8 * 3600);
  EXPECT_EQ(
      std::chrono::duration_cast<std::chrono::seconds>(WallClock::LocalNow().time_since_epoch()).count(),
      1700000001 + 8 * 3600);
  WallClock::Unpin();
  EXPECT_GT(WallClock::NowSeconds(), 1700000000);
}

TEST(WallClock, MillisecondsFollowTheSystemClockUnlessPinned) {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  using std::chrono::system_clock;
  const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const int64_t read = WallClock::NowMilliseconds();
  const int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Two system clock readings bracket the clock's own, so no tolerance is needed.
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
  // A reading that went through whole seconds would lose the 500 of -1500 or the 123 of the last
  // value.
  for (const int64_t pinned : {int64_t{-1500}, int64_t{0}, int64_t{1700000000123}}) {
    WallClock::Pin(WallClock::TimePoint(milliseconds(pinned)));
    EXPECT_EQ(WallClock::NowMilliseconds(), pinned);
  }
  WallClock::Unpin();
  EXPECT_GE(WallClock::NowMilliseconds(), after);
}

TEST(WallClock, ALocalOffsetSetIsReadBackAndMovesLocalTime) {
  const int32_t kept = WallClock::LocalOffsetSeconds();
  WallClock::PinSeconds(1700000000);
  // Offsets of one second show that nothing is rounded to minutes or hours.
  for (const int32_t offset : {-12 * 3600, -1, 0, 1, 5 * 3600 + 1800, 14 * 3600}) {
    WallClock::SetLocalOffsetSeconds(offset);
    EXPECT_EQ(WallClock::LocalOffsetSeconds(), offset);
    EXPECT_EQ(WallClock::LocalOffsetSeconds(), offset) << "read again";
    EXPECT_EQ(
        std::chrono::duration_cast<std::chrono::seconds>(WallClock::LocalNow().time_since_epoch()).count(),
        1700000000 + offset);
  }
  WallClock::Unpin();
  WallClock::SetLocalOffsetSeconds(kept);
  EXPECT_EQ(WallClock::LocalOffsetSeconds(), kept);
}

}  // namespace
