// The demo's scout report step: the scout report mail opened with its target and blocks, then its
// place jumps to the kingdom map, which centres on the target once it has started.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayScoutReportDemo();

}  // namespace app
