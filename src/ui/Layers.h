// The engine layers the client's scenes and templates use, with their names: the 2D widgets,
// the city's buildings (what a tap picks), the map ground, the models a model camera draws, and
// the 2D widgets drawn over those models.
#pragma once

namespace engine {
class Transform;
}

namespace layers {

inline constexpr int UI = 5;
inline constexpr int Building = 8;
inline constexpr int Map = 9;
inline constexpr int Player = 10;
inline constexpr int UI3D = 11;  // "3DUI"

// Puts the object and everything below it on the layer.
void SetTree(engine::Transform& root, int layer);

// Gives the engine the project's layer names (once per process, like the project's settings).
void NameLayers();

}  // namespace layers
