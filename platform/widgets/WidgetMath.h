// Small value types and helpers shared by the widget toolkit: pivots, bounds, colours, the
// spring step, and the text forms of enumerations and colours used by window templates.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace widgets {

// Where a widget's origin sits on its rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as fractions of the rectangle: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5
// middle, 1 top.
glm::vec2 PivotOffset(Pivot pivot);

// An axis-aligned box; empty until something is added.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool empty = true;

  void Encapsulate(const glm::vec3& point);
  void Encapsulate(const Bounds& other);
  glm::vec3 size() const { return max - min; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
};

// RGBA, each 0 to 1.
using Color = glm::vec4;
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// "RRGGBB", "RRGGBBAA" (optionally after '#'), or 3 or 4 numbers 0..1 separated by spaces or
// commas. Empty when the text is none of these.
std::optional<Color> ParseColor(std::string_view text);
// "RRGGBBAA", upper case.
std::string ColorToHex(const Color& color);

// The fraction of the remaining distance a spring of `strength` covers in `deltaTime` seconds:
// 1 - e^(-strength * deltaTime), so the result does not depend on how a span is cut into frames.
float SpringFactor(float strength, float deltaTime);

// Names of an enumeration's members in value order, for template properties.
template <class E>
struct EnumNames {
  std::span<const std::string_view> names;

  // The member named `text` (or written as its number).
  std::optional<E> Parse(std::string_view text) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) return static_cast<E>(i);
    }
    int number = 0;
    bool any = false;
    for (char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
      number = number * 10 + (c - '0');
      any = true;
      if (number > static_cast<int>(names.size())) return std::nullopt;
    }
    if (!any || number >= static_cast<int>(names.size())) return std::nullopt;
    return static_cast<E>(number);
  }
};

std::optional<Pivot> ParsePivot(std::string_view text);

}  // namespace widgets
