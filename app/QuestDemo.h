// The demo's quest step: the HUD quest tip in the home city, a barracks upgrade at once that the
// server answers with a completed quest, its claim from the tip and the reward's icons flying.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayQuestDemo();

}  // namespace app
