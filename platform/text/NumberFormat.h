// Number texts as the runtime writes them, in the invariant culture ("." decimal point, ","
// group separator, groups of three, "-" sign, "NaN", "Infinity", "-Infinity").
//
// A format is standard when it is one letter followed by at most two digits ("N0", "F2",
// "G7", "P1", "X8", "D3", "E", "R", "C"); any other text is a custom pattern ("###,###",
// "#0.0", "00.0%", "0.00", "0;(0);zero"). The empty format means "G".
//
// Digits: an integer formats with all its digits. A double is first written with 15
// significant digits (17 for "E15" and more, "G16" and more), a float with 7 (9 for "E7" and
// more, "G8" and more); a format that asks for fewer digits then rounds that decimal text half
// away from zero ("F0" of 2.5 is "3", "F2" of 1.005 is "1.01"). A value that rounds to zero
// is written without a sign. The default text ("G", no format) of a double is "G15" (0.1 + 0.2
// gives 0.3, 1.0 / 3 gives 0.333333333333333); that of a float is "G7" (1.234568E+07 for
// 12345678). Both use an exponent ("1E+15", "1E-05") beyond the precision or below 0.0001. "R" is the
// runtime's round-trip text: "G15" ("G7" for a float) when that reads back as the same value, else "G17"
// ("G9").
//
// A bad standard format ("Z", "D2" of a double, "X" of a float) throws text::FormatException.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

std::string ToString(int32_t value, std::string_view format = {});
std::string ToString(int64_t value, std::string_view format = {});
std::string ToString(uint32_t value, std::string_view format = {});
std::string ToString(uint64_t value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});
// The shortest text that reads back as the same double, in the form of the default text
// (0.1 + 0.2 gives 0.30000000000000004; 1E+15 beyond fifteen digits of integer part).
std::string ToShortestString(double value);

// Other integer types (short, long long, unsigned char...) format as the 32- or 64-bit type of
// their width and signedness.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, int32_t> &&
         !std::same_as<T, int64_t> && !std::same_as<T, uint32_t> && !std::same_as<T, uint64_t>) std::string
    ToString(T value, std::string_view format = {}) {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) <= 4)
      return ToString(static_cast<int32_t>(value), format);
    else
      return ToString(static_cast<int64_t>(value), format);
  } else {
    if constexpr (sizeof(T) <= 4)
      return ToString(static_cast<uint32_t>(value), format);
    else
      return ToString(static_cast<uint64_t>(value), format);
  }
}

// "True" or "False", as the runtime writes a bool.
inline std::string ToString(bool value) {
  return value ? "True" : "False";
}

}  // namespace text
