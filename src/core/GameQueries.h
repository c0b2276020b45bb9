// What the centre (app core, connection, UI framework) asks of the features' state: whether the
// main tutorial runs, the headquarters' and the lord's levels, the player's flag and the like.
// Each owning subsystem fills its query in its registration; one left empty answers as a client
// without that feature would. State of the client context.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ClientContext.h"

namespace response {
class UserQueue;
}

struct GameQueries {
  static GameQueries& Current() { return ClientState<GameQueries>(); }

  // Whether the main tutorial runs (TutorialManage::InTutorialPhase). Empty: false.
  std::function<bool()> InTutorialPhase;
  // The headquarters' level; none without a headquarters. Empty: none.
  std::function<std::optional<int>()> HeadquartersLevel;
  // The lord's level; none before the lord's record came. Empty: none.
  std::function<std::optional<int>()> LordLevel;
  // The player's user id; none before the first login. Empty: none.
  std::function<std::optional<int64_t>()> UserId;
  // The country of the player's flag, "" without one. Empty: "".
  std::function<std::string()> FlagCountry;
  // The kingdom the client is on (the player record's ServerLine). Empty: 0.
  std::function<int()> KingdomLine;
  // Whether a building queue removes its building (a dismantling). Empty: false.
  std::function<bool(const response::UserQueue&)> IsDismantleQueue;

  // The answers, with each empty query's default.
  static bool TutorialRuns() { return Ask(Current().InTutorialPhase, false); }
  static std::optional<int> Headquarters() { return Ask(Current().HeadquartersLevel, std::optional<int>()); }
  static std::optional<int> Lord() { return Ask(Current().LordLevel, std::optional<int>()); }
  static std::optional<int64_t> User() { return Ask(Current().UserId, std::optional<int64_t>()); }
  static std::string Country() { return Ask(Current().FlagCountry, std::string()); }
  static int Kingdom() { return Ask(Current().KingdomLine, 0); }
  static bool Dismantles(const response::UserQueue& queue) {
    const auto& query = Current().IsDismantleQueue;
    return query && query(queue);
  }

 private:
  template <class R>
  static R Ask(const std::function<R()>& query, R fallback) {
    return query ? query() : fallback;
  }
};
