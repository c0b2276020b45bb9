// The fake game server's answers to the dismissal and trap training commands, over its own
// copy of the soldiers and traps seeded from a login reply: soldiers dismissed (161) are
// answered with the changed army record; traps trained (241) or dismissed (244) with the changed
// trap record as the reply, then again as the trap push 10022.
#pragma once

#include <memory>

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class ArmyAnswers {
 public:
  // 161: the soldier's freeCount less the count (at most what is free). 241: the trap's
  // training plus the count. 244: the trap's trapAmount less the count (at most what is ready).
  // A trap the seed does not hold starts empty.
  ArmyAnswers(FakeGameServer& server, const response::LoginResponse& seed);

  // The kept trap record of that id (an empty record without one).
  response::UserTrap Trap(int trapId) const;

 private:
  struct State;
  std::shared_ptr<State> m_state;
};

}  // namespace support
