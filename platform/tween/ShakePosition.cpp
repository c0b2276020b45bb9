/*
 * Each LateUpdate takes last frame's offset off the local position, advances the clock and adds a
 * newly interpolated one. The duration is cut into m_throws equal segments, and within a segment
 * the offset runs straight from m_from to m_to. Begin resets this state and enables the component,
 * which disables itself once the duration has passed.
 */
#include "platform/tween/ShakePosition.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tween {

engine::Ref<ShakePosition> ShakePosition::Begin(engine::GameObject& target, float duration, float strength,
                                                int vibrato, float randomness, bool fadeOut) {
  auto shake = target.GetComponent<ShakePosition>();
  if (!shake) shake = target.AddComponent<ShakePosition>();
  shake->TakeOffset();
  shake->m_duration = std::max(duration, 0.0f);
  shake->m_strength = strength;
  shake->m_randomness = randomness;
  shake->m_fadeOut = fadeOut;
  // 0.5 s at vibrato 10 gives 5 throws; at least one is kept, since LateUpdate divides by the
  // count.
  shake->m_throws = std::max(1, static_cast<int>(static_cast<float>(vibrato) * shake->m_duration));
  shake->m_elapsed = 0;
  shake->m_segment = -1;
  shake->m_angle = engine::Random::Range(0.0f, 360.0f);
  shake->m_to = glm::vec3(0.0f);
  shake->SetEnabled(true);
  return shake;
}

void ShakePosition::TakeOffset() {
  transform().SetLocalPosition(transform().localPosition() - m_offset);
  m_offset = glm::vec3(0.0f);
}

glm::vec3 ShakePosition::Throw(int k) {
  if (k >= m_throws - 1) return glm::vec3(0.0f);  // the last throw brings the object back
  m_angle += 180.0f + engine::Random::Range(-m_randomness, m_randomness);
  // With 5 throws and strength 10 the fading lengths are 8, 6, 4 and 2, then the closing zero.
  const float length =
      m_fadeOut ? m_strength * (1.0f - static_cast<float>(k + 1) / static_cast<float>(m_throws)) : m_strength;
  const float radians = glm::radians(m_angle);
  return glm::vec3(std::cos(radians), std::sin(radians), 0.0f) * length;
}

void ShakePosition::LateUpdate() {
  TakeOffset();
  m_elapsed += engine::Time::deltaTime();
  if (!IsShaking()) {
    SetEnabled(false);
    return;
  }
  const float segmentTime = m_duration / static_cast<float>(m_throws);
  const int segment = std::min(static_cast<int>(m_elapsed / segmentTime), m_throws - 1);
  // A long frame may skip segments; each is still thrown in turn, so m_from holds the end of the
  // segment just before.
  while (m_segment < segment) {
    ++m_segment;
    m_from = m_to;
    m_to = Throw(m_segment);
  }
  const float t = std::clamp(m_elapsed / segmentTime - static_cast<float>(segment), 0.0f, 1.0f);
  m_offset = m_from + (m_to - m_from) * t;
  transform().SetLocalPosition(transform().localPosition() + m_offset);
}

}  // namespace tween
