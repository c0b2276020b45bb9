// The local demo's login: when the options name a game server (--server, VARNHOLD_GAME_SERVER), it is the
// release server of the login window; once the data start-up has run, the window is made from
// its template, its form is hidden and its login task runs, as the boot flow does. The demo
// prints, from the client's own model and its change events, the login request the client
// sent, the state the login reply applied (resources, army, buffs, bag), the changes that later
// pushes applied (resources, army, might, buffs, bag, profile, lord, timed states, alliance coin,
// pending rewards), and each ping sent.
#pragma once

#include <optional>

#include "Options.h"

namespace app {

// Called once after the first scene is asked for; without a server it only says so.
void StartNetworkDemo(const std::optional<ServerAddress>& server);

}  // namespace app
