// The local demo's queues: it prints the client's timed queues after the login and after each
// change, and then plays the player's part: heals wounded soldiers, which starts a healing
// queue, opens the speed-up window for it, uses a speed-up item and then the free finish, and
// finishes the building queue for diamonds, each through the window's own buttons.
#pragma once

namespace app {

// Called with the login demo; the reports run on a kept object.
void StartQueueDemo();
// Called by the research demo once its research is done with: the player's part.
void PlayQueueDemo();

}  // namespace app
