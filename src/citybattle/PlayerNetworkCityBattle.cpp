// The connection's handler of the fight replay reply: the replay is played.
#include "citybattle/CityBattleReplayManager.h"
#include "net/PlayerNetwork.h"

void Network::PlayerNetwork::OnReceiveReplayCmd(const fight::FightReplayLog& replay) {
  CityBattleReplayManager::PlayReport(replay);
}
