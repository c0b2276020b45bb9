// Small touch components beside the camera tool: a drag of an object during one stage of the
// opening film, the pick of the object under a single touch, a tap on a scene object turned
// into click callbacks, and a camera image drawn through a material.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

// Moves its object with the first finger while the opening film is at stage 3.
class TouchController : public engine::Behaviour {
 public:
  static constexpr int kDragStage = 3;
  TouchController() = default;
  TouchController(const TouchController&) = default;
  float speed = 0.05f;

 protected:
  void Update() override;
};

class RayHitObj {
 public:
  glm::vec3 pos{0.0f};  // the last touch position
  // The object under the single touch on the mask's layers (no distance limit); none when the
  // pointer is over a widget or the touch count is not exactly 1.
  void RayCast(int layerMask, engine::Ref<engine::GameObject>& target);
};

// A tap on the object's collider: its callbacks run in order unless the pointer moved more than
// one pixel between press and release or a widget lies under the pointer.
class ClickObj : public engine::Behaviour {
 public:
  ClickObj() = default;
  ClickObj(const ClickObj&) = default;
  std::vector<std::function<void()>> OnClick;
  // The event system's click on the collider, with the press and release positions.
  void OnPointerClick(const glm::vec2& pressPosition, const glm::vec2& releasePosition);
};

// Draws its camera's image through a material (or unchanged without one).
class CameraEffect1 : public engine::Behaviour {
 public:
  CameraEffect1() = default;
  CameraEffect1(const CameraEffect1&) = default;
  std::shared_ptr<engine::Material> m_effectMaterial;
  // After the camera has drawn: the material the image went through (none: copied unchanged).
  void OnRenderImage();
  const engine::Material* lastBlit() const { return m_lastBlit; }

 private:
  const engine::Material* m_lastBlit = nullptr;
};
