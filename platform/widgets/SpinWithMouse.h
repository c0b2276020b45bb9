// Drag-to-rotate: a drag over its object turns a target (a 3D model holder) about the world up
// axis, `speed` half-degrees per screen pixel of horizontal movement, against the drag.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventHandler.h"

namespace widgets {

class SpinWithMouse : public engine::Behaviour, public UIEventHandler {
 public:
  SpinWithMouse() = default;
  SpinWithMouse(const SpinWithMouse&) = default;

  engine::Ref<engine::Transform> target;  // this object when unset
  std::string targetPath;                 // from templates: resolved when it wakes
  float speed = 1.0f;

  void OnDrag(const glm::vec2& delta) override;
  void RemapReferences(const engine::InstanceMap& map) override { map.Remap(target); }

 protected:
  void Awake() override;
};

}  // namespace widgets
