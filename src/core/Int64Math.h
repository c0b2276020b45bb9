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

// A 128-bit integer (an extension of g++ and clang) for exact products of 64-bit amounts.
__extension__ typedef __int128 Int128;

// How a quotient becomes a whole number.
enum class EmRounding { TowardZero, HalfToEven, Up };

// amount x tenThousandths / 10000, exact, taken to a whole number as asked; beyond the 64-bit
// range the nearest bound.
inline int64_t MulTenThousandths(int64_t amount, Int128 tenThousandths, EmRounding rounding) {
  constexpr int64_t kScale = 10000;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const auto bound = [](bool negative) { return negative ? kMin : kMax; };
  if (amount == 0 || tenThousandths == 0) return 0;
  const bool negative = (amount < 0) != (tenThousandths < 0);
  // A factor beyond 64 bits times an amount of at least one scale is beyond the range anyway;
  // a smaller amount keeps the product within 128 bits.
  const bool wideFactor = tenThousandths > kMax || tenThousandths < kMin;
  if (wideFactor && (amount >= kScale || amount <= -kScale)) return bound(negative);
  const Int128 product = static_cast<Int128>(amount) * tenThousandths;
  Int128 quotient = product / kScale;
  const Int128 remainder = product % kScale;  // the sign of the product
  if (remainder != 0) {
    const int step = remainder < 0 ? -1 : 1;
    const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    switch (rounding) {
      case EmRounding::TowardZero: break;
      case EmRounding::Up:
        if (remainder > 0) quotient += 1;
        break;
      case EmRounding::HalfToEven:
        if (twice > kScale || (twice == kScale && quotient % 2 != 0)) quotient += step;
        break;
    }
  }
  if (quotient > kMax || quotient < kMin) return bound(negative);
  return static_cast<int64_t>(quotient);
}
