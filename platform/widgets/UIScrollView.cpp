/*
 * Scrolls content by moving the panel's object and its clip offset in opposite directions. Press
 * starts and ends a drag, Drag moves the content and builds up momentum, and LateUpdate lets it
 * coast after the release until the momentum dies out. All moves made here end in MoveRelative,
 * and RestrictWithinBounds brings the content back, either at once or through a SpringPanel. The
 * pressed, drag-started and coasting flags decide which of these steps may act. UIDragScrollView
 * passes touches on child objects to the view.
 */
#include "platform/widgets/UIScrollView.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"

namespace widgets {

// Settings are copied, but neither the drag state nor the event handlers, so a copy starts at
// rest.
UIScrollView::UIScrollView(const UIScrollView& other)
    : engine::Behaviour(other),
      UIEventHandler(other),
      movement(other.movement),
      dragEffect(other.dragEffect),
      restrictWithinPanel(other.restrictWithinPanel),
      disableDragIfFits(other.disableDragIfFits),
      momentumAmount(other.momentumAmount),
      customMovement(other.customMovement) {}

UIPanel* UIScrollView::panel() const {
  return GetComponent<UIPanel>().Get();
}

Bounds UIScrollView::bounds() const {
  return CalculateRelativeWidgetBounds(transform(), transform());
}

bool UIScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0.0f);
}

bool UIScrollView::shouldMove() const {
  const UIPanel* owner = panel();
  // Without a clipping panel there is no area to fit into, so the content may always move.
  if (owner == nullptr || !owner->clipsChildren()) return true;
  const Bounds b = bounds();
  if (b.empty) return false;
  const glm::vec4 clip = owner->finalClipRegion();
  const glm::vec2 soft = owner->clipSoftness();
  // Soft edges do not count as usable room: an area 300 wide with softness 4 leaves 292, so
  // content 292 wide fits and 293 does not. The 0.001 absorbs float error.
  const bool wider = b.size().x > clip.z - 2.0f * soft.x + 0.001f;
  const bool higher = b.size().y > clip.w - 2.0f * soft.y + 0.001f;
  return (canMoveHorizontally() && wider) || (canMoveVertically() && higher);
}

glm::vec3 UIScrollView::Constrain(glm::vec3 offset) const {
  switch (movement) {
    case Movement::Horizontal: offset.y = 0.0f; break;
    case Movement::Vertical: offset.x = 0.0f; break;
    case Movement::Unrestricted: break;
    // Custom movement scales each axis, so a factor of 0 locks it and 0.5 moves it at half the
    // speed of the finger.
    case Movement::Custom:
      offset.x *= customMovement.x;
      offset.y *= customMovement.y;
      break;
  }
  offset.z = 0.0f;
  return offset;
}

void UIScrollView::MoveRelative(const glm::vec3& relative) {
  engine::Transform& t = transform();
  t.SetLocalPosition(t.localPosition() + relative);
  // finalClipRegion includes this offset, so later bounds checks compare the content with the
  // shifted area. Changing the position without the offset would carry the clipped window along.
  if (UIPanel* owner = panel()) owner->SetClipOffset(owner->clipOffset() - glm::vec2(relative.x, relative.y));
}

void UIScrollView::MoveAbsolute(const glm::vec3& absolute) {
  const engine::Transform& t = transform();
  glm::vec3 relative = absolute;
  if (const engine::Transform* parent = t.parent()) {
    // Subtracting the transformed origin removes the parent's translation and leaves its rotation
    // and scale, as needed for a move rather than a point.
    relative = parent->InverseTransformPoint(absolute) - parent->InverseTransformPoint(glm::vec3(0.0f));
  }
  MoveRelative(relative);
}

glm::vec3 UIScrollView::ScreenToLocal(const glm::vec2& screenDelta) const {
  const engine::Transform* parent = transform().parent();
  if (const UICamera* camera = UICamera::first(); camera != nullptr && parent != nullptr) {
    const glm::vec3 from = camera->ScreenToWorldPoint(glm::vec3(UICamera::lastEventPosition, 0.0f));
    const glm::vec3 to =
        camera->ScreenToWorldPoint(glm::vec3(UICamera::lastEventPosition + screenDelta, 0.0f));
    // The difference of two converted points gives the drag in the parent's units, which is what
    // the local position is measured in.
    return parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from);
  }
  // Without a camera or a parent, the pixels are scaled by the root's UI units per pixel.
  return glm::vec3(screenDelta * UIRoot::GetPixelSizeAdjustment(gameObject()), 0.0f);
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  const UIPanel* owner = panel();
  if (owner == nullptr) return false;
  const Bounds b = bounds();
  if (b.empty) return false;
  glm::vec3 constraint = owner->CalculateConstrainOffset(glm::vec2(b.min), glm::vec2(b.max));
  if (!horizontal) constraint.x = 0.0f;
  if (!vertical) constraint.y = 0.0f;
  // This is a squared length, so an overshoot of up to about 0.32 units counts as inside.
  if (glm::dot(constraint, constraint) <= 0.1f) return false;
  if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
    const glm::vec3 to = transform().localPosition() + constraint;
    SpringPanel::Begin(gameObject(), to, 13.0f)->strength = 8.0f;
  } else {
    MoveRelative(constraint);
    // Momentum stops only on an axis that was pushed back, so content held at a side edge can
    // still coast up or down.
    if (std::abs(constraint.x) > 0.01f) m_momentum.x = 0.0f;
    if (std::abs(constraint.y) > 0.01f) m_momentum.y = 0.0f;
    m_momentum.z = 0.0f;
  }
  return true;
}

