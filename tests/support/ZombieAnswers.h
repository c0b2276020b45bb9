// The fake game server's side of the zombie-attack event: the claim (902) answered with the
// event's reward id and followed by the end time's push (10170) set to 0, the event being over
// for the player; or refused while told so (status 1, nothing pushed).
#pragma once

#include <memory>

#include "tests/support/FakeGameServer.h"

namespace support {

class ZombieAnswers {
 public:
  static constexpr int kRefused = 1;  // the status of a refused claim

  ZombieAnswers(FakeGameServer& server, int rewardId);
  ZombieAnswers(const ZombieAnswers&) = delete;
  ZombieAnswers& operator=(const ZombieAnswers&) = delete;

  // While set, claims are refused.
  void Refuse(bool refuse);

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace support
