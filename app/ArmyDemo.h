// The local demo's army: once the hero demo is done, it taps the barracks and prints its sixteen
// rows with their lock state, trains ten infantry at once and ten normally (command 162),
// dismisses two from the soldier detail window (command 161), opens the hospital and heals the
// wounded it preselected (command 163); then it hides soldiers and the lord in the shelter for the
// third duration (command 164) and recalls them (command 111), builds two traps from the wall's
// trap factory (command 241) and prints the build's bar, and opens the army statistics from the
// headquarters window.
#pragma once

namespace app {

// Called by the hero demo once it is done.
void PlayArmyDemo();

}  // namespace app
