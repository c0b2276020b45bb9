/*
 * Flies the icon along a straight line in a coroutine that starts when the icon is enabled with
 * both ends set.
 */
#include "player/ResourceItemMove.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "player/AwardResTarget.h"

void ResourceItemMove::Set(AwardType type, engine::Transform* from, engine::Transform* to) {
  m_AwardType = type;
  m_fromTr = engine::Ref<engine::Transform>(from);
  m_toTr = engine::Ref<engine::Transform>(to);
}

void ResourceItemMove::OnEnable() {
  if (m_flying || !m_fromTr || !m_toTr) return;
  m_flying = true;
  // Both positions are read once here, so a target that moves during the flight is not followed.
  StartCoroutine(Fly(m_fromTr->position(), m_toTr->position()));
}

engine::Task ResourceItemMove::Fly(glm::vec3 start, glm::vec3 end) {
  float t = 0.25f;
  while (t < 1.0f) {
    // The power holds the icon back early: t = 0.5 covers only about 2% of the way.
    transform().SetPosition(start + (end - start) * std::pow(t, 5.5f));
    co_await engine::WaitForFixedUpdate{};
    t += engine::Time::fixedDeltaTime() * (t < 0.5f ? 0.6f : 0.85f);
  }
  transform().SetPosition(end);
  if (m_toTr)
    if (auto bounce = m_toTr->gameObject().GetComponent<AwardResTarget>()) bounce->Spring();
  engine::Object::Destroy(engine::Ref<engine::GameObject>(&gameObject()));
}
