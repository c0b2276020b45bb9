// The scripts of the fake game server: a JSON script's replies, echoes, stalls, closes and
// timed pushes loaded into a server, and the local demo's script (a login reply with resources,
// army, a buff, an item and a building queue; the item replies; a resource, a
// buff, an item and a training queue push after the login). The fake_server program and the
// tests of the demo share them.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// Loads the script into the server. Throws std::runtime_error for a record it cannot build.
void LoadScript(FakeGameServer& server, const nlohmann::json& script);
// The login reply a script answers command 1 with, if it has one.
std::optional<response::LoginResponse> LoginReplyOf(const nlohmann::json& script);
// The demo's script; its times are the current time.
nlohmann::json DemoScript();

}  // namespace support
