// The fake game server's side of the quests: the reward claim (450) answered with the quest's
// record in the state Receive (2), or refused for the quests told so, and the quest push (10140,
// state Complete) when a building work ends at the level a quest asks for.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "tests/support/BuildingAnswers.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class QuestAnswers {
 public:
  static constexpr int kRefused = 1;  // the status of a refused claim

  // `buildingQuests`: for a building id, the quest its completion completes.
  explicit QuestAnswers(FakeGameServer& server, std::map<int, int> buildingQuests = {},
                        std::set<int> refused = {});
  // Also pushes the quests of `buildingQuests` when those buildings' works end.
  QuestAnswers(FakeGameServer& server, BuildingAnswers& buildings, std::map<int, int> buildingQuests,
               std::set<int> refused = {});
  QuestAnswers(const QuestAnswers&) = delete;
  QuestAnswers& operator=(const QuestAnswers&) = delete;

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace support
