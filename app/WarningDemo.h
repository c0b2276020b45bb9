// The demo's warnings step: an encampment sent from the kingdom map brings a rival's marches,
// the warning badge rises, the watchtower lists them as its level allows and its detail opens.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayWarningDemo();

}  // namespace app
