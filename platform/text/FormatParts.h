// Pieces shared by the date and duration formatters (internal to platform/text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/FormatException.h"

namespace text::detail {

// The decimal digits of a non-negative value, padded on the left with '0' to `width`.
inline void AppendPadded(std::string& out, int64_t value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

// How often the character at `at` repeats from there on.
inline int RepeatCount(std::string_view format, size_t at) {
  size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return static_cast<int>(end - at);
}

// The first `count` of the seven fraction digits of `ticks` within its second; without
// trailing zeros when `trim`.
inline std::string FractionDigits(int64_t ticks, int count, bool trim) {
  int64_t fraction = ticks % 10'000'000;
  for (int k = count; k < 7; ++k) fraction /= 10;
  std::string digits;
  AppendPadded(digits, fraction, count);
  if (trim) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  return digits;
}

// Copies the quoted literal that starts at the quote `at` ('\' inside escapes the next
// character) and returns its length including both quotes. An unclosed quote throws.
inline size_t AppendQuoted(std::string& out, std::string_view format, size_t at) {
  const char quote = format[at];
  size_t i = at + 1;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == quote) return i - at;
    if (c == '\\') {
      if (i >= format.size()) break;
      out.push_back(format[i++]);
    } else {
      out.push_back(c);
    }
  }
  throw FormatException("Cannot find a matching quote character for the character '" + std::string(1, quote) +
                        "'.");
}

// At `at`, '%' followed by one specifier (formatted alone by `formatOne`: "%d" is the day,
// not the short date) or '\' followed by a literal character. Returns the length used; '%'
// or '\' at the end, or "%%", throws.
template <class FormatOne>
size_t AppendLoneOrEscaped(std::string& out, std::string_view format, size_t at, const FormatOne& formatOne) {
  if (at + 1 >= format.size() || (format[at] == '%' && format[at + 1] == '%')) throw FormatException();
  if (format[at] == '%') {
    out += formatOne(format.substr(at + 1, 1));
  } else {
    out.push_back(format[at + 1]);
  }
  return 2;
}

}  // namespace text::detail
