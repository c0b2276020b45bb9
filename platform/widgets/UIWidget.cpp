/*
 * Implements a rectangle whose setters ignore an equal value, so they raise the change counter
 * only when something differs. Geometry builds up in steps: pivot and size give the local corners,
 * the object's matrix carries them into the world, and another transform's inverse matrix brings
 * them into its space, where they are gathered into a box.
 */
#include "platform/widgets/UIWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

void UIWidget::SetColor(const Color& value) {
  if (m_color == value) return;
  m_color = value;
  MarkAsChanged();
}

void UIWidget::SetAlpha(float value) {
  // Clamped before the comparison, so 1.5 on an opaque widget counts as no change.
  value = std::clamp(value, 0.0f, 1.0f);
  if (m_color.a == value) return;
  m_color.a = value;
  MarkAsChanged();
}

void UIWidget::SetDepth(int value) {
  if (m_depth == value) return;
  m_depth = value;
  MarkAsChanged();
}

void UIWidget::SetWidth(int value) {
  value = std::max(value, minWidth());
  if (m_width == value) return;
  m_width = value;
  MarkAsChanged();
}

void UIWidget::SetHeight(int value) {
  value = std::max(value, minHeight());
  if (m_height == value) return;
  m_height = value;
  MarkAsChanged();
}

void UIWidget::SetDimensions(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

void UIWidget::SetPivot(Pivot value) {
  if (m_pivot == value) return;
  m_pivot = value;
  MarkAsChanged();
}

std::array<glm::vec3, 4> UIWidget::localCorners() const {
  const glm::vec2 offset = pivotOffset();
  // A centred widget 100 wide has offset 0.5, so x runs from -50 to 50.
  const float x0 = -offset.x * static_cast<float>(m_width);
  const float y0 = -offset.y * static_cast<float>(m_height);
  const float x1 = x0 + static_cast<float>(m_width);
  const float y1 = y0 + static_cast<float>(m_height);
  return {glm::vec3(x0, y0, 0.0f), glm::vec3(x0, y1, 0.0f), glm::vec3(x1, y1, 0.0f), glm::vec3(x1, y0, 0.0f)};
}

std::array<glm::vec3, 4> UIWidget::worldCorners() const {
  auto corners = localCorners();
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // w is 1 so that the matrix's translation applies to the corner.
  for (auto& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
  return corners;
}

Bounds UIWidget::BoundsIn(const engine::Transform& relativeTo) const {
  Bounds bounds;
  const glm::mat4 toLocal = relativeTo.worldToLocalMatrix();
  for (const auto& c : worldCorners()) bounds.Encapsulate(glm::vec3(toLocal * glm::vec4(c, 1.0f)));
  return bounds;
}

bool UIWidget::isVisible() const {
  if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
  const UIPanel* owner = panel();
  // Without a panel nothing clips the widget, so it counts as visible.
  return owner == nullptr || owner->IsVisible(*this);
}

}  // namespace widgets
