/*
 * Checks how floats are rounded up to int32 and how Unix seconds become local dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/records/RecordTime.h"
#include "platform/engine/WallClock.h"

namespace {

TEST(RecordTime, CeilToIntSaturatesLikeTheDevices) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int32_t want;
  };
  // Within the int32 range values round towards positive infinity, so -1.5 gives -1; outside it
  // the nearer limit is returned, and NaN gives 0. 2147483520 is the largest float below 2^31 and
  // must still convert exactly.
  const Case cases[] = {{0.0f, 0},
                        {0.1f, 1},
                        {-0.9f, 0},
                        {-1.5f, -1},
                        {2.0f, 2},
                        {3e9f, INT32_MAX},
                        {-3e9f, INT32_MIN},
                        {inf, INT32_MAX},
                        {-inf, INT32_MIN},
                        {std::nanf(""), 0},
                        {2147483520.0f, 2147483520}};
  for (const Case& c : cases) EXPECT_EQ(records::CeilToInt(c.value), c.want) << c.value;
}

TEST(RecordTime, DatesAreLocal) {
  // Five hours before the epoch's midnight is 19:00 on the day before.
  engine::WallClock::SetLocalOffsetSeconds(-5 * 3600);
  EXPECT_EQ(records::DateOf(0).ToString(), "12/31/1969 19:00:00");
  EXPECT_EQ(records::DateOf(1700000000).ToString(), "11/14/2023 17:13:20");
  EXPECT_EQ(records::DateOf(1700000000) - records::DateOf(1699999990), records::Seconds(10));
}

}  // namespace
