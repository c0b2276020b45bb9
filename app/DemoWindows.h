// The demo steps' look-ups of windows and of the texts their labels show.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/UILabel.h"
#include "ui/UINodeManager.h"

namespace app {

template <class T>
engine::Ref<T> ShownWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
}

// The label's text, or `absent` without a label.
inline std::string LabelText(const engine::Ref<widgets::UILabel>& label, std::string_view absent = "?") {
  return label ? label->text() : std::string(absent);
}

// The label's text as a player reads it (without the mark-up), or "?" without a label.
inline std::string PrintedLabelText(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->printedText() : std::string("?");
}

// The text of the label at `path` under `root`, or "" without one.
inline std::string LabelTextAt(const engine::Transform& root, std::string_view path) {
  const auto child = root.Find(path);
  const auto label =
      child ? child->gameObject().GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
  return label ? label->text() : std::string();
}

}  // namespace app
