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

}  // namespace engine
