// The demo's join step: the player leaves the alliance, searches the alliances, applies to one
// that approves its members, withdraws the application and joins one that anyone may join.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayJoinAllianceDemo();

}  // namespace app
