// A scroll view: the panel on its object is the clipped window, the widgets below it the
// content. Dragging moves the panel's object and shifts its clip offset the other way, so the
// content slides under a fixed clipped area. After a release the content coasts on its momentum
// (decaying) and, with restrictWithinPanel, is brought back inside the clipped area (at once
// without the spring effect, else by a SpringPanel). Touches reach it on its own object or
// through UIDragScrollView components on the content.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UIPanel;

class UIScrollView : public engine::Behaviour, public UIEventHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  UIScrollView() = default;
  UIScrollView(const UIScrollView& other);

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  // Keep the content within the panel's clipped area after drags.
  bool restrictWithinPanel = true;
  // No drag when the content fits inside the clipped area.
  bool disableDragIfFits = false;
  // Share of the last drag move kept as momentum (35: the move's size per 1/60 s).
  float momentumAmount = 35.0f;
  glm::vec2 customMovement{1.0f, 0.0f};

  // Plain hooks (not copied): a drag started / a drag's release / a frame of coasting / the
  // content came to rest.
  engine::Delegate<void()> onDragStarted;
  engine::Delegate<void()> onDragFinished;
  engine::Delegate<void()> onMomentumMove;
  engine::Delegate<void()> onStoppedMoving;

  UIPanel* panel() const;
  // The content's box in the panel's space.
  Bounds bounds() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // The content is larger than the clipped area along a movable axis.
  bool shouldMove() const;
  bool isPressed() const { return m_pressed; }  // a finger is on the list
  bool isDragging() const { return m_pressed && m_dragStarted; }
  const glm::vec3& currentMomentum() const { return m_momentum; }
  void SetCurrentMomentum(const glm::vec3& value) { m_momentum = value; }

  // Moves the content by `relative` in the panel object's parent space.
  void MoveRelative(const glm::vec3& relative);
  // Moves the content by a world-space offset.
  void MoveAbsolute(const glm::vec3& absolute);
  // Brings the content inside the clipped area along the given axes; true when it moved it or
  // started a spring to. Subclasses may replace it (pull-to-refresh lists do).
  virtual bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
  bool RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }
  // Puts the content at a share of its scroll range: 0 at the left / top edge, 1 at the right
  // / bottom edge (content larger than the clipped area).
  void SetDragAmount(float x, float y);
  // The content back at its top-left edge, momentum and spring stopped.
  void ResetPosition();
  // Stops a running spring of the panel.
  void DisableSpring();
  // Content bounds are computed on each read; kept for callers that ask for a refresh.
  void InvalidateBounds() {}

  // A touch: press and release, and a drag by screen pixels.
  void Press(bool pressed);
  void Drag(const glm::vec2& screenDelta);

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(const glm::vec2& delta) override { Drag(delta); }

 protected:
  void LateUpdate() override;

 private:
  glm::vec3 ScreenToLocal(const glm::vec2& screenDelta) const;
  glm::vec3 Constrain(glm::vec3 offset) const;

  bool m_pressed = false;
  bool m_dragStarted = false;
  bool m_coasting = false;  // moving on momentum after a release
  glm::vec3 m_momentum{0.0f};
};

// Forwards the touches on its object to the scroll view above it (or the one it names).
class UIDragScrollView : public engine::Behaviour, public UIEventHandler {
 public:
  UIDragScrollView() = default;
  UIDragScrollView(const UIDragScrollView&) = default;

  engine::Ref<UIScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(const glm::vec2& delta) override;
  void RemapReferences(const engine::InstanceMap& map) override { map.Remap(scrollView); }

 protected:
  void Awake() override;

 private:
  UIScrollView* Find();
};

}  // namespace widgets
