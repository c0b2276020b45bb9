/*
 * Wraps window hiding and child lookups so that an absent registry, child or widget turns the call
 * into a no-op, and callers need no checks of their own. SetShown builds on Child, while the text
 * and sprite setters search for a component.
 */
#include "quest/ActivityWidgets.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace activitywidgets {

void Hide(UIMANAGE_MUTEX id) {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(id, 5.0f);
}

// Gives the game object, not the transform, because activation is switched there; a null root
// gives an empty reference.
engine::Ref<engine::GameObject> Child(const engine::Transform* root, std::string_view path) {
  if (root == nullptr) return {};
  auto found = root->Find(path);
  return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : engine::Ref<engine::GameObject>();
}

void SetLabel(const engine::Transform* root, std::string_view path, const std::string& text) {
  if (auto label = TsTools::FindChildCom<widgets::UILabel>(root, path)) label->SetText(text);
}

void SetShown(const engine::Transform* root, std::string_view path, bool shown) {
  if (auto object = Child(root, path)) object->SetActive(shown);
}

void SetSprite(const engine::Transform* root, std::string_view path, const std::string& name) {
  if (auto sprite = TsTools::FindChildCom<widgets::UISprite>(root, path)) sprite->SetSpriteName(name);
}

}  // namespace activitywidgets
