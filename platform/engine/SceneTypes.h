// Registers the engine's scene components under their type names, for scenes and templates
// read from data: audio sources and listeners, renderers, cameras and colliders.
#pragma once

namespace engine {

void RegisterSceneTypes();

}  // namespace engine
