// The fake game server's marches: a march request (143) is answered with a world::WorldMarchResp
// whose march leaves now and arrives after its own distance rule (ceil(distance x 150 / speed),
// speed kSpeed); a recall (144) turns a march home over its way out's time, a speed-up
// (145) halves what is left, both answered with the world::UserMarchInfo; a return (148) turns a
// standing march home, answers with an empty body and pushes the returning march as 10019. A
// gather that arrives gathers (GATHERING), an encampment encamps (ENCAMPING), in the city's
// kingdom. A march's next state is pushed as 10019 on demand or, with `walk`, at its time; the own
// marches as 10015, another player's march as 10007, a march towards the player as 10021.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct MarchRules {
  int64_t ownUid = 880001;
  int ownX = 120;  // the player's city
  int ownY = 342;
  // Where the player's city stands now (a march leaves from there); ownX, ownY when empty.
  std::function<common::Position()> city;
  // The server's now in seconds (the socket thread asks it); the machine's clock when empty.
  std::function<int()> now;
  int errorOnMarch = 0;  // a status for the next march request (then 0 again); 0: none
  // Each march walks to its next state at its time, pushed as 10019: marching at its arrival, a
  // gather when its load is full (the load over the gather speed per hour), another arrived march
  // at once (an encampment stands until it is sent home), returning at its return time.
  bool walk = false;
  // The watchtower's reports of marches towards the player that a new march of the player's
  // brings (none when empty): given the new march, kept and pushed as 10021 right after the reply.
  std::function<std::vector<world::WatchtowerInfo>(const world::MarchInfo&)> incomingOnMarch;
  // Told of each march whose state the server changed (walked, pushed, recalled or sent home),
  // outside the lock: a world of points can show the march on its tile.
  std::function<void(const world::UserMarchInfo&)> onState;
};

class MarchAnswers {
 public:
  static constexpr float kSpeed = 50.0f;

  MarchAnswers(FakeGameServer& server, MarchRules rules);
  ~MarchAnswers();
  MarchAnswers(const MarchAnswers&) = delete;
  MarchAnswers& operator=(const MarchAnswers&) = delete;

  // The kept march of an id (an empty record without one).
  world::UserMarchInfo March(int64_t marchId) const;
  // The march ids in the order they were made.
  std::vector<int64_t> MarchIds() const;
  // The next state of a march (marching -> arrived, or gathering for a gather; gathering or
  // arrived -> returning; returning -> home), kept and pushed as 10019.
  void PushNextState(int64_t marchId);
  // Keeps a march as given and pushes it as 10019.
  void PushMarch(const world::UserMarchInfo& march);
  // Keeps a march as given without pushing it.
  void Keep(const world::UserMarchInfo& march);
  // Every kept march as 10015.
  void PushMarchList() const;
  // Every march kept now as 10015 on each connection accepted from now on, this long after its
  // accept (the march list a server sends after the login).
  void PushMarchListAt(FakeGameServer::Millis afterAccept) const;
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
  ServerPacket MarchList() const;
  void Walk(std::stop_token stop);
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
  std::jthread m_walker;  // last: stops before the rest goes
};

}  // namespace support
