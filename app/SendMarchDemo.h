// The demo's send-march step on the kingdom map: a free resource tile tapped and a gather sent
// through the send-march window (its quick select, then a part of one kind chosen with a row's
// slider), the gather's live progress on its tile, a monster tapped, an encampment on empty ground
// and the scout window of a tile another player gathers on.
#pragma once

namespace app {

// Starts the step on a scene object of its own that survives scene switches.
void PlaySendMarchDemo();

}  // namespace app
