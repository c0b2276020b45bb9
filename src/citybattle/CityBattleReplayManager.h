// The entry of server-computed battles for locked city areas and city defence: a replay log
// becomes the state of the corps battle (camera constants, both camps' armies, heroes and
// winners, the steps' kills and targets), and both sides' losses are reported at once.
#pragma once

namespace fight {
class FightReplayLog;
}

class CityBattleReplayManager {
 public:
  CityBattleReplayManager() = delete;

  // Loads a replay into the corps battle and reports its losses.
  static void PlayReport(const fight::FightReplayLog& replayLog);
  // The same, started again from the result window: the city battle scene then starts the
  // fight at once.
  static void Replay(const fight::FightReplayLog& replayLog);
  // Set by Replay; the city battle scene reads and clears it when it opens.
  static bool& Replaying();
};
