// The demo's hero skills and lineup step: a hero's two skill tabs, then the wall's hero lineup
// filled with its quick button and confirmed.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayHeroLineupDemo();

}  // namespace app
