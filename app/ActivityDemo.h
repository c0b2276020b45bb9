// The demo's activity step: the home city's events button from the citadel level, the list of
// the current activities that its tap fetches, the running one's solo window and its ranking
// rewards.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayActivityDemo();

}  // namespace app
