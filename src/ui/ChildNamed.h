// The first child of a transform with a given name, found without making a handle: for a view's
// Awake that looks up its parts one name at a time and keeps a handle only to the part's widget.
#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"

// The first child in sibling order named `name` (inactive ones included), or null: the child
// Transform::Find(name) answers for a name without '/'.
inline engine::Transform* ChildNamed(const engine::Transform& parent, std::string_view name) {
  engine::Transform* found = nullptr;
  parent.VisitChildren([&](engine::Transform& child) {
    if (found == nullptr && child.gameObject().name() == name) found = &child;
  });
  return found;
}
