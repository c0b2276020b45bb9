// Keeps its object at a side or corner of the screen (through the UI camera) or of a container
// (a widget's rectangle or a clipping panel's area), plus a share of that rectangle's size
// (relativeOffset) and a fixed offset (pixelOffset: screen pixels against the screen, units of
// the container's space against a container). The object's z is kept. Runs each frame, or once
// when runOnlyOnce.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class UICamera;

class UIAnchor : public engine::Behaviour {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  UIAnchor() = default;
  UIAnchor(const UIAnchor&) = default;

  engine::Ref<UICamera> uiCamera;             // the camera drawing the object's layer when unset
  engine::Ref<engine::GameObject> container;  // the screen when unset
  std::string containerPath;                  // from templates: resolved when it wakes
  Side side = Side::Center;
  bool runOnlyOnce = true;
  glm::vec2 relativeOffset{0.0f};
  glm::vec2 pixelOffset{0.0f};

  // Places the object now.
  void Reposition();
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace widgets
