// The local demo's foundry: once the hero demo is done, it opens the foundry from the city and
// its catalogue by part with a type and a condition, forges one piece at once and one in the
// equipment queue (the bar, and the buttons back at its end), opens the collection ark and a
// piece's detail and dismantles it (command 405), and takes another piece to the forge window
// in its upgrade mode.
#pragma once

namespace app {

// Called by the hero demo once it is done.
void PlayFoundryDemo();

}  // namespace app
