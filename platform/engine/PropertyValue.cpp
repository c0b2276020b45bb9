#include "platform/engine/PropertyValue.h"

#include <charconv>

namespace engine {

namespace {

bool SkipSeparators(const char*& at, const char* end) {
  while (at < end && (*at == ' ' || *at == ',' || *at == '\t')) ++at;
  return at < end;
}

template <class V>
bool ParseNumber(std::string_view text, V& out) {
  const char* at = text.data();
  const char* end = at + text.size();
  if (at < end && *at == '+') ++at;
  V value{};
  auto [next, ec] = std::from_chars(at, end, value);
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
    auto [next, ec] = std::from_chars(at, end, value[i]);
    if (ec != std::errc()) return false;
    at = next;
  }
  if (SkipSeparators(at, end)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParsePropertyValue(std::string_view text, std::string& out) {
  out = std::string(text);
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
