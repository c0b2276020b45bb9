// The fake game server's alliance marches: scripted members with cities, their positions (338)
// and reinforcement room (340); transports (343) and reinforcements (341) answered as marches,
// the reinforcements kept in the player's city (339, all sent home by 345); rallies started
// (327, pushed as 10033), listed (330), joined (329) and kicked from (331, both pushed as 10035),
// cancelled (328, 10034) and marched (10036, on demand), and a member's march joining a rally.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/world.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct RallyMember {
  int64_t uid = 0;
  std::string name;
  int x = 0, y = 0;               // the member's city
  int64_t reinforceCapacity = 0;  // the room for reinforcements in the member's city
  int64_t reinforced = 0;         // what stands there already
};

struct RallyRules {
  int64_t ownUid = 880001;
  std::string ownName = "lord";
  int ownX = 120;  // the player's city
  int ownY = 342;
  std::vector<RallyMember> members;
  int64_t rallyCapacity = 5000;
  // The server's now in seconds (the socket thread asks it); the machine's clock when empty.
  std::function<int()> now;
};

class RallyAnswers {
 public:
  RallyAnswers(FakeGameServer& server, RallyRules rules);

  // The rallies kept (running or not), in the order they were made.
  std::vector<world::RallyTeamInfo> Teams() const;
  // Adds a team as given (another member's rally) without a push.
  void AddTeam(const world::RallyTeamInfo& team);
  // A scripted member marches to the rally's leader: the member joins the list (10035) and its
  // march (kind 9, marching) is pushed as 10007.
  void MemberJoins(int64_t teamId, int64_t memberUid, int64_t soldiers);
  // The rally leaves for its target: marchState 1, now to now + seconds, pushed as 10036.
  void MarchRally(int64_t teamId, int seconds);
  // The rally has ended: marchState 2 (finished), no push.
  void FinishRally(int64_t teamId);
  // Pushes a team record as a rally push (10033 to 10036).
  void PushTeam(int cmd, const world::RallyTeamInfo& team) const;

 private:
  struct State;
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
};

}  // namespace support
