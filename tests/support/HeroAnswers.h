// The fake game server's answers to the hero commands, over its own copy of the heroes seeded
// from a login reply: rank (220) and quality (221) rises, a trophy worn (222), a trophy made
// (223), a hero unlocked (224) and experience items used (225). Each is answered with its reply
// record, then the changed hero as push 10014; the level-up push 10131 is sent on demand.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct HeroAnswerRules {
  std::map<int, int> expPerItem;  // experience one item of the id gives (225)
  std::vector<int> levelXp;       // by level: the experience that leaves it (index 0 unused)
  bool levelUpPush = false;       // 225: a hero that rose is pushed as 10131 instead of 10014
};

class HeroAnswers {
 public:
  // 220 and 221: rank or quality + 1, the hero as reply. 222: the item into equipSlot<position>.
  // 223: the trophy asked for, count 1 (the hero unchanged). 224: a new hero at level, rank and
  // quality 1. 225: count x the item's experience, levels taken from the table; the reply is the
  // item spec used, and a hero that rose comes as 10131 when the rules ask so.
  HeroAnswers(FakeGameServer& server, const response::LoginResponse& seed, HeroAnswerRules rules);

  // The kept hero of that id (an empty record without one).
  common::UserHero Hero(int heroId) const;
  // Sets the heroes' levels and pushes them as 10131.
  void PushLevelUp(const std::vector<std::pair<int, int>>& heroLevels);

 private:
  struct State;
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
};

}  // namespace support
