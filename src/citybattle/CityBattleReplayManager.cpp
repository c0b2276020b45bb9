#include "citybattle/CityBattleReplayManager.h"

#include <string>

#include "platform/engine/Debug.h"

void CityBattleReplayManager::PlayReport(const fight::FightReplayLog& log) {
  engine::Debug::Log("PlayReport " + std::to_string(log.reportid()) + ", " +
                     std::to_string(log.steps_size()) + " steps");
  s_current = log;
  OnPlayReport.Invoke();
}
