/*
 * Finds the nearest scroll view among the object's ancestors and moves it by the world-space gap
 * between the target and the centre of the panel's clip region.
 */
#include "platform/widgets/UICenterOnChild.h"

#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"

namespace widgets {

UIScrollView* UICenterOnChild::ScrollView() const {
  for (engine::Transform* at = transform().parent(); at; at = at->parent())
    if (auto view = at->gameObject().GetComponent<UIScrollView>()) return view.Get();
  return nullptr;
}

void UICenterOnChild::CenterOn(engine::Transform* target) {
  // Recorded even when nothing can be moved; null clears it.
  m_centered = target;
  UIScrollView* view = ScrollView();
  UIPanel* panel = view ? view->panel() : nullptr;
  if (!target || !panel) return;
  const glm::vec4 clip = panel->finalClipRegion();
  const glm::vec3 centre = panel->transform().TransformPoint(glm::vec3(clip.x, clip.y, 0.0f));
  // With the centre at x = 10 and the target at x = 30, the content moves by -20.
  glm::vec3 offset = centre - target->position();
  offset.z = 0.0f;
  view->MoveAbsolute(offset);
}

}  // namespace widgets
