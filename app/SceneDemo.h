// The local demo's scenes: it prints each scene switch as the player sees it (the state being
// loaded and the backdrop behind it, the state entered and the music started) and, once the
// home city has flown in, taps the city's buildings through the camera ray, prints each click
// and the windows it opens, and upgrades the barracks at once for diamonds.
#pragma once

namespace app {

// Called with the login demo; the reports run on a kept object. Its tour starts the research demo;
// a player with tutorial steps left plays the tutorial instead (TutorialDemo.h).
void StartSceneDemo();

}  // namespace app
