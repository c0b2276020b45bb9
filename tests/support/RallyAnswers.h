// The fake game server's alliance marches: scripted members with cities, their positions (338)
// and reinforcement room (340); transports (343) and reinforcements (341) answered as marches,
// the reinforcements kept in the player's city (339, all sent home by 345); rallies started
// (327, pushed as 10033), listed (330), joined (329) and kicked from (331, both pushed as 10035),
// cancelled (328, 10034) and marched (10036, on demand), and a member's march joining a rally.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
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

// A rally the player starts, walked through its life by the server: a member joins it, it leaves
// for its target and reaches it, each after so many seconds of the one before.
struct RallyLife {
  int64_t memberUid = 0;  // one of the rules' members
  int64_t soldiers = 0;   // the member's soldiers
  int joinAfter = 1;      // seconds after the start
  int leaveAfter = 2;     // seconds after the join (in place of the rally's wait)
  int marchSeconds = 3;   // on the way to the target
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
  // When set, each rally the player starts goes through this life on its own.
  std::optional<RallyLife> life;
};

class RallyAnswers {
 public:
  RallyAnswers(FakeGameServer& server, RallyRules rules);
  ~RallyAnswers();
  RallyAnswers(const RallyAnswers&) = delete;
  RallyAnswers& operator=(const RallyAnswers&) = delete;

  // The rallies kept (running or not), in the order they were made.
  std::vector<world::RallyTeamInfo> Teams() const;
  // The members' soldiers standing in the player's city (what 339 lists).
  void SetReinforcements(std::vector<common::ArmyInfo> armies);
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
  // Walks each started rally through the rules' life until the answers go.
  void Live(const std::stop_token& stop);

  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
  std::jthread m_life;  // last: stopped and joined first
};

}  // namespace support
