// The local demo's report: when the options name a game server (--server, VARNHOLD_GAME_SERVER),
// it is the release server of the login window; else the client configuration's is. The boot is
// the client's own: the start-up check fetches the server list, updates the resources and opens
// the login window with its login started. The demo prints, from the client's own model and its
// change events, the server list it fetched, the login request the client sent, the state the
// login reply applied (resources, army, buffs, bag), the changes that later pushes applied
// (resources, army, might, buffs, bag, profile, lord, timed states, alliance coin, pending
// rewards), and each ping sent.
#pragma once

#include <optional>

#include "Options.h"

namespace app {

// Called once after the first scene is asked for.
void StartNetworkDemo(const std::optional<ServerAddress>& server);

}  // namespace app
