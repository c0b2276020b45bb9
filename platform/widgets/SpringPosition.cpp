/*
 * Closes a fraction of the remaining distance each Update, reading and writing the position
 * through one pair of helpers that pick world or local space. Begin reuses or adds the spring and
 * enables it; arrival disables it before onFinished runs, so a handler may start it again.
 */
#include "platform/widgets/SpringPosition.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Current.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

engine::Ref<SpringPosition> SpringPosition::current() {
  return Current<SpringPosition>::Get();
}

// worldSpace and ignoreTimeScale are left as they were, so on a reused spring they still decide
// how position is read and which clock runs.
engine::Ref<SpringPosition> SpringPosition::Begin(engine::GameObject& target, const glm::vec3& position,
                                                  float springStrength) {
  auto spring = target.GetComponent<SpringPosition>();
  if (!spring) spring = target.AddComponent<SpringPosition>();
  spring->target = position;
  spring->strength = springStrength;
  spring->onFinished.Clear();
  if (!spring->enabled()) spring->SetEnabled(true);
  return spring;
}

glm::vec3 SpringPosition::Position() const {
  return worldSpace ? transform().position() : transform().localPosition();
}

void SpringPosition::SetPosition(const glm::vec3& value) {
  if (worldSpace) {
    transform().SetPosition(value);
  } else {
    transform().SetLocalPosition(value);
  }
}

void SpringPosition::Update() {
  const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  const glm::vec3 from = Position();
  const glm::vec3 next = from + (target - from) * SpringFactor(strength, delta);
  const glm::vec3 rest = target - next;
  // Close enough: a hundredth of a UI unit locally, a ten-thousandth of a world unit.
  const float threshold = worldSpace ? 1e-8f : 1e-4f;
  if (glm::dot(rest, rest) <= threshold) {
    SetPosition(target);
    SetEnabled(false);
    Current<SpringPosition>::Scope scope(this);
    onFinished();
    // A handler may have moved the object; going on would overwrite its position with next.
    return;
  }
  SetPosition(next);
}

}  // namespace widgets
