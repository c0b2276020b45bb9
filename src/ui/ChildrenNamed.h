// Finds a widget's direct children by name in one walk of its child list, read in place: what
// Transform::Find gives for each name (a name neither empty nor with '/'), without a handle made
// per look-up, for a view's Awake that takes several of its parts at once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/engine/GameObject.h"

// Whether two names are equal, byte by byte in place: the parts' names are a few bytes long, and
// the library's compare, a call through the symbol table that branches on the length, costs more
// than the bytes themselves.
inline bool ChildNameEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// For each name, the first direct child of `parent` (in sibling order) with that name; null
// where none has it.
template <std::size_t N>
std::array<engine::Transform*, N> ChildrenNamed(const engine::Transform& parent,
                                                const std::array<std::string_view, N>& names) {
  std::array<engine::Transform*, N> found{};
  parent.VisitChildren([&](engine::Transform& child) {
    const std::string_view name = child.gameObject().name();
    for (std::size_t i = 0; i < N; ++i)
      if (found[i] == nullptr && ChildNameEquals(name, names[i])) found[i] = &child;
  });
  return found;
}

// The first direct child of `parent` named `name`; null if none.
inline engine::Transform* ChildNamed(const engine::Transform& parent, std::string_view name) {
  return ChildrenNamed<1>(parent, {name})[0];
}
