// The engine layers the client's templates use by name: the 2D widgets, the models a model
// camera draws, and the 2D widgets drawn over those models.
#pragma once

namespace layers {

inline constexpr int UI = 5;
inline constexpr int Player = 9;
inline constexpr int UI3D = 10;  // "3DUI"

}  // namespace layers
