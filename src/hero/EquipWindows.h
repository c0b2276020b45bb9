// How the foundry's windows open and hide: through the window registry under the UI's centre
// anchor, with the remove time each window keeps for its own closing.
#pragma once

#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace equipwindows {

inline constexpr float kKeep = 5.0f;    // hidden and kept for the next show
inline constexpr float kRemove = 0.0f;  // destroyed on the next frame

template <class T>
engine::Ref<T> Show(UIMANAGE_MUTEX id, float removeTime) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, removeTime);
}

inline void Hide(UIMANAGE_MUTEX id, float removeTime) {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(id, removeTime);
}

template <class T>
engine::Ref<T> Find(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  return registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
}

}  // namespace equipwindows
