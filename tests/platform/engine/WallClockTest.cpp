#include <gtest/gtest.h>

#include "platform/engine/WallClock.h"

namespace {

using engine::WallClock;

TEST(WallClock, PinAdvanceAndUnpin) {
  WallClock::PinSeconds(1700000000);
  EXPECT_EQ(WallClock::NowSeconds(), 1700000000);
  WallClock::Advance(std::chrono::milliseconds(1500));
  EXPECT_EQ(WallClock::NowMilliseconds(), 1700000001500);
  WallClock::SetLocalOffsetSeconds(8 * 3600);
  EXPECT_EQ(
      std::chrono::duration_cast<std::chrono::seconds>(WallClock::LocalNow().time_since_epoch()).count(),
      1700000001 + 8 * 3600);
  WallClock::Unpin();
  EXPECT_GT(WallClock::NowSeconds(), 1700000000);
}

}  // namespace
