// Moves its object towards a target position a little more each frame (the remaining distance
// shrinks by the spring factor of its strength), then snaps to it, disables itself and raises
// onFinished.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class SpringPosition : public engine::Behaviour {
 public:
  SpringPosition() = default;
  SpringPosition(const SpringPosition&) = default;

  glm::vec3 target{0.0f};
  float strength = 10.0f;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  // Keeps the scroll view above in step while moving (nothing to redraw headless).
  bool updateScrollView = false;
  engine::Delegate<void()> onFinished;

  // The spring raising onFinished (absent outside).
  static engine::Ref<SpringPosition> current();
  // Starts (or retargets) the object's spring; its finish list is emptied first.
  static engine::Ref<SpringPosition> Begin(engine::GameObject& target, const glm::vec3& position,
                                           float strength);

 protected:
  void Update() override;

 private:
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& value);
};

}  // namespace widgets
