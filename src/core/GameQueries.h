// What the centre (app core, connection, UI framework) asks of the features' state: whether the
// main tutorial runs, the headquarters' level, the lord's level and the like. Each owning
// subsystem fills its query in its registration; one left empty answers as a client without that
// feature would. State of the client context.
#pragma once

#include <functional>

#include "core/ClientContext.h"

struct GameQueries {
  static GameQueries& Current() { return ClientState<GameQueries>(); }

  // Whether the main tutorial runs (TutorialManage::InTutorialPhase). Empty: false.
  std::function<bool()> InTutorialPhase;
  // The headquarters' level, 0 without a headquarters. Empty: 0.
  std::function<int()> HeadquartersLevel;

  // The answers, with each empty query's default.
  static bool TutorialRuns() { return Ask(Current().InTutorialPhase, false); }
  static int HeadquartersLevelOrZero() { return Ask(Current().HeadquartersLevel, 0); }

 private:
  template <class R>
  static R Ask(const std::function<R()>& query, R fallback) {
    return query ? query() : fallback;
  }
};
