// The connection's handler of the fight replay reply: the replay is loaded and its losses
// reported (the report ends a locked area's battle in its result).
#include "citybattle/CityBattleReplayManager.h"
#include "net/PlayerNetwork.h"

void Network::PlayerNetwork::OnReceiveReplayCmd(const fight::FightReplayLog& replay) {
  CityBattleReplayManager::PlayReport(replay);
}
