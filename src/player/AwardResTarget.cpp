/*
 * Answers queries for a landing place and plays the landing bounce. While enabled, a target
 * listens on the event that ViewResMove owns and hands its transform to a matching query.
 */
#include "player/AwardResTarget.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "quest/ViewResMove.h"

void AwardResTarget::OnEnable() {
  ViewResMove::GetAwardResTarget().Add(this, &AwardResTarget::GetAwardResTarget);
}

void AwardResTarget::OnDisable() {
  ViewResMove::GetAwardResTarget().Remove(this, &AwardResTarget::GetAwardResTarget);
}

void AwardResTarget::GetAwardResTarget(AwardType type, const TargetCallBack& callBack) {
  if (!callBack || type != awardType || awardType == AwardType::NONE) return;
  callBack(transform());
}

void AwardResTarget::Spring() {
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(Bounce());
}

engine::Task AwardResTarget::Bounce() {
  constexpr float kDegToRad = 0.0174532924f;
  float angle = 0.0f;  // degrees
  float rate = 1.0f;   // the damping of the swing
  for (;;) {
    transform().SetLocalScale(glm::vec3(1.0f) * (1.0f + std::sin(angle * kDegToRad) * 0.3f * rate));
    co_await engine::WaitForFixedUpdate{};
    angle += 25.0f;
    // With a physics step of 0.02 s the damping loses 0.06 a step, so the loop ends on the 17th
    // step.
    rate -= 3.0f * engine::Time::fixedDeltaTime();
    if (rate <= 0.0f) {
      transform().SetLocalScale(glm::vec3(1.0f));
      co_return;
    }
  }
}
