// Builds object trees from template data: objects, active flags, layers, transforms, and
// components made by the component registry with their properties.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateData.h"

namespace engine {

// The template of a bundle: a tree outside every scene, owned by the caller. It never wakes;
// Instantiate copies it (the copy named "<name>(Clone)").
ObjectPtr<GameObject> BuildTemplateObject(const TemplateDocument& document);

// The objects of a scene file as roots of the active scene. Each root's tree is built whole
// (components and properties in place) before the root is activated, so Awake and OnEnable see
// the properties the file sets.
std::vector<Ref<GameObject>> BuildSceneObjects(const TemplateDocument& document);

}  // namespace engine
