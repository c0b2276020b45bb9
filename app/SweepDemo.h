// The demo's sweep and drop-source step: a trophy material's drop sources, whose elite link
// opens the stage preview of the won stage, which sweeps it once, and the result window's cells.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlaySweepDemo();

}  // namespace app
