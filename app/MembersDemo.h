// The demo's alliance members step: the member list's groups, a rank change arriving in alliance
// chat as its line, the help window emptied by help all, and a gift chest opened.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlayMembersDemo();

}  // namespace app
