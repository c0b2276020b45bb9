/*
 * Converts second counts to ticks for dates and spans, and gives int32 conversions and subtraction
 * a defined result at their limits.
 */
#include "net/records/RecordTime.h"

#include <cmath>

#include "core/GlobalData.h"

namespace records {

text::DateTime DateOf(int64_t seconds) {
  return text::DateTime::UnixEpoch().ToLocalTime().AddTicks(seconds * text::TimeSpan::TicksPerSecond);
}

text::DateTime MaxDate() {
  return text::DateTime(text::DateTime::MaxTicks);
}

text::DateTime ServerNow() {
  return GlobalData::GetServerDateTime();
}

text::TimeSpan Seconds(int64_t seconds) {
  return text::TimeSpan(seconds * text::TimeSpan::TicksPerSecond);
}

int32_t CeilToInt(float value) {
  const float c = std::ceil(value);
  // NaN fails both comparisons below and would otherwise reach the cast, which is undefined for
  // it.
  if (std::isnan(c)) return 0;
  // The bound is 2^31 because a float cannot hold INT32_MAX exactly.
  if (c >= 2147483648.0f) return INT32_MAX;
  if (c <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(c);
}

int32_t WrappingSub(int32_t a, int32_t b) {
  // Unsigned subtraction wraps where signed overflow is undefined: INT32_MIN - 1 gives INT32_MAX.
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace records
