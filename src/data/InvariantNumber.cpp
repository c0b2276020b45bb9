/*
 * Reads integers and floats from text by hand-checked grammar, so neither the locale nor a partly
 * matching text can slip a value through. The integer entry points share one template; the float
 * one first copies the accepted characters into a plain form and leaves the conversion to
 * std::from_chars. Each parser writes its output only when it returns Ok, so a caller's default
 * survives a failure.
 */
#include "data/InvariantNumber.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

template <class T>
NumberParse ParseInteger(std::string_view text, T& out) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return NumberParse::BadFormat;
  // All characters are checked before any arithmetic, so a long digit run with a letter at its end
  // is BadFormat and not Overflow.
  for (char c : text)
    if (!IsDigit(c)) return NumberParse::BadFormat;
  // Accumulate towards the sign so that the most negative value parses too.
  T value = 0;
  for (char c : text) {
    const T digit = static_cast<T>(c - '0');
    if (negative) {
      // The limit is tested before multiplying, as signed overflow is undefined. For 32 bits and
      // digit 8 the bound is (-2147483648 + 8) / 10 = -214748364, so "-2147483648" still fits;
      // digit 9 moves the bound to -214748363 and the same prefix overflows.
      if (value < (std::numeric_limits<T>::min() + digit) / 10) return NumberParse::Overflow;
      value = static_cast<T>(value * 10 - digit);
    } else {
      if (value > (std::numeric_limits<T>::max() - digit) / 10) return NumberParse::Overflow;
      value = static_cast<T>(value * 10 + digit);
    }
  }
  out = value;
  return NumberParse::Ok;
}

}  // namespace

NumberParse ParseInvariantInt(std::string_view text, std::int32_t& out) {
  return ParseInteger(text, out);
}

NumberParse ParseInvariantLong(std::string_view text, std::int64_t& out) {
  return ParseInteger(text, out);
}

NumberParse ParseInvariantFloat(std::string_view text, float& out) {
  text = Trim(text);
  std::string plain;  // the text without sign and thousands separators
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here because std::from_chars accepts no leading '+'; it is put back on
  // the result.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool digits = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      plain += text[i];
      digits = true;
    } else if (text[i] == ',' && digits) {
      // Separators are dropped wherever they follow a digit, without checking groups of three:
      // "1,234.5" and "12,34.5" both become "1234.5". One before the first digit or after the
      // point ends in BadFormat.
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      plain += text[i];
      digits = true;
    }
  }
  if (!digits) return NumberParse::BadFormat;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const std::size_t exponentStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail.
    if (i == exponentStart) return NumberParse::BadFormat;
  }
  if (i != text.size()) return NumberParse::BadFormat;

  float value = 0;
  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large to hold is out of range.
    double wide = 0;
    // The range error does not tell which end was missed, so the text is read again as a double:
    // "1e-50" fits and is below 1, giving zero, while "1e50" fits and is Overflow. When even a
    // double cannot hold it, the exponent's sign decides, as for "1e-400" and "1e400".
    const bool wideFits = std::from_chars(first, last, wide, std::chars_format::general).ec == std::errc();
    const bool tiny = wideFits
                          ? wide < 1.0
                          : plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
    if (tiny) {
      out = negative ? -0.0f : 0.0f;
      return NumberParse::Ok;
    }
    return NumberParse::Overflow;
  }
  if (error != std::errc() || end != last) return NumberParse::BadFormat;
  out = negative ? -value : value;
  return NumberParse::Ok;
}

std::string NumberParseMessage(NumberParse result, const char* typeName) {
  switch (result) {
    case NumberParse::Ok: return "";
    case NumberParse::BadFormat: return "Input string was not in a correct format.";
    case NumberParse::Overflow:
      return std::string("Value was either too large or too small for ") +
             (std::string_view(typeName).starts_with("Int") ? "an " : "a ") + typeName + ".";
  }
  return "";
}

// The name passed on is a const char*, which selects the overload above and not this one again.
std::string NumberParseMessage(NumberParse result, bool int32) {
  return NumberParseMessage(result, int32 ? "Int32" : "Int64");
}
