// The demo's point-figure step: on the kingdom map, the head labels over the points around the
// city, a besieged city's shield, flag and zombie, and a monster's HP and time until its end.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayPointFigureDemo();

}  // namespace app
