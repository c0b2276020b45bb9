// The connection's handler of the alliance coin push: the value goes to the player's coin.
#include "net/PlayerNetwork.h"
#include "net/proto/common.pb.h"
#include "player/CRoleInfo.h"

void Network::PlayerNetwork::OnReceiveLeagueMoney(const common::LongInfo& coin) {
  CRoleInfo::SetAllianceCoin(coin.value());
}
