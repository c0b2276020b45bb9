// Registers the alliance: its pushes (the player's alliance record, leaving it, help requests,
// the application list, rallies, the alliance's figures), and the end of each scene load.
#include "alliance/QyrAlianceController.h"
#include "core/Subsystems.h"
#include "core/ViewLoadingMap.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"

void RegisterAllianceSubsystem() {
  using Network::MessageHandlers;
  using Network::PlayerNetwork;
  using Network::TcpServerGameCmds;
  using Network::ToInt;
  MessageHandlers::Push(ToInt(TcpServerGameCmds::QYR_ALIANCE_INFOR), "OnReceiveAlianceInfor",
                        &PlayerNetwork::OnReceiveAlianceInfor);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::QYR_GO_OUT_ALIANCE), "OnReceiveGoOutAliance",
                        &PlayerNetwork::OnReceiveGoOutAliance);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::CHANGE_APPLY_LIST), "OnChangeApplyList",
                        &PlayerNetwork::OnChangeApplyList);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::CHANGE_ALIANCE_INFOR), "OnReserveALIANCE_INFOR",
                        &PlayerNetwork::OnReserveALIANCE_INFOR);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::ALLIANCE_HELP), "OnReceiveAlianceHelp",
                        &PlayerNetwork::OnReceiveAlianceHelp);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::QYR_ALIANCE_RALLY), "OnReceiveAlianceRelly",
                       &PlayerNetwork::OnReceiveAlianceRelly);
  ViewLoadingMap::SceneActivated().Add(&QyrAlianceController::OnSceneActivated);
}
