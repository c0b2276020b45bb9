// Small helpers of the activity windows: open and hide a window under the centre anchor (remove
// time 5), find a child object, set a child label's text or sprite, show or hide a child.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace activitywidgets {

template <class T>
void ShowCentred(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}
void Hide(UIMANAGE_MUTEX id);

engine::Ref<engine::GameObject> Child(const engine::Transform* root, std::string_view path);
void SetLabel(const engine::Transform* root, std::string_view path, const std::string& text);
void SetShown(const engine::Transform* root, std::string_view path, bool shown);
void SetSprite(const engine::Transform* root, std::string_view path, const std::string& name);

}  // namespace activitywidgets
