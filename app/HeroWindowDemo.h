// The local demo's hero window: once the kingdom map's step is done, it opens the hero window from the
// main menu and prints the bag's cells in order, recruits the hero whose medals the bag holds
// (command 224), steps through the owned heroes in the detail window, then raises a rank for free
// with the bar following its queue, and a quality at once for diamonds.
#pragma once

namespace app {

// Called by the kingdom map's demo once it is done.
void PlayHeroWindowDemo();

}  // namespace app
