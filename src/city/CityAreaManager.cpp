#include "city/CityAreaManager.h"

#include "core/ClientContext.h"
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
