/*
 * Checks the numeric Round, which returns a double and sends halves to the even neighbour unless
 * told otherwise, and RoundToInt32, which also checks the range. The last test sets these beside
 * ToString, whose halves go away from zero, so the two must not be swapped for each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/FormatException.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Rounding.h"

namespace {

using text::MidpointRounding;
using text::Round;

TEST(Rounding, HalfToEvenByDefaultAwayFromZeroOnRequest) {
  const std::vector<std::tuple<double, double, double>> cases = {
      // value, to even, away from zero
      {2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {-3.5, -4, -4},        {0.5, 0, 1},
      {2.4, 2, 2}, {2.6, 3, 3}, {-0.6, -1, -1}, {1e300, 1e300, 1e300},
  };
  for (const auto& [value, even, away] : cases) {
    EXPECT_EQ(Round(value), even) << value;
    EXPECT_EQ(Round(value, MidpointRounding::AwayFromZero), away) << value;
  }
  // NaN is unequal even to itself, so EXPECT_EQ can't check it.
  EXPECT_TRUE(std::isnan(Round(std::nan(""))));
}

TEST(Rounding, DecimalsScaleRoundAndScaleBack) {
  // 0.125 * 100 is exactly 12.5, a true half: it goes to 12 by default and to 13 away from zero.
  EXPECT_EQ(Round(0.125, 2), 0.12);
  EXPECT_EQ(Round(0.125, 2, MidpointRounding::AwayFromZero), 0.13);
  EXPECT_EQ(Round(1.25, 1), 1.2);
  EXPECT_EQ(Round(1.35, 1), 1.4);  // 1.35 × 10 is just above 13.5
  EXPECT_EQ(Round(-1.5, 0), -2);
  EXPECT_EQ(Round(1e17 + 0.0, 2), 1e17);
  EXPECT_THROW(Round(1.0, 16), std::out_of_range);
  EXPECT_THROW(Round(1.0, -1), std::out_of_range);
}

TEST(Rounding, ConversionToInt32RoundsToEvenAndChecksRange) {
  EXPECT_EQ(text::RoundToInt32(2.5), 2);
  EXPECT_EQ(text::RoundToInt32(-3.5), -4);
  // The value is above the largest int32 but rounds down to it, so the range has to be judged
  // after rounding.
  EXPECT_EQ(text::RoundToInt32(2147483647.4), 2147483647);
  EXPECT_THROW(text::RoundToInt32(3e9), text::OverflowException);
  EXPECT_THROW(text::RoundToInt32(std::nan("")), text::OverflowException);
}

// The two rules side by side: rounding 2.5 gives 2, formatting it with no decimals gives 3.
TEST(Rounding, DiffersFromFormatRounding) {
  EXPECT_EQ(Round(2.5), 2.0);
  EXPECT_EQ(text::ToString(2.5, "F0"), "3");
  // Once rounded to 0.12 the half is gone, and no later format can bring it back.
  EXPECT_EQ(text::ToString(Round(0.125, 2), "F3"), "0.120");
  EXPECT_EQ(text::ToString(0.125, "F2"), "0.13");
}

}  // namespace
