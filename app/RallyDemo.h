// The demo's alliance-march step on the kingdom map: a member's city tapped, resources
// transported and a reinforcement sent to it; an enemy city tapped and a rally started on it,
// which a member joins; the rally's detail window followed until the rally ends; then the
// player's own camp recalled.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayRallyDemo();

}  // namespace app
