// Moves a panel (its object) towards a target local position with a spring on unscaled time,
// shifting the panel's clip offset the other way so that the clipped area stays on the screen
// while the content moves; then snaps, disables itself and raises onFinished.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class SpringPanel : public engine::Behaviour {
 public:
  SpringPanel() = default;
  SpringPanel(const SpringPanel&) = default;

  glm::vec3 target{0.0f};
  float strength = 10.0f;
  engine::Delegate<void()> onFinished;

  static engine::Ref<SpringPanel> current();
  // Starts (or retargets) the spring of the panel object; its finish list is emptied first.
  static engine::Ref<SpringPanel> Begin(engine::GameObject& panelObject, const glm::vec3& position,
                                        float strength);

 protected:
  void Update() override;
};

}  // namespace widgets
