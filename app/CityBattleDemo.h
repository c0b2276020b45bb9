// The demo's city-area battle step: the next locked area's marker opens its campaign window, the
// defenders' report, the attack sent from the send-march window and its result, then the same
// replay asked for again and played in the city battle scene to its finish report.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayCityBattleDemo();

}  // namespace app
