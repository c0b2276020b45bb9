// The connection's handler of the monster refresh push: every block of the point cache goes stale.
#include "net/PlayerNetwork.h"
#include "world/LoadBigMapInfo.h"

void Network::PlayerNetwork::OnReceiveMonster(SocketConnectEventArgs*) {
  LoadBigMapInfo::ClearAllMapsInfo();
}
