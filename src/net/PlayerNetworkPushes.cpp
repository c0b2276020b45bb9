// The connection's own handlers of the fixed table: the pushes of the player's state, which go
// to GlobalData, and the replies and pushes that only log or only decode.
#include <string>

#include "core/GlobalData.h"
#include "net/PlayerNetwork.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace Network {

void PlayerNetwork::OnReceiveResponseBuildingUpdate(SocketConnectEventArgs* e) {
  engine::Debug::Log("OnReceiveResponseBuildingUpdate error Code: " + std::to_string(e->ErrorCode));
}

void PlayerNetwork::OnReceiveUpdateResource(const common::UserResource& resource) {
  GlobalData::ResourceChange(resource);
}

void PlayerNetwork::OnReceiveArmyUpdate(const response::UserArmy& army) {
  GlobalData::UpdateArmy(army);
}

void PlayerNetwork::OnResceiveArmyLst(const response::UserArmyList& armies) {
  GlobalData::UpdateArmyLst(armies);
}

void PlayerNetwork::OnReceivePowerInfo(const response::PowerInfo& power) {
  GlobalData::UpdatePower(power);
}

void PlayerNetwork::OnReceiveEnergy(const response::EnergyInfo& energy) {
  GlobalData::UpdateEnergy(energy);
}

void PlayerNetwork::OnReceiveMovePower(const response::EnergyInfo& power) {
  GlobalData::UpdateMovePower(power);
}

void PlayerNetwork::OnReceiveAccount(const response::PlatformBindInfoList&) {}

}  // namespace Network
