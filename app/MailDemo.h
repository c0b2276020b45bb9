// The demo's mail step: the HUD's unread count, the mail box with its tabs and badges (the
// collecting reports collapsed to one entry), and an alliance mail written that arrives at once
// as a mail push.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches; it ends the demo.
void PlayMailDemo();

}  // namespace app
