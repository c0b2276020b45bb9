// The demo's mail report step: a notice opened from the store, then a battle report fetched from
// the server and shown with its result and both sides' panels.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayMailReportDemo();

}  // namespace app
