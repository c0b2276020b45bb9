/*
 * Swings an object's scale back and forth until stopped; stopping also resets the scale, since a
 * tween disabled midway leaves an in-between size.
 */
#include "hero/HeroPulse.h"

#include "platform/widgets/Tweens.h"

void StartPulse(engine::GameObject& target, float size) {
  auto tween = widgets::TweenScale::Begin(target, 0.5f, glm::vec3(size, size, 0.0f));
  if (tween) tween->style = widgets::UITweener::Style::PingPong;
}

void StopPulse(engine::GameObject& target) {
  if (auto tween = target.GetComponent<widgets::TweenScale>()) tween->SetEnabled(false);
  target.transform().SetLocalScale(glm::vec3(1.0f));
}
