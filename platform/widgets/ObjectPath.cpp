/*
 * Strips leading "./" and "../" steps one at a time, climbing to the parent for each "../", and
 * hands the rest to Transform::Find.
 */
#include "platform/widgets/ObjectPath.h"

namespace widgets {

engine::GameObject* ResolveObjectPath(const engine::Transform& from, std::string_view path) {
  const engine::Transform* at = &from;
  while (true) {
    // Also ends a path like "../", which is empty once its prefix is gone.
    if (path == "." || path.empty()) return &at->gameObject();
    if (path.starts_with("./")) {
      path.remove_prefix(2);
    } else if (path == "..") {
      return at->parent() ? &at->parent()->gameObject() : nullptr;
    } else if (path.starts_with("../")) {
      at = at->parent();
      if (at == nullptr) return nullptr;
      path.remove_prefix(3);
    } else {
      break;
    }
  }
  auto found = at->Find(path);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace widgets
