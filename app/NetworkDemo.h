// The local demo's network step: when VARNHOLD_GAME_SERVER names a game server ("host:port"),
// the client connects to it, asks for the server time, treats the reply as the end of the
// login (so the keep-alive ping runs) and prints every socket event and message it handles.
#pragma once

namespace app {

// Called once after the first scene is asked for; does nothing without VARNHOLD_GAME_SERVER.
void StartNetworkDemo();

}  // namespace app
