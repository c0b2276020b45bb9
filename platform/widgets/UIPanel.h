// A draw layer: the widgets below it (down to the next panel) are drawn in its depth order, with
// its alpha, optionally clipped to a rectangle. Scroll views move a panel and shift its clip
// offset the other way, so the clipped area stays put on the screen while the content moves.
#pragma once

#include <vector>

#include "platform/widgets/UIRect.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UIWidget;

class UIPanel : public UIRect {
 public:
  enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };

  UIPanel() = default;
  UIPanel(const UIPanel&) = default;

  float alpha() const override { return m_alpha; }
  void SetAlpha(float value) override;
  int depth() const { return m_depth; }
  void SetDepth(int value) { m_depth = value; }
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int value) { m_sortingOrder = value; }

  // ---- clipping ----
  Clipping clipping() const { return m_clipping; }
  void SetClipping(Clipping value) { m_clipping = value; }
  bool clipsChildren() const {
    return m_clipping == Clipping::SoftClip || m_clipping == Clipping::TextureMask;
  }
  // Centre x, centre y, width, height in the panel's space, before the clip offset.
  const glm::vec4& baseClipRegion() const { return m_baseClipRegion; }
  void SetBaseClipRegion(const glm::vec4& value) { m_baseClipRegion = value; }
  const glm::vec2& clipOffset() const { return m_clipOffset; }
  void SetClipOffset(const glm::vec2& value) { m_clipOffset = value; }
  const glm::vec2& clipSoftness() const { return m_clipSoftness; }
  void SetClipSoftness(const glm::vec2& value) { m_clipSoftness = value; }
  // The clipped rectangle now: the base region moved by the clip offset.
  glm::vec4 finalClipRegion() const;

  // Culling of widgets while a scroll view drags this panel (read by the renderer only).
  bool cullWhileDragging = false;

  // Whether a widget of this panel is drawn inside the clipped area (always, without clipping).
  bool IsVisible(const UIWidget& widget) const;
  bool IsVisible(const glm::vec3& worldPosition) const;

  // The move (in the panel's space) that brings content with these bounds inside the clipped
  // area: content larger than the area is kept covering it, smaller content is kept at its top
  // left edge.
  glm::vec3 CalculateConstrainOffset(const glm::vec2& min, const glm::vec2& max) const;
  // Moves `target` by that offset for the bounds of its widgets; with `immediate` at once,
  // else with a spring. Returns whether it had to move.
  bool ConstrainTargetToBounds(engine::Transform& target, bool immediate) const;

  // The widgets this panel draws: below its object, not below a nested panel.
  std::vector<UIWidget*> Widgets() const;

  // The nearest panel on this transform or above it, or null.
  static UIPanel* Find(const engine::Transform& transform);

 private:
  float m_alpha = 1.0f;
  int m_depth = 0;         // draw order among panels
  int m_sortingOrder = 0;  // draw order among renderers
  Clipping m_clipping = Clipping::None;
  glm::vec4 m_baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
  glm::vec2 m_clipOffset{0.0f};
  glm::vec2 m_clipSoftness{4.0f, 4.0f};
};

// The box of every widget below `root` (itself included), in the space of `relativeTo`.
// Inactive objects count only with includeInactive.
Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& root,
                                     bool includeInactive = false);

}  // namespace widgets
