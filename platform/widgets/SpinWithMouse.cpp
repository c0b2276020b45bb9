/*
 * Turns the target by each drag delta, falling back on its own object when neither target nor
 * targetPath yields one.
 */
#include "platform/widgets/SpinWithMouse.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/ObjectPath.h"

namespace widgets {

void SpinWithMouse::Awake() {
  if (!target && !targetPath.empty()) {
    if (engine::GameObject* found = ResolveObjectPath(transform(), targetPath)) target = &found->transform();
  }
}

void SpinWithMouse::OnDrag(const glm::vec2& delta) {
  engine::Transform* turned = target ? target.Get() : &transform();
  const glm::quat spin = engine::EulerRotation({0.0f, -0.5f * delta.x * speed, 0.0f});
  // Multiplying on the left turns about the world axis, whatever the target's tilt.
  turned->SetRotation(spin * turned->rotation());
}

}  // namespace widgets