void UIScrollView::SetDragAmount(float x, float y) {
  const UIPanel* owner = panel();
  if (owner == nullptr) return;
  const Bounds b = bounds();
  if (b.empty) return;
  // A running spring would pull the content away from the position set here.
  DisableSpring();
  const glm::vec4 clip = owner->finalClipRegion();
  const glm::vec2 soft = owner->clipsChildren() ? owner->clipSoftness() : glm::vec2(0.0f);
  const float left = clip.x - clip.z * 0.5f + soft.x;
  const float right = clip.x + clip.z * 0.5f - soft.x;
  const float bottom = clip.y - clip.w * 0.5f + soft.y;
  const float top = clip.y + clip.w * 0.5f - soft.y;
  glm::vec3 offset{0.0f};
  // 0 lines up the left edges and 1 the right edges. With the area from -146 to 146 and content
  // from -100 to 500, the move is -46 at 0, -354 at 1 and -200 at 0.5. Vertically, 0 is the top.
  if (canMoveHorizontally()) offset.x = glm::mix(left - b.min.x, right - b.max.x, x);
  if (canMoveVertically()) offset.y = glm::mix(top - b.max.y, bottom - b.min.y, y);
  MoveRelative(offset);
}

void UIScrollView::ResetPosition() {
  // Cleared first, so that no leftover coasting moves the content off its start position.
  m_momentum = glm::vec3(0.0f);
  m_coasting = false;
  SetDragAmount(0.0f, 0.0f);
}

void UIScrollView::DisableSpring() {
  if (auto spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    // A refused press leaves m_pressed false, so the drags and the release that follow it are
    // ignored too.
    if (disableDragIfFits && !shouldMove()) return;
    m_pressed = true;
    m_dragStarted = false;
    m_coasting = false;
    m_momentum = glm::vec3(0.0f);
    DisableSpring();
    return;
  }
  if (!m_pressed) return;
  m_pressed = false;
  // Kept in a local because the flag is reset before onDragFinished runs; a tap without movement
  // raises nothing.
  const bool dragged = m_dragStarted;
  m_dragStarted = false;
  if (dragEffect == DragEffect::None) m_momentum = glm::vec3(0.0f);
  m_coasting = glm::dot(m_momentum, m_momentum) > 0.0001f;
  // With the spring effect the content is pulled back right at the release. With other effects a
  // coast runs out first, and LateUpdate makes the check at its end.
  if (restrictWithinPanel && (!m_coasting || dragEffect == DragEffect::MomentumAndSpring)) {
    RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
  }
  if (dragged) onDragFinished();
}

void UIScrollView::Drag(const glm::vec2& screenDelta) {
  if (!m_pressed) return;
  if (!m_dragStarted) {
    m_dragStarted = true;
    onDragStarted();
    if (!m_pressed) return;  // a handler released it
  }
  const glm::vec3 offset = Constrain(ScreenToLocal(screenDelta));
  MoveRelative(offset);
  // The last moves set the speed the content coasts on after the release.
  m_momentum = glm::mix(m_momentum, offset * (momentumAmount / 35.0f), 0.67f);
  // Here the edge is hard during the drag itself. The spring effect lets the finger pull the
  // content past it until the release.
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
    RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
  }
}

void UIScrollView::LateUpdate() {
  if (!m_coasting || m_pressed) return;
  // Unscaled time keeps the coasting independent of the game's time scale.
  const float delta = engine::Time::unscaledDeltaTime();
  // The momentum is a move per 1/60 s and loses about a tenth of itself in each.
  const glm::vec3 move = m_momentum * (delta * 60.0f);
  // At 30 frames per second delta * 60 is 2, so the content moves twice the momentum and keeps
  // 0.81 of it. This keeps the slowdown nearly the same at any frame rate.
  m_momentum *= std::pow(0.9f, delta * 60.0f);
  MoveRelative(move);
  onMomentumMove();
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    const UIPanel* owner = panel();
    const Bounds b = bounds();
    if (owner != nullptr && !b.empty) {
      const glm::vec3 c = owner->CalculateConstrainOffset(glm::vec2(b.min), glm::vec2(b.max));
      // Zero momentum makes the test below end the coast in this same frame, and that branch
      // starts the spring.
      if (glm::dot(c, c) > 0.1f) m_momentum = glm::vec3(0.0f);  // ran past an edge: spring back
    }
  }
  if (glm::dot(m_momentum, m_momentum) <= 0.0001f) {
    m_momentum = glm::vec3(0.0f);
    // Cleared before onStoppedMoving, so the event comes once per coast.
    m_coasting = false;
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect == DragEffect::None);
    onStoppedMoving();
  }
}

// ---- forwarding ----

void UIDragScrollView::Awake() {
  Find();
}

UIScrollView* UIDragScrollView::Find() {
  // The view found is kept, and the search runs again only while the reference is empty.
  if (!scrollView) scrollView = GetComponentInParent<UIScrollView>();
  return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
  // A view that is disabled or on an inactive object receives nothing.
  if (UIScrollView* view = Find(); view != nullptr && view->isActiveAndEnabled()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(const glm::vec2& delta) {
  if (UIScrollView* view = Find(); view != nullptr && view->isActiveAndEnabled()) view->Drag(delta);
}

}  // namespace widgets
