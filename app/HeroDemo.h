// The local demo's heroes: once the queue demo is done, it prints the player's heroes in the
// store's order with their might, uses an experience item on the first through the experience
// bag (command 225), prints the bar's steps and the level reached, and prints the level-up
// window that the server's level-up push opens.
#pragma once

namespace app {

// Called by the queue demo once its player part is done.
void PlayHeroDemo();

}  // namespace app
