#include "city/CityAreaManager.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "data/BuildingTables.h"
#include "net/proto/response.pb.h"

namespace {
struct CityAreaState {
  std::vector<int> unlockedBattleIds;
};
}  // namespace

std::vector<int>& CityAreaManager::m_unlockedBattleIds() {
  return ClientState<CityAreaState>().unlockedBattleIds;
}

void CityAreaManager::LoginReceive(const response::LoginResponse& reply) {
  m_unlockedBattleIds().assign(reply.unlockedbattleid().begin(), reply.unlockedbattleid().end());
}

EmCityAreaState CityAreaManager::GetCityAreaState(int cityAreaId) {
  const auto row = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, cityAreaId);
  if (!row) return EmCityAreaState::Lock;
  if (row->campaign_id < 0) return EmCityAreaState::Unlock;
  const auto& won = m_unlockedBattleIds();
  return std::find(won.begin(), won.end(), row->campaign_id) != won.end() ? EmCityAreaState::Unlock
                                                                          : EmCityAreaState::Lock;
}
