// The local demo's kingdom map: once the foundry's step is done, it switches to the kingdom map (the
// enter message and the nine block requests around the own city), prints the point models and
// ground tiles drawn, pans the camera, taps bare ground, teleports the city at random and goes
// back to the home city (the leave message).
#pragma once

namespace app {

// Called by the foundry demo once it is done.
void PlayWorldDemo();

}  // namespace app
