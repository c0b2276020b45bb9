// What the demo prints of a reward's flight: the icons flying to the HUD, counted by kind.
#pragma once

#include <string>

namespace app {

// The icons flying now, counted by kind: "wood 1, food 1, item 2", or "none".
std::string FlyingIcons();

}  // namespace app
