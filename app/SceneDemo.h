// The local demo's scenes: it prints each scene switch as the player sees it (the state being
// loaded and the backdrop behind it, the state entered and the music started) and, once the
// home city has flown in, taps the first building through the camera ray and prints its click.
#pragma once

namespace app {

// Called with the login demo; the reports run on a kept object.
void StartSceneDemo();

}  // namespace app
