/*
 * Adds a listener only after a failed lookup, so repeated calls share one listener's lists.
 */
#include "platform/widgets/UIEventListener.h"

namespace widgets {

engine::Ref<UIEventListener> UIEventListener::Get(engine::GameObject& target) {
  if (auto listener = target.GetComponent<UIEventListener>()) return listener;
  return target.AddComponent<UIEventListener>();
}

}  // namespace widgets
