// The demo's alliance step: a world chat line out through the chat plug-in and back, the entry
// into the alliance screens (accepted and promoted by the server), the alliance main window's
// labels and the notice edited.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayAllianceDemo();

}  // namespace app
