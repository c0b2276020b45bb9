// The demo's trophy step: a trophy slot's tips from the rank page of the hero detail window, its
// short material composed and then the trophy, and the trophy worn in its slot.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayTrophyDemo();

}  // namespace app
