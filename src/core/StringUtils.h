// Number texts and guarded string formatting that the windows show: grouped counts, resource
// amounts with K/M/B units, diamond and troop counts.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/Arg.h"

class StringUtils {
 public:
  StringUtils() = delete;

  // Composite formatting ("{0}", "{1:N1}", ...). Never throws: a bad item, a missing argument
  // or any other failure gives the empty text.
  static std::string Format(std::string_view format, std::span<const text::Arg> args);
  template <class... Args>
  requires(std::constructible_from<text::Arg, const Args&>&&...) static std::string
      Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return Format(format, std::span<const text::Arg>());
    } else {
      const text::Arg list[] = {text::Arg(args)...};
      return Format(format, std::span<const text::Arg>(list));
    }
  }

  // "0" for 0, else the digits grouped by three ("###,###"): 1234567 -> 1,234,567.
  static std::string FormatNum(int64_t value);
  // "0" for exactly 0, else rounded to a whole number and grouped; a value that rounds to 0
  // (0.3) gives the empty text.
  static std::string FormatNum(double value);
  // Integers go to the 64-bit form, as the client's integer calls do.
  template <std::integral T>
  requires(!std::same_as<T, int64_t> && !std::same_as<T, bool>) static std::string FormatNum(T value) {
    return FormatNum(static_cast<int64_t>(value));
  }
  // NumCommon::NumDotFormat of the value (12345 -> 12.3K).
  static std::string FormatResNum(int64_t value);
  // The run of amounts around `value` that FormatResNum likely writes as `value`'s text: the
  // tenth of its unit that holds it from 1000 on (12,300 to 12,399 for "12.3K"), the value alone
  // below. A guess for KeptStepText, which checks both ends (FormatResNum never goes back as
  // the amount grows).
  static std::pair<int64_t, int64_t> ResNumStep(int64_t value);
  // Below 10000 grouped digits, else with a unit (10000 -> 10.0K).
  static std::string FormatDiamon(int64_t value);
  // isApprox: "~" and NumDotFormat for 1000 and more, "~0" below; else "0" for 0 and
  // NumDotFormat otherwise.
  static std::string FormatTroopsNum(bool isApprox, int64_t value);
  // "x,y,z" to a vector; empty text or not exactly three parts gives (0, 0, 0). A part that is
  // no number throws text::FormatException (text::OverflowException beyond the float range).
  static glm::vec3 StrToVec3(std::string_view text);
};

class NumCommon {
 public:
  NumCommon() = delete;

  // Unit texts by the number of divisions by 1000 (entry 0 is never used).
  static const std::array<std::string, 7> numunit;

  // Below 1000: the number's default text (999, 12.5, -5000). Otherwise divided by 1000 until
  // below 1000 and cut (not rounded) to one decimal, followed by its unit: 1999 -> 1.9K. A
  // value that would need a unit past "E" (1e21 and more, infinity) throws
  // engine::IndexOutOfRangeException.
  static std::string NumDotFormat(double num);
  // The same with whole units: 12999 -> 12K.
  static std::string NumKFormat(double num);
};
