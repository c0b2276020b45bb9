// How the alliance windows open and close: under the UI's centre anchor, hidden with remove
// time 5 so that they stay cached for the next opening.
#pragma once

#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

template <class T>
engine::Ref<T> ShowAllianceWindow(UIMANAGE_MUTEX id) {
  const auto& registry = UINodeManager::Instance();
  if (!registry) return {};
  const auto& ui = UIManager::Instance();
  return registry->template ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

inline void HideAllianceWindow(UIMANAGE_MUTEX id) {
  if (const auto& registry = UINodeManager::Instance()) registry->HideUINode(id, 5.0f);
}
