// Registers the connection's own handlers of the fixed dispatch table (the login and time
// replies, and the pushes of the player's state that go to GlobalData), its steps of the login
// reply and its components (the connection itself and the reconnection window), and makes the
// states the socket threads read before any socket thread runs.
#include "core/Subsystems.h"
#include "net/AwaitedReplies.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/ReConnecting.h"
#include "net/SocketEventManage.h"
#include "net/TCPClient.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "ui/UIComponentTypes.h"

void RegisterNetSubsystem() {
  using Network::MessageHandlers;
  using Network::PlayerNetwork;
  using Network::TCPGameServerCmds;
  using Network::TcpServerGameCmds;
  using Network::ToInt;
  // Read from the socket threads: made here, on the main thread.
  (void)PlayerNetwork::Instance();
  (void)Network::SocketEventManage::BusyCount();
  (void)Network::TCPClient::ConnectTimeoutMs();
  (void)Network::AwaitedReplies::ReplyTimeoutMs();

  MessageHandlers::Raw(ToInt(TCPGameServerCmds::CMD_LOGIN_ON), "OnReceiveCmdLoginGame",
                       &PlayerNetwork::OnReceiveCmdLoginGame);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::RESOURCE_INFO), "OnReceiveUpdateResource",
                        &PlayerNetwork::OnReceiveUpdateResource);
  MessageHandlers::Raw(ToInt(TCPGameServerCmds::BUILDING_UPGRADE), "OnReceiveResponseBuildingUpdate",
                       &PlayerNetwork::OnReceiveResponseBuildingUpdate);
  MessageHandlers::Push(ToInt(TCPGameServerCmds::GET_SERVER_TIME), "OnReceiveCmdSyncTime",
                        &PlayerNetwork::OnReceiveCmdSyncTime);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::ARMY_SINGLE_INFO), "OnReceiveArmyUpdate",
                        &PlayerNetwork::OnReceiveArmyUpdate);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::ARMY_LIST_INFO), "OnResceiveArmyLst",
                        &PlayerNetwork::OnResceiveArmyLst);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::POWER_INFO), "OnReceivePowerInfo",
                        &PlayerNetwork::OnReceivePowerInfo);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::Account_Push), "OnReceiveAccount",
                        &PlayerNetwork::OnReceiveAccount);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::ENERGY_PUSH), "OnReceiveEnergy",
                        &PlayerNetwork::OnReceiveEnergy);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::MOVEPOWER_PUSH), "OnReceiveMovePower",
                        &PlayerNetwork::OnReceiveMovePower);
  // The connection's own steps of the login reply; docs/net.md lists every subsystem's.
  MessageHandlers::Login(-60, "PlayerNetwork::LoginServerTime", &PlayerNetwork::LoginServerTime);
  MessageHandlers::Login(-50, "PlayerNetwork::LoginFinished", &PlayerNetwork::LoginFinished);
  MessageHandlers::Login(-35, "PlayerNetwork::LoginArmiesAndResources",
                         &PlayerNetwork::LoginArmiesAndResources);
  MessageHandlers::Login(410, "PlayerNetwork::LoginAskPushInfo", &PlayerNetwork::LoginAskPushInfo);
  MessageHandlers::Login(500, "PlayerNetwork::LoginGoHome", &PlayerNetwork::LoginGoHome);
  MessageHandlers::Login(610, "PlayerNetwork::LoginLocalNotifications",
                         &PlayerNetwork::LoginLocalNotifications);
  MessageHandlers::Login(630, "PlayerNetwork::LoginReports", &PlayerNetwork::LoginReports);
  MessageHandlers::Login(640, "PlayerNetwork::LoginSendPushToken", &PlayerNetwork::LoginSendPushToken);
  engine::ComponentRegistry::Register<PlayerNetwork>("PlayerNetwork");
  RegisterWindowType<ReConnecting>("ReConnecting")
      .Field("rotateSpeed", &ReConnecting::rotateSpeed)
      .Field("spritePath", &ReConnecting::spritePath);
}
