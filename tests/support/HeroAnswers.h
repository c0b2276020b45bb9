// The fake game server's answers to the hero commands, over its own copy of the heroes seeded
// from a login reply: rank (220) and quality (221) rises, a trophy worn (222), a trophy made
// (223), a hero unlocked (224) and experience items used (225). Each is answered with its reply
// record, then the changed hero as push 10014; a free rise runs as a queue (push 10001, kind 13
// or 14) and the risen hero comes as 10014 when it ends. The level-up push 10131 is sent on
// demand.
#pragma once

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct HeroAnswerRules {
  std::map<int, int> expPerItem;  // experience one item of the id gives (225)
  std::vector<int> levelXp;       // by level: the experience that leaves it (index 0 unused)
  bool levelUpPush = false;       // 225: a hero that rose is pushed as 10131 instead of 10014
  int riseSeconds = 3600;         // 220, 221 without isImmediately: the length of the rise's queue
};

class HeroAnswers {
 public:
  // 220 and 221 with isImmediately: rank or quality + 1, the hero as reply. Without it: the rise's
  // queue (kind 13 or 14, itemId the hero) as 10001, then the hero unchanged as reply; when the
  // queue ends, the risen hero as 10014 and then the queue's end as 10001. 222: the item into
  // equipSlot<position>, one fewer of it in the bag. 223: the trophy asked for, count 1 (the hero
  // unchanged), after the bag's new counts of it and of its recipe's materials as 10012. 224: a new hero at
  // level, rank and quality 1. 225: count x the item's experience, levels taken from the table; the reply is
  // the item spec used, and a hero that rose comes as 10131 when the rules ask so.
  HeroAnswers(FakeGameServer& server, const response::LoginResponse& seed, HeroAnswerRules rules);
  ~HeroAnswers();
  HeroAnswers(const HeroAnswers&) = delete;
  HeroAnswers& operator=(const HeroAnswers&) = delete;

  // The kept hero of that id (an empty record without one).
  common::UserHero Hero(int heroId) const;
  // Sets the heroes' levels and pushes them as 10131.
  void PushLevelUp(const std::vector<std::pair<int, int>>& heroLevels);
  // 223 of itemId uses these (material id, count); the made item and the materials change the bag.
  void SetRecipe(int itemId, std::vector<std::pair<int, int>> materials);
  // Ends every running rise now, as its finish moment would.
  void FinishRises();

 private:
  struct State;
  // Ends the rises whose finish moment has come (all of them with `all`).
  void EndRises(bool all);
  FakeGameServer& m_server;
  std::shared_ptr<State> m_state;
  std::jthread m_timer;  // ends the rises whose time is up
};

}  // namespace support
