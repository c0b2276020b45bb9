// The demo's march step: the march queue the login filled, a march sped up, another recalled, and a
// gather sent to a tile without owner, followed until it has come home.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayMarchDemo();

}  // namespace app
