// The root of a 2D UI tree: scales its object so that the virtual screen (activeHeight units
// high) fills the UI camera's view, which spans 2 world units from bottom to top.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class UIRoot : public engine::Behaviour {
 public:
  enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

  UIRoot() = default;
  UIRoot(const UIRoot&) = default;

  Scaling scalingStyle = Scaling::Constrained;
  int manualWidth = 1136;  // the virtual screen the UI is laid out for
  int manualHeight = 640;
  int minimumHeight = 320;  // flexible scaling: the screen height is kept in this range
  int maximumHeight = 1536;
  bool fitWidth = false;  // constrained scaling: fit the virtual width, height, or both
  bool fitHeight = true;

  // The height of the virtual screen in UI units, for the current screen.
  int activeHeight() const;
  // UI units per screen pixel.
  float pixelSizeAdjustment() const;
  // Sets the object's scale to 2 / activeHeight.
  void UpdateScale();

  // Every enabled root, in the order enabled.
  static const std::vector<UIRoot*>& list();
  // UI units per screen pixel for the root above `target` (1 without a root).
  static float GetPixelSizeAdjustment(const engine::GameObject& target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { UpdateScale(); }
  void Update() override { UpdateScale(); }
};

}  // namespace widgets
