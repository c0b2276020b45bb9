// The demo's campaign step: the first chapter opened, its first marker tapped, the stage preview
// and the hero team choice gone through, the stage played, the victory window's drops and
// experience, and the chapter map again with the hero walking on.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayCampaignDemo();

}  // namespace app
