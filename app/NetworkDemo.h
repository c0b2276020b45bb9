// The local demo's login: when VARNHOLD_GAME_SERVER names a game server ("host:port"), it is the
// release server of the login window; once the data start-up has run, the window is made from
// its template, its form is hidden and its login task runs, as the boot flow does. The demo
// prints, from the client's own model and its change events, the login request the client
// sent, the state the login reply applied, the resource, army and might changes that later
// pushes applied, and each ping sent.
#pragma once

namespace app {

// Called once after the first scene is asked for; does nothing without VARNHOLD_GAME_SERVER.
void StartNetworkDemo();

}  // namespace app
