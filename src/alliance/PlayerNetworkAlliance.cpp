// The connection's handlers of the alliance pushes: help requests, the application list, rallies
// and the player's alliance's figures.
#include "alliance/QyrAlianceController.h"
#include "core/GlobalData.h"
#include "net/PlayerNetwork.h"
#include "net/proto/alliance.pb.h"
#include "player/RoleInfo.h"

namespace Network {

void PlayerNetwork::OnReceiveAlianceHelp(const alliance::AllianceHelp& help) {
  QyrAlianceController::Player().UpdataHelpDictionary(&help);
}

void PlayerNetwork::OnChangeApplyList(const alliance::AllianceApplyInfo&) {
  QyrAlianceController::OnRefreshApplyViewCallBack().Invoke();
}

void PlayerNetwork::OnReceiveAlianceRelly(SocketConnectEventArgs*) {}

void PlayerNetwork::OnReserveALIANCE_INFOR(const alliance::AllianceInfo& info) {
  // Without an alliance of the player's own there is nothing to copy into; the main view still
  // refreshes.
  if (const auto& own = GlobalData::RoleData()->my_AllianceUserInfo) {
    own->set_power(info.power());
    own->set_membercount(info.membercount());
  }
  QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
}

}  // namespace Network
