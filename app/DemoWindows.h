// The demo steps' look-up of a window: the registry's window of a slot while it is shown.
#pragma once

#include "ui/UINodeManager.h"

namespace app {

template <class T>
engine::Ref<T> ShownWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
}

}  // namespace app
