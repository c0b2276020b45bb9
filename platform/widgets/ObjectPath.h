// Object references written in templates as paths from the component's own object: "." is the
// object itself, "a/b" a descendant, "../a" a child of the parent. Components keep the path and
// resolve it when they wake, so a copy made by Instantiate finds the object in its own tree.
#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"

namespace widgets {

// The object at `path` from `from`, or null.
engine::GameObject* ResolveObjectPath(const engine::Transform& from, std::string_view path);

}  // namespace widgets
