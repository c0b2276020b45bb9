// The fake game server's answers to the training, dismissal and trap training commands, over its
// own copy of the soldiers and traps seeded from a login reply: soldiers trained (162) are
// answered with the changed army record, the training queue (10001) for a normal training, and
// the army push 10006 last; soldiers dismissed (161) with the changed army record; traps trained
// (241) or dismissed (244) with the changed trap record as the reply, then again as the trap
// push 10022. With the queue answers, a trap build runs a trap-building queue whose end pushes
// the built traps (10022), and soldiers hidden (164) are answered with the whole army list and a
// shelter queue whose end or cancel (111) pushes them back home (10006).
#pragma once

#include <memory>

#include "net/proto/response.pb.h"
#include "tests/support/ArmyBook.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/QueueAnswers.h"

namespace support {

class ArmyAnswers {
 public:
  static constexpr int kTrainSecondsPerSoldier = 2;
  static constexpr int kBuildSecondsPerTrap = 1;
  static constexpr int kShelterSecondsPerDuration = 600;  // duration code n hides for n x 600 s

  // 162: normally, the soldier's training plus the count with a training queue of
  // kTrainSecondsPerSoldier a soldier; at once, its freeCount plus the count. 161: the
  // soldier's freeCount less the count (at most what is free). 241: the trap's training plus
  // the count. 244: the trap's trapAmount less the count (at most what is ready). A soldier or
  // trap the seed does not hold starts empty. The soldiers are the given book's when one is given.
  // With queues: 241 adds the count to the trap's training with a trap-building queue of
  // kBuildSecondsPerTrap a trap, at whose end the count moves to trapAmount (then 10022); 164
  // moves each listed count (at most what is free) from freeCount to hiding, answers the army
  // list and starts a shelter queue, at whose end or cancel they move back (then 10006 each).
  ArmyAnswers(FakeGameServer& server, const response::LoginResponse& seed,
              std::shared_ptr<ArmyBook> armies = nullptr, QueueAnswers* queues = nullptr);

  // The kept army record of that id (an empty record without one).
  response::UserArmy Army(int armyId) const;

  // The kept trap record of that id (an empty record without one).
  response::UserTrap Trap(int trapId) const;

 private:
  struct State;
  std::shared_ptr<State> m_state;
};

}  // namespace support
