// The demo's alliance office step: the functions menu of the alliance joined before, a new
// slogan and badge, the public page and its message board with a post, the embassy's stationed
// reinforcements, and leaving the alliance.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches; it ends the demo.
void PlayAllianceOfficeDemo();

}  // namespace app
