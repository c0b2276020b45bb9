// A pair of kingdom-map coordinates (X the column 0 to 511, Y the row 0 to 1023; points stand
// where both have the same parity). A value: copied, never shared.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

struct XY {
  int32_t X = 0;
  int32_t Y = 0;

  XY() = default;
  XY(int32_t x, int32_t y) : X(x), Y(y) {}

  // "X:{0},Y:{1}".
  std::string ToString() const { return "X:" + std::to_string(X) + ",Y:" + std::to_string(Y); }
  bool Equals(const XY& other) const { return X == other.X && Y == other.Y; }
  bool operator==(const XY& other) const = default;
  glm::vec2 V2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};
