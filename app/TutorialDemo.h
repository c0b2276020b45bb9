// The local demo's tutorial: a player the game server knows no tutorial record of plays the main
// tutorial once the home city has flown in, in place of the home-city tour. The player taps each
// dialogue line and each control the overlay holds up through its hole, and closes a window that
// stands in the way of the next step, until the tutorial has ended; the overlay logs each step it
// starts and each report it sends.
#pragma once

namespace app {

// True when the login left steps of the main tutorial to play.
bool TutorialToPlay();
// Called by the scene demo in place of its tour: the player's part, then the demo's end.
void PlayTutorialDemo();

}  // namespace app
