// The runtime's rounding of doubles. Its round operation rounds half to even unless told
// otherwise; format strings instead round half away from zero on the decimal digits (see
// NumberFormat.h). Keep the two apart: 2.5 rounds to 2 here and formats as "3" with "F0".
#pragma once

#include <cstdint>

namespace text {

enum class MidpointRounding { ToEven, AwayFromZero };

// Nearest whole number; a value exactly halfway goes to the even neighbour (ToEven) or away
// from zero (AwayFromZero). NaN and infinities come back unchanged.
double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);

// Rounds to `digits` decimals (0 to 15) the way the runtime does: scale by 10^digits, round as
// above, scale back; values of magnitude 1e16 and more are returned unchanged. Digits outside
// 0..15 throw std::out_of_range.
double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven);

// Round() to even, converted to int32 (the runtime's conversion of a double to an int32, and
// its single-precision RoundToInt). NaN or a result outside the int32 range throws
// text::OverflowException.
int32_t RoundToInt32(double value);

}  // namespace text
