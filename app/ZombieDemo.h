// The demo's zombie-attack step: the home city's zombie by the observation tower at level 3, its
// marker tapped, the truck, the claim and its reward flying to the HUD, the conversation and the
// rating prompt; the models go with the event's end.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayZombieDemo();

}  // namespace app
