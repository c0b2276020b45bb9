// Keeps a 2D widget over a point of the 3D scene: after each frame's updates the widget is put
// on the screen point of its target (seen by the scene's main camera, taken back through the UI
// camera, z 0) plus its offset; it hides itself when the target is gone.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"

class UIFollowTarget : public engine::Behaviour {
 public:
  UIFollowTarget() = default;
  UIFollowTarget(const UIFollowTarget& other) : engine::Behaviour(other), offsetVec(other.offsetVec) {}

  // Follows the target; a present target shows the widget.
  void SetTarget(const engine::Ref<engine::Transform>& p_target);
  void Show(bool value);
  void SetOffset(float x, float y, float z) { offsetVec = glm::vec3(x, y, z); }

  // The target's position projected by the main camera to the screen, then taken back from the
  // screen (depth 0) into the world of the UI camera; z 0. The origin without either camera.
  static glm::vec3 UIToWorldPos(const engine::Transform& p_target);
  // The same for a world point.
  static glm::vec3 UIToWorldPos(glm::vec3 world);
  // Puts the widget at UIToWorldPos of the target.
  static void SetUIToWorldPos(const engine::Transform& p_target, engine::Transform& widget);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> target;
  glm::vec3 offsetVec{0.0f};

 protected:
  void Awake() override;
  void LateUpdate() override;
};
