/*
 * Walks up the object tree to find the rects and the panel above a rect; finalAlpha multiplies
 * along that chain, so a zero alpha anywhere above gives zero.
 */
#include "platform/widgets/UIRect.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

UIRect* UIRect::parentRect() const {
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto rect = t->gameObject().GetComponent<UIRect>()) return rect.Get();
  }
  return nullptr;
}

float UIRect::finalAlpha() const {
  float value = alpha();
  for (const UIRect* rect = parentRect(); rect; rect = rect->parentRect()) value *= rect->alpha();
  return value;
}

UIPanel* UIRect::panel() const {
  return gameObject().GetComponentInParent<UIPanel>().Get();
}

}  // namespace widgets
