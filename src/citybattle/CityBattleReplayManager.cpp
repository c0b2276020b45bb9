#include "citybattle/CityBattleReplayManager.h"

#include <string>

#include "citybattle/CBaseAiCorpsManage.h"
#include "core/ClientContext.h"
#include "net/proto/fight.pb.h"
#include "platform/engine/Debug.h"

namespace {
struct ReplayState {
  std::optional<fight::FightReplayLog> current;
  engine::Delegate<void()> playReport;
};
}  // namespace

const std::optional<fight::FightReplayLog>& CityBattleReplayManager::CurrentReport() {
  return ClientState<ReplayState>().current;
}

engine::Delegate<void()>& CityBattleReplayManager::OnPlayReport() {
  return ClientState<ReplayState>().playReport;
}

void CityBattleReplayManager::PlayReport(const fight::FightReplayLog& log) {
  engine::Debug::Log("PlayReport " + std::to_string(log.reportid()) + ", " +
                     std::to_string(log.steps_size()) + " steps");
  ClientState<ReplayState>().current = log;
  // The replay asked for has arrived: the next request may go out.
  CBaseAiCorpsManage::m_waitPlayerLoading() = false;
  OnPlayReport().Invoke();
}
