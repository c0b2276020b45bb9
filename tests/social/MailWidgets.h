// Reading the mail windows' widgets in tests: label texts by widget or by path, and shown state.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace mailtest {

inline std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : "<none>";
}

// The text of the label at that path below the root, or "<none>".
inline std::string TextAt(const engine::Transform& root, const char* path) {
  auto child = root.Find(path);
  auto label = child ? child->gameObject().GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
  return label ? label->text() : "<none>";
}

template <class T>
bool Shown(const engine::Ref<T>& node) {
  return node && node->gameObject().activeInHierarchy();
}

}  // namespace mailtest
