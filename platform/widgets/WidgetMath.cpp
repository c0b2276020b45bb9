/*
 * Holds the arithmetic and text conversions that widgets and templates share. The functions keep
 * no state between calls, and the parsers answer bad text with an empty optional, leaving the
 * caller to decide what to do.
 */
#include "platform/widgets/WidgetMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/PropertyValue.h"

namespace widgets {

glm::vec2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  // Reached only by a value outside the enumeration, which is treated as the centre.
  return {0.5f, 0.5f};
}

void Bounds::Encapsulate(const glm::vec3& point) {
  if (empty) {
    // The first point replaces the zero defaults; otherwise a box around (5, 5, 5) would stretch
    // to the origin.
    min = max = point;
    empty = false;
  } else {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
}

void Bounds::Encapsulate(const Bounds& other) {
  if (other.empty) return;
  Encapsulate(other.min);
  Encapsulate(other.max);
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  std::string_view hex = text;
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() == 6 || hex.size() == 8) {
    // Starting from white leaves alpha at 1 for six digits: "FF8000" gives 1, 128/255, 0, 1.
    Color color = kWhite;
    bool ok = true;
    for (size_t i = 0; i < hex.size() / 2 && ok; ++i) {
      const int hi = HexDigit(hex[2 * i]);
      const int lo = HexDigit(hex[2 * i + 1]);
      ok = hi >= 0 && lo >= 0;
      if (ok) color[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (ok) return color;
  }
  // Four numbers are tried before three; three get alpha 1.
  glm::vec4 four{};
  if (engine::ParsePropertyValue(text, four)) return four;
  glm::vec3 three{};
  if (engine::ParsePropertyValue(text, three)) return Color(three, 1.0f);
  return std::nullopt;
}

std::string ColorToHex(const Color& color) {
  // Rounds to the nearest byte: 0.5 becomes 127.5, then 128, written "80".
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

float SpringFactor(float strength, float deltaTime) {
  // No time or no strength means no movement.
  if (deltaTime <= 0.0f || strength <= 0.0f) return 0.0f;
  return 1.0f - std::exp(-strength * deltaTime);
}

std::optional<Pivot> ParsePivot(std::string_view text) {
  // Must follow the declaration order of Pivot, because the index becomes the value.
  static constexpr std::array<std::string_view, 9> kNames = {
      "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
  return EnumNames<Pivot>{kNames}.Parse(text);
}

}  // namespace widgets
