// The result of a city-area battle. This holds what the city areas need of it until its window
// exists: whether the replayed battle was won, and the result's steps for an area battle, which
// ends at once in the result: the win recorded and the area's effect changed, then, as the
// result closes, the backdrop hidden, the areas rebuilt and the after-battle steps run.
#pragma once

#include <optional>

#include "net/proto/fight.pb.h"

class ViewCityBattleResult {
 public:
  ViewCityBattleResult() = delete;

  // The replay loaded last (its success and the repeat button read it).
  static std::optional<fight::FightReplayLog>& LastBattle();
  // The replay loaded last was a victory.
  static bool IsSuccess();
  // The result of the battle for the area under attack; nothing without one.
  static void PopCityBattleResult();
};
