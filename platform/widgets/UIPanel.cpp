/*
 * Tests widgets and points against a clip rectangle, moves content back inside it and gathers the
 * panel's widgets. The rectangle is a centre and a size in the panel's own space, so positions are
 * brought into that space before they are compared. ConstrainTargetToBounds joins the parts:
 * CalculateRelativeWidgetBounds measures the target, CalculateConstrainOffset turns the box into a
 * move, and the move is applied at once or through a spring.
 */
#include "platform/widgets/UIPanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

void UIPanel::SetAlpha(float value) {
  m_alpha = std::clamp(value, 0.0f, 1.0f);
}

glm::vec4 UIPanel::finalClipRegion() const {
  // The offset moves the centre and leaves the size: base (0, 0, 400, 300) with offset (50, 0)
  // covers x from -150 to 250.
  return {m_baseClipRegion.x + m_clipOffset.x, m_baseClipRegion.y + m_clipOffset.y, m_baseClipRegion.z,
          m_baseClipRegion.w};
}

bool UIPanel::IsVisible(const UIWidget& widget) const {
  if (!clipsChildren()) return true;
  const glm::vec4 clip = finalClipRegion();
  const float left = clip.x - clip.z * 0.5f;
  const float right = clip.x + clip.z * 0.5f;
  const float bottom = clip.y - clip.w * 0.5f;
  const float top = clip.y + clip.w * 0.5f;
  const Bounds b = widget.BoundsIn(transform());
  // A widget that only touches an edge does not count as visible, whereas the point test below
  // includes the edges.
  return b.max.x > left && b.min.x < right && b.max.y > bottom && b.min.y < top;
}

bool UIPanel::IsVisible(const glm::vec3& worldPosition) const {
  if (!clipsChildren()) return true;
  const glm::vec3 p = transform().InverseTransformPoint(worldPosition);
  const glm::vec4 clip = finalClipRegion();
  return p.x >= clip.x - clip.z * 0.5f && p.x <= clip.x + clip.z * 0.5f && p.y >= clip.y - clip.w * 0.5f &&
         p.y <= clip.y + clip.w * 0.5f;
}

namespace {
// The move along one axis that keeps [cMin, cMax] covering [rMin, rMax] when it is larger, or
// at the edge given by `alignToMax` when it is smaller.
float ConstrainAxis(float cMin, float cMax, float rMin, float rMax, bool alignToMax) {
  // For a range of 100 to 400, content from 0 to 500 covers it and stays, while content from 150
  // to 650 moves by -50. Content from 200 to 300 is smaller and moves by -100, or by 100 with
  // alignToMax.
  if (cMax - cMin >= rMax - rMin) {
    if (cMin > rMin) return rMin - cMin;
    if (cMax < rMax) return rMax - cMax;
    return 0.0f;
  }
  return alignToMax ? rMax - cMax : rMin - cMin;
}
}  // namespace

glm::vec3 UIPanel::CalculateConstrainOffset(const glm::vec2& min, const glm::vec2& max) const {
  const glm::vec4 clip = finalClipRegion();
  const float halfW = clip.z * 0.5f;
  const float halfH = clip.w * 0.5f;
  // Softness narrows the area on both sides, so a width of 300 with softness 10 leaves 280 for the
  // content.
  const float sx = clipsChildren() ? m_clipSoftness.x : 0.0f;
  const float sy = clipsChildren() ? m_clipSoftness.y : 0.0f;
  const float left = clip.x - halfW + sx;
  const float right = clip.x + halfW - sx;
  const float bottom = clip.y - halfH + sy;
  const float top = clip.y + halfH - sy;
  // Content smaller than the area goes to the left edge and, as y grows upward, to the top.
  return {ConstrainAxis(min.x, max.x, left, right, false), ConstrainAxis(min.y, max.y, bottom, top, true),
          0.0f};
}

// Returns true when the target was moved or a spring was started, false when there is nothing to
// measure or no move is needed.
bool UIPanel::ConstrainTargetToBounds(engine::Transform& target, bool immediate) const {
  const Bounds b = CalculateRelativeWidgetBounds(transform(), target);
  if (b.empty) return false;
  const glm::vec3 offset = CalculateConstrainOffset(glm::vec2(b.min), glm::vec2(b.max));
  if (glm::dot(offset, offset) <= 0.0f) return false;
  // The offset is in the panel's space; move the target by it in its parent's space.
  const glm::vec3 worldFrom = transform().TransformPoint(glm::vec3(0.0f));
  const glm::vec3 worldTo = transform().TransformPoint(offset);
  glm::vec3 local = worldTo - worldFrom;
  // Both points are converted and subtracted, so the parent's translation cancels and its rotation
  // and scale remain: under a parent of world scale 2, a world move of 10 becomes 5. Without a
  // parent, local space is world space.
  if (engine::Transform* parent = target.parent()) {
    local = parent->InverseTransformPoint(worldTo) - parent->InverseTransformPoint(worldFrom);
  }
  const glm::vec3 to = target.localPosition() + local;
  if (immediate) {
    target.SetLocalPosition(to);
  } else {
    SpringPosition::Begin(target.gameObject(), to, 13.0f);
  }
  return true;
}

std::vector<UIWidget*> UIPanel::Widgets() const {
  std::vector<UIWidget*> found;
  struct Walk {
    static void Visit(const engine::Transform& t, const UIPanel* self, std::vector<UIWidget*>& out) {
      // A nested panel ends the walk for its whole subtree, as its widgets are its own. The
      // comparison with self is needed because the walk starts at this panel's object.
      if (auto nested = t.gameObject().GetComponent<UIPanel>(); nested && nested.Get() != self) return;
      for (auto& w : t.gameObject().GetComponents<UIWidget>()) out.push_back(w.Get());
      for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), self, out);
    }
  };
  Walk::Visit(transform(), this, found);
  return found;
}

UIPanel* UIPanel::Find(const engine::Transform& transform) {
  return transform.gameObject().GetComponentInParent<UIPanel>().Get();
}

Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& root,
                                     bool includeInactive) {
  Bounds bounds;
  // The widgets' corners as UIWidget::BoundsIn gives them, with the matrices made once: each
  // transform's world matrix is its parent's times its own, as localToWorldMatrix makes it.
  struct Walk {
    const glm::mat4 toLocal;
    const bool inactive;
    Bounds& out;
    void Visit(const engine::Transform& t, const glm::mat4& toWorld) const {
      // An inactive object ends its branch here, whereas a disabled widget is skipped alone and
      // the children of its object are still visited.
      if (!inactive && !t.gameObject().activeInHierarchy()) return;
      t.gameObject().ForEachComponent<UIWidget>([&](const UIWidget& w) {
        if (!inactive && !w.enabled()) return;
        Bounds own;
        for (const auto& c : w.localCorners()) {
          const glm::vec3 world(toWorld * glm::vec4(c, 1.0f));
          own.Encapsulate(glm::vec3(toLocal * glm::vec4(world, 1.0f)));
        }
        out.Encapsulate(own);
      });
      for (int i = 0; i < t.childCount(); ++i) {
        const engine::Transform& child = *t.GetChild(i);
        // Passing the product down spares each object a climb through its ancestors.
        Visit(child, toWorld * child.localMatrix());
      }
    }
  };
  // Only the root needs its full world matrix. When no widget is counted, `bounds` is returned
  // untouched, which ConstrainTargetToBounds detects through `empty`.
  const Walk walk{relativeTo.worldToLocalMatrix(), includeInactive, bounds};
  walk.Visit(root, root.localToWorldMatrix());
  return bounds;
}

}  // namespace widgets
