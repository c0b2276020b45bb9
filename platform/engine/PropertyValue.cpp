#include "platform/engine/PropertyValue.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace {

bool SkipSeparators(const char*& at, const char* end) {
  while (at < end && (*at == ' ' || *at == ',' || *at == '\t')) ++at;
  return at < end;
}

// Powers of ten that are exact in a float (and so in a double).
template <class V>
constexpr V kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// std::from_chars, with a short cut for numbers of up to seven digits in all, with or without a
// fraction (most numbers in data files): the digits and the power of ten of the fraction are
// exact floats, so one division, rounded once, gives the nearest value, as from_chars reads it.
// An exponent or more digits go to from_chars.
template <class V>
std::from_chars_result FromChars(const char* at, const char* end, V& value) {
  if constexpr (std::is_floating_point_v<V>) {
    const char* next = at;
    const bool negative = next < end && *next == '-';
    if (negative) ++next;
    std::uint32_t digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the point; -1 before a point
    for (; next < end; ++next) {
      const char c = *next;
      if (c >= '0' && c <= '9') {
        if (++count > 7) break;
        digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
        if (fraction >= 0) ++fraction;
      } else if (c == '.' && fraction < 0) {
        fraction = 0;
      } else {
        break;
      }
    }
    const bool more =
        next < end && (*next == '.' || *next == 'e' || *next == 'E' || (*next >= '0' && *next <= '9'));
    if (count > 0 && count <= 7 && !more) {
      const V whole = static_cast<V>(digits);
      const V read = fraction > 0 ? whole / kPowersOfTen<V>[fraction] : whole;
      value = negative ? -read : read;
      return {next, std::errc()};
    }
  }
  return std::from_chars(at, end, value);
}

template <class V>
bool ParseNumber(std::string_view text, V& out) {
  const char* at = text.data();
  const char* end = at + text.size();
  if (at < end && *at == '+') ++at;
  V value{};
  auto [next, ec] = FromChars(at, end, value);
  if (ec != std::errc() || next != end) return false;
  out = value;
  return true;
}

template <int N, class V>
bool ParseVector(std::string_view text, V& out) {
  V value{0.0f};
  const char* at = text.data();
  const char* end = at + text.size();
  for (int i = 0; i < N; ++i) {
    if (!SkipSeparators(at, end)) return false;
    auto [next, ec] = FromChars(at, end, value[i]);
    if (ec != std::errc()) return false;
    at = next;
  }
  if (SkipSeparators(at, end)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParsePropertyValue(std::string_view text, std::string& out) {
  out.assign(text);
  return true;
}

bool ParsePropertyValue(std::string_view text, bool& out) {
  if (text == "true" || text == "1") {
    out = true;
  } else if (text == "false" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool ParsePropertyValue(std::string_view text, int& out) {
  return ParseNumber(text, out);
}
bool ParsePropertyValue(std::string_view text, float& out) {
  return ParseNumber(text, out);
}
bool ParsePropertyValue(std::string_view text, double& out) {
  return ParseNumber(text, out);
}
bool ParsePropertyValue(std::string_view text, glm::vec2& out) {
  return ParseVector<2>(text, out);
}
bool ParsePropertyValue(std::string_view text, glm::vec3& out) {
  return ParseVector<3>(text, out);
}
bool ParsePropertyValue(std::string_view text, glm::vec4& out) {
  return ParseVector<4>(text, out);
}

}  // namespace engine
