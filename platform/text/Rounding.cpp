/*
 * Rounds doubles to whole numbers, to a number of decimals and to int32. The decimal overload
 * scales by a power of ten, rounds the scaled value and divides back; the int32 conversion checks
 * the range of the half-to-even result before it casts.
 */
#include "platform/text/Rounding.h"

#include <cmath>
#include <stdexcept>

#include "platform/text/FormatException.h"

namespace text {

double Round(double value, MidpointRounding mode) {
  if (!std::isfinite(value)) return value;
  const double away = std::round(value);  // halfway cases go away from zero
  if (mode == MidpointRounding::AwayFromZero) return away;
  // std::round took the tie away from zero, so an odd result is one step too far: 2.5 gives 3 and
  // comes back to 2, while 3.5 gives 4 and stays.
  if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(away, 2.0) != 0.0) {
    return away - std::copysign(1.0, value);
  }
  return away;
}

double Round(double value, int digits, MidpointRounding mode) {
  if (digits < 0 || digits > 15)
    throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
  // The negated test is also true for NaN, so NaN returns here too.
  if (!(std::fabs(value) < 1e16)) return value;
  static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double power = kPower10[digits];
  double scaled = value * power;
  if (mode == MidpointRounding::AwayFromZero) {
    double whole = 0;
    const double fraction = std::modf(scaled, &whole);
    if (std::fabs(fraction) >= 0.5) whole += std::copysign(1.0, fraction);
    scaled = whole;
  } else {
    scaled = Round(scaled, MidpointRounding::ToEven);
  }
  return scaled / power;
}

int32_t RoundToInt32(double value) {
  const double rounded = Round(value, MidpointRounding::ToEven);
  // Negated so that NaN fails as well; casting a double outside the int32 range is undefined.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw OverflowException("Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(rounded);
}

}  // namespace text
