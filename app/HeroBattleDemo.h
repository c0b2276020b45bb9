// The demo's hero battle step: the sample stage 10101 played by the sample team (a warrior with
// the team's aura, an archer and a mage) on automatic skills in the scene "Battle", each won
// sector left by a drag, with each sector's start, the hidden group's arrival, the outcome and
// its frame printed.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayHeroBattleDemo();

}  // namespace app
