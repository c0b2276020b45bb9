// A position shake of a scene object, as the tweening library gives it: for `duration` seconds
// of game time the object is thrown about its path in its local x-y plane, `vibrato` times a
// second, each throw turned half round plus up to `randomness` degrees from the last one and
// `strength` units long (shrinking to nothing when it fades out); then it is back where it would
// have been. The shake adds an offset and takes it off again, so the object may move meanwhile.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tween {

class ShakePosition : public engine::Behaviour {
 public:
  ShakePosition() = default;
  ShakePosition(const ShakePosition& other) : engine::Behaviour(other) {}

  // Starts a shake on the object, ending one that runs on it first.
  static engine::Ref<ShakePosition> Begin(engine::GameObject& target, float duration, float strength,
                                          int vibrato, float randomness, bool fadeOut);

  bool IsShaking() const { return m_elapsed < m_duration; }
  // The offset the shake adds now.
  const glm::vec3& offset() const { return m_offset; }

 protected:
  void LateUpdate() override;

 private:
  // The throw that ends segment k: its direction, turned from the last one, and its length.
  glm::vec3 Throw(int k);
  void TakeOffset();

  float m_duration = 0, m_strength = 0, m_randomness = 0, m_elapsed = 0;
  int m_throws = 1;
  bool m_fadeOut = true;
  float m_angle = 0;  // degrees, of the last throw
  int m_segment = -1;
  glm::vec3 m_from{0.0f}, m_to{0.0f}, m_offset{0.0f};
};

}  // namespace tween
