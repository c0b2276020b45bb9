// The fake game server's answers to the wall and trap commands: the defending heroes (243)
// answered with the wall record holding them, and the trap repair (242) answered with the trap
// records it changed. The answers keep their own copy of the wall and the traps, seeded from a
// login reply.
#pragma once

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// 243: the seeded wall with hero1 ... hero5 set to the request's first five ids. 242: each
// requested trap loses that many damaged (at most what is damaged) and gains them as healing,
// or, for an immediate repair, as trapAmount; the reply lists the changed traps.
void AddWallAnswers(FakeGameServer& server, const response::LoginResponse& seed = {});

}  // namespace support
