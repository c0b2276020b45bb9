// 64-bit integer arithmetic without undefined behaviour: sums, differences and products wrap as
// the runtime's unchecked arithmetic does (a count sent out of its range gives a wrong total,
// never an overflow), and whole single-precision values convert with saturation.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline int64_t WrappingAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrappingSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t WrappingMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// `value`, already whole (rounded, truncated or a ceiling), as an int64: beyond the 64-bit range
// the nearest bound, NaN 0.
inline int64_t SaturatedInt64(float value) {
  constexpr float kLimit = 9.2233720368547758e18f;  // 2^63, the first float beyond int64
  if (std::isnan(value)) return 0;
  if (!(value < kLimit)) return std::numeric_limits<int64_t>::max();
  if (!(value >= -kLimit)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}
