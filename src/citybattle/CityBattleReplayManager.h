// Replays of server-computed battles for locked city areas and city defence. The battle engine
// that plays a replay is built with the city-area battles; until then a replay is kept as the
// current one and announced.
#pragma once

#include <optional>

#include "platform/engine/Delegate.h"

namespace fight {
class FightReplayLog;
}

class CityBattleReplayManager {
 public:
  // Plays the replay of a city-area battle.
  static void PlayReport(const fight::FightReplayLog& log);
  // The replay being played, if any.
  static const std::optional<fight::FightReplayLog>& CurrentReport();

  static engine::Delegate<void()>& OnPlayReport();  // a replay starts playing
};
