// Turning of battle objects: the rotation moves towards the look rotation along a direction by a
// factor, as a normalised linear interpolation of the two rotations.
#pragma once

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"

namespace battle {

inline glm::quat Nlerp(glm::quat from, glm::quat to, float factor) {
  const float t = std::clamp(factor, 0.0f, 1.0f);
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

// Nothing for a zero direction.
inline void TurnTowards(engine::Transform& transform, const glm::vec3& direction, float factor) {
  if (engine::Normalized(direction) == glm::vec3(0.0f)) return;
  transform.SetRotation(Nlerp(transform.rotation(), engine::LookRotation(direction), factor));
}

}  // namespace battle
