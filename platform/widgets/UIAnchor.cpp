/*
 * Turns the chosen side into a fraction of a rectangle, finds the world point there and writes it
 * back as the object's local position. Awake resolves the container path first, because Reposition
 * reads only the resolved reference. Start places the object and may switch the component off;
 * otherwise Update places it again each frame, following changes of container, camera or screen.
 */
#include "platform/widgets/UIAnchor.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {
glm::vec2 SideFraction(UIAnchor::Side side) {
  switch (side) {
    case UIAnchor::Side::BottomLeft: return {0.0f, 0.0f};
    case UIAnchor::Side::Left: return {0.0f, 0.5f};
    case UIAnchor::Side::TopLeft: return {0.0f, 1.0f};
    case UIAnchor::Side::Top: return {0.5f, 1.0f};
    case UIAnchor::Side::TopRight: return {1.0f, 1.0f};
    case UIAnchor::Side::Right: return {1.0f, 0.5f};
    case UIAnchor::Side::BottomRight: return {1.0f, 0.0f};
    case UIAnchor::Side::Bottom: return {0.5f, 0.0f};
    case UIAnchor::Side::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 0.5f};
}
}  // namespace

void UIAnchor::Awake() {
  if (!container && !containerPath.empty()) {
    container = engine::Ref<engine::GameObject>(ResolveObjectPath(transform(), containerPath));
  }
}

void UIAnchor::Start() {
  Reposition();
  // Stops Update from running; Reposition can still be called directly.
  if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::Update() {
  Reposition();
}

void UIAnchor::Reposition() {
  const glm::vec2 f = SideFraction(side);
  glm::vec3 world{0.0f};
  bool placed = false;
  if (const engine::GameObject* box = container.Get()) {
    // A rectangle in the container's own space.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    if (auto widget = box->GetComponent<UIWidget>()) {
      const auto corners = widget->localCorners();
      min = glm::vec2(corners[0]);
      max = glm::vec2(corners[2]);
      placed = true;
    } else if (auto panel = box->GetComponent<UIPanel>(); panel && panel->clipsChildren()) {
      const glm::vec4 clip = panel->finalClipRegion();
      min = {clip.x - clip.z * 0.5f, clip.y - clip.w * 0.5f};
      max = {clip.x + clip.z * 0.5f, clip.y + clip.w * 0.5f};
      placed = true;
    }
    if (placed) {
      const glm::vec2 size = max - min;
      // For a container from (-100, -50) to (100, 50), side TopRight, relativeOffset (-0.1, 0) and
      // pixelOffset (0, -5), this gives (100, 50) + (-20, 0) + (0, -5) = (80, 45).
      const glm::vec2 local = glm::mix(min, max, f) + relativeOffset * size + pixelOffset;
      world = box->transform().TransformPoint(glm::vec3(local, 0.0f));
    }
  }
  // Also reached when a container is set but has neither a widget nor a clipping panel.
  if (!placed) {
    const UICamera* camera = uiCamera ? uiCamera.Get() : UICamera::FindCameraForLayer(gameObject().layer());
    if (camera == nullptr) camera = UICamera::first();
    if (camera == nullptr) return;
    const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height())};
    const glm::vec2 point = screen * f + relativeOffset * screen + pixelOffset;
    // ScreenToWorldPoint needs a distance along the view; the object's own keeps the point in its
    // present plane.
    const float depth = camera->WorldToScreenPoint(transform().position()).z;
    world = camera->ScreenToWorldPoint(glm::vec3(point, depth));
  }
  engine::Transform& t = transform();
  glm::vec3 local = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
  // Restored in local space, since a rotated parent or camera could have shifted it in the
  // conversion.
  local.z = t.localPosition().z;
  if (local != t.localPosition()) t.SetLocalPosition(local);
}

void UIAnchor::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(uiCamera);
  map.Remap(container);
}

}  // namespace widgets
