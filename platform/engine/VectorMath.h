// The vector conventions of the engine the client was written for, in one place: a vector
// shorter than 1e-5 normalises to zero; LookRotation of a zero vector is the identity; Euler
// angles apply Z, then X, then Y (Transform.h); +Z is forward, +Y up, +X right.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

namespace engine {

inline constexpr float kNormalizeEpsilon = 1e-5f;

inline glm::vec3 Normalized(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > kNormalizeEpsilon ? v / length : glm::vec3(0.0f);
}

// The rotation whose forward is `forward` and whose up lies towards `up`; the identity for a
// zero forward, and a rotation about the forward alone when up is parallel to it.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// Whether two values hold the same bits: what was worked out from one holds for the other (0 and
// -0 differ, a NaN matches itself). For the hot checks of kept values: a comparison of a constant
// size with zero is compiled into a few whole-word loads and compares, without a call or a loop.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_standard_layout_v<T> && sizeof(T) % 4 == 0, "compared as whole 32-bit words");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Four floats worked out at once, each lane as its float alone would be.
using FloatLanes = float __attribute__((vector_size(16)));
inline FloatLanes Splat(float value) {
  return FloatLanes{value, value, value, value};
}

// m * v with the bits glm gives it, (m[0] v.x + m[1] v.y) + (m[2] v.z + m[3] v.w) in each row,
// worked out four rows at once (each lane as its float alone would be): for the points taken
// through a kept world pose.
inline glm::vec4 Times(const glm::mat4& m, const glm::vec4& v) {
  FloatLanes column[4];
  std::memcpy(column, static_cast<const void*>(&m), sizeof column);
  const FloatLanes product =
      (column[0] * Splat(v.x) + column[1] * Splat(v.y)) + (column[2] * Splat(v.z) + column[3] * Splat(v.w));
  glm::vec4 out;
  std::memcpy(static_cast<void*>(&out), &product, sizeof product);
  return out;
}

}  // namespace engine
