// The connection operations of Global: the one TCP client, the hand-over of received messages
// and the sends every feature goes through.
#include <string>

#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/proto/TCPOutPacket.h"
#include "platform/engine/Debug.h"

Network::TCPClient& Global::GetTcpClient() {
  static Network::TCPClient client(1);
  return client;
}

void Global::GameSocketCommand(Network::TCPClient*, Network::SocketConnectEventArgs* e) {
  if (!Network::PlayerNetwork::QueueSocketMessage(e)) Network::SocketEventManage::Remove(e);
}

bool Global::SendStrData(const std::string& text, int cmd) {
  Network::TCPClient& client = GetTcpClient();
  return client.SendData(Network::TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), text, cmd, false));
}

void Global::RegisterReplyHandler(int cmd, Network::OnReceiveServerMsgHandler handler) {
  Network::PlayerNetwork* network = Network::PlayerNetwork::Instance();
  if (network == nullptr) {
    engine::Debug::LogError("SendData: no PlayerNetwork to take the reply handler of " +
                            Network::CmdIdName(cmd));
    return;
  }
  network->SetMsgHandler(cmd, std::move(handler));
}
