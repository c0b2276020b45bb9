// The fake game server's marches: a march request (143) is answered with a world::WorldMarchResp
// whose march leaves now and arrives after its own distance rule (ceil(distance x 150 / speed),
// speed kSpeed); a recall (144) turns a march home over its way out's time, a speed-up
// (145) halves what is left, both answered with the world::UserMarchInfo; a return (148) turns a
// standing march home and answers with an empty body. A march's next state is pushed as 10019 on
// demand, the own marches as 10015, another player's march as 10007, a march towards the player
// as 10021.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/proto/world.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct MarchRules {
  int64_t ownUid = 880001;
  int ownX = 120;  // the player's city
  int ownY = 342;
  // The server's now in seconds (the socket thread asks it); the machine's clock when empty.
  std::function<int()> now;
  int errorOnMarch = 0;  // a status for the next march request (then 0 again); 0: none
};

class MarchAnswers {
 public:
  static constexpr float kSpeed = 50.0f;

  MarchAnswers(FakeGameServer& server, MarchRules rules);

  // The kept march of an id (an empty record without one).
  world::UserMarchInfo March(int64_t marchId) const;
  // The march ids in the order they were made.
  std::vector<int64_t> MarchIds() const;
  // The next state of a march (marching -> arrived, or gathering for a gather; gathering or
  // arrived -> returning; returning -> home), kept and pushed as 10019.
  void PushNextState(int64_t marchId);
  // Keeps a march as given and pushes it as 10019.
  void PushMarch(const world::UserMarchInfo& march);
  // Every kept march as 10015.
  void PushMarchList() const;
  // Another player's march as 10007.
  void PushOtherMarch(const world::MarchInfo& march) const;
  // A watchtower report of a march towards the player, pushed as 10021. The server keeps the
  // marches on their way: a later report replaces one, a returning one ends it.
  void PushIncoming(const world::WatchtowerInfo& report);
  // The marches on their way towards the player, by march id.
  std::vector<world::WatchtowerInfo> Incoming() const;
  // Makes the next march request fail with this status.
  void FailNextMarch(int status);

 private:
  struct State;
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
};

}  // namespace support
