// Registers the connection's own handlers of the fixed dispatch table and its components: the
// connection itself and its windows.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/ReConnecting.h"
#include "net/TCPGameServerCmds.h"
#include "net/ViewLingzhu.h"
#include "net/ViewLogin.h"
#include "ui/UIComponentTypes.h"

void RegisterNetSubsystem() {
  using Network::MessageHandlers;
  using Network::PlayerNetwork;
  using Network::TCPGameServerCmds;
  using Network::TcpServerGameCmds;
  using Network::ToInt;
  MessageHandlers::Raw(ToInt(TCPGameServerCmds::CMD_LOGIN_ON), "OnReceiveCmdLoginGame",
                       &PlayerNetwork::OnReceiveCmdLoginGame);
  MessageHandlers::Raw(ToInt(TCPGameServerCmds::CMD_GET_FIGHT_REPLAY), "OnReceiveReplayCmd",
                       &PlayerNetwork::OnReceiveReplayCmd);
  MessageHandlers::Raw(ToInt(TCPGameServerCmds::BUILDING_UPGRADE), "OnReceiveResponseBuildingUpdate",
                       &PlayerNetwork::OnReceiveResponseBuildingUpdate);
  MessageHandlers::Raw(ToInt(TCPGameServerCmds::GET_SERVER_TIME), "OnReceiveCmdSyncTime",
                       &PlayerNetwork::OnReceiveCmdSyncTime);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::CHANGE_APPLY_LIST), "OnChangeApplyList",
                       &PlayerNetwork::OnChangeApplyList);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::ALLIANCE_HELP), "OnReceiveAlianceHelp",
                       &PlayerNetwork::OnReceiveAlianceHelp);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::QYR_ALIANCE_RALLY), "OnReceiveAlianceRelly",
                       &PlayerNetwork::OnReceiveAlianceRelly);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::Account_Push), "OnReceiveAccount",
                       &PlayerNetwork::OnReceiveAccount);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::PAY_RESPONSE), "OnReceivePay", &PlayerNetwork::OnReceivePay);
  engine::ComponentRegistry::Register<PlayerNetwork>("PlayerNetwork");
  RegisterWindowType<ViewLingzhu>("ViewLingzhu");
  RegisterWindowType<ViewLogin>("ViewLogin");
  RegisterWindowType<ReConnecting>("ReConnecting")
      .Field("rotateSpeed", &ReConnecting::rotateSpeed)
      .Field("spritePath", &ReConnecting::spritePath);
}
