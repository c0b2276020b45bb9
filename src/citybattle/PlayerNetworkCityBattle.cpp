// The connection's handler of the fight replay reply: the replay is played; the battle for a
// locked city area ends at once in its result.
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/ViewCityBattleResult.h"
#include "net/PlayerNetwork.h"

void Network::PlayerNetwork::OnReceiveReplayCmd(const fight::FightReplayLog& replay) {
  CityBattleReplayManager::PlayReport(replay);
  if (ViewUnlockCityArea::CurUnlockData()) ViewCityBattleResult::PopCityBattleResult();
}
