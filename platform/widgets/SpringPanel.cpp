/*
 * Moves the panel by a fraction of the remaining distance each Update and shifts its clip offset
 * by the opposite amount. Begin reuses the object's spring if there is one and enables it; on
 * arrival it disables itself, then raises onFinished with current() set.
 */
#include "platform/widgets/SpringPanel.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Current.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

engine::Ref<SpringPanel> SpringPanel::current() {
  return Current<SpringPanel>::Get();
}

engine::Ref<SpringPanel> SpringPanel::Begin(engine::GameObject& panelObject, const glm::vec3& position,
                                            float springStrength) {
  auto spring = panelObject.GetComponent<SpringPanel>();
  if (!spring) spring = panelObject.AddComponent<SpringPanel>();
  spring->target = position;
  spring->strength = springStrength;
  spring->onFinished.Clear();
  if (!spring->enabled()) spring->SetEnabled(true);
  return spring;
}

void SpringPanel::Update() {
  engine::Transform& t = transform();
  const glm::vec3 before = t.localPosition();
  glm::vec3 after = before + (target - before) * SpringFactor(strength, engine::Time::unscaledDeltaTime());
  const glm::vec3 rest = target - after;
  const bool done = glm::dot(rest, rest) <= 1e-4f;
  if (done) after = target;
  t.SetLocalPosition(after);
  if (auto panel = GetComponent<UIPanel>()) {
    // Taken after the snap, so the clip offset follows the final jump too: a move of +3 in y
    // lowers it by 3.
    const glm::vec3 moved = after - before;
    panel->SetClipOffset(panel->clipOffset() - glm::vec2(moved.x, moved.y));
  }
  if (done) {
    // Disabling comes first so that a handler that calls Begin again leaves the spring enabled.
    SetEnabled(false);
    Current<SpringPanel>::Scope scope(this);
    onFinished();
  }
}

}  // namespace widgets
