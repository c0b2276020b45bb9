#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayChatDemo();

}  // namespace app
