// The local demo's army: once the hero demo is done, it taps the barracks and prints its sixteen
// rows with their lock state, trains ten infantry at once and ten normally (command 162),
// dismisses two from the soldier detail window (command 161), then opens the hospital and heals
// the wounded it preselected (command 163).
#pragma once

namespace app {

// Called by the hero demo once it is done.
void PlayArmyDemo();

}  // namespace app
