// The demo's step of finding places and kingdoms: the centre-coordinate HUD while the map pans and
// a typed go-to, a bookmark added, listed, edited, visited and deleted, the server overview with
// another kingdom's map, and the war hall.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches; it ends the demo.
void PlayPlacesDemo();

}  // namespace app
