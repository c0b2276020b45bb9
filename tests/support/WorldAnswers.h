// The fake game server's kingdom map: a seeded world of points (cities, camps, resource tiles and,
// when the rules name monster ids, monsters) on the 512 x 1024 map, with the player's own city;
// by the rules, monsters that end in cycles, shielded and besieged cities and gathered tiles.
// It answers a block request (141) with the points of the block's area in the kingdom asked (another
// kingdom is a world of its own, without the player's city), a point's owner request
// (151) with a world::PlayerInfo of the point there (in the kingdom asked), a teleport (142) with a
// world::TeleportResp (the target, or a free point drawn from its seed for a random one) and moves
// the own city there; the enter and leave messages (149, 150) are only recorded, as the server
// records every packet. Neighbours of the rules stand at their place from the own city (they move
// with it) and answer 151 with their own record. An own march standing on a tile shows there: a
// gather on its resource tile (gatherer, speed, start time, load), an encampment as the player's
// camp. Pushes on demand: points (10018), the monster refresh (10162) and a move of the own city (4).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct WorldRules {
  uint32_t seed = 40;
  int64_t ownUid = 880001;  // the player's user id
  int ownX = 120;           // the player's city
  int ownY = 342;
  int kingdom = 7;
  int occupiedPercent = 30;     // points that hold something
  std::vector<int> monsterIds;  // item ids of monsters; none: no monsters
  // The server's now in seconds (the socket thread asks it); the machine's clock when empty.
  std::function<int()> now;
  // A monster lives in cycles of this many seconds, each monster from a phase of its own: its
  // deadTime is the end of its current cycle, and once that has passed its point holds the next
  // monster. 0: monsters carry no dead time. A monster's amount is its HP in percent.
  int monsterCycle = 0;
  // Other players' cities (percent of them) under a shield for an hour from now, flying the flag
  // of row 1 and attacked by zombies for an hour (extData); the others fly no flag (-1).
  int shieldedPercent = 0;
  // Resource tiles (percent of them) that another player gathers.
  int gatheredPercent = 0;
  // Points placed near the own city, each at its point's x and y from the city's place, in place
  // of the seeded ones there; a 151 on one answers with its record (its point where it stands).
  std::vector<world::PlayerInfo> neighbours;
};

class WorldAnswers {
 public:
  WorldAnswers(FakeGameServer& server, WorldRules rules);

  // What stands on a map point (pointType NONE when nothing); the same for the same seed.
  world::PointInfo PointAt(int x, int y) const;
  // The points of a block request's area: X from x - 4 over 2 x width columns, Y from y - 4 over
  // 2 x height rows, in row order, the empty ones left out; of kingdom k when given.
  std::vector<world::PointInfo> Block(int x, int y, int width, int height, int k = -1) const;
  // The own city's point where it stands now.
  world::PointInfo OwnCity() const;
  common::Position OwnPosition() const;

  // The own march's tile shows the march standing there (a gather, an encampment) until Leave.
  void Stand(const world::UserMarchInfo& march);
  void Leave(int x, int y);

  void PushWorldInfo(const std::vector<world::PointInfo>& points) const;
  void PushMonsterFresh() const;
  // Moves the own city and pushes the move (4).
  void PushChangeServer(int x, int y);

 private:
  struct State;
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
};

}  // namespace support
