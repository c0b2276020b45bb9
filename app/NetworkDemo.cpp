#include "NetworkDemo.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

using Network::SocketConnectEventArgs;

void Print(const std::string& line) {
  std::printf("varnhold: %s\n", line.c_str());
  std::fflush(stdout);
}

// Prints the socket events of the connection and hands received messages to the frame loop.
void OnSocketEvent(Network::TCPClient* sender, SocketConnectEventArgs* e) {
  const auto type = static_cast<Network::NetSocketTypes>(e->NetSocketType);
  if (type == Network::NetSocketTypes::SOCKT_CMD) {
    Global::GameSocketCommand(sender, e);
    return;
  }
  static const char* const kinds[] = {"connect", "send", "receive", "close"};
  Print(std::string("socket ") + kinds[e->NetSocketType & 3] + ": " + e->Error);
  Network::SocketEventManage::Remove(e);
  if (type != Network::NetSocketTypes::SOCKET_CONN || e->Error != "Success") return;
  // Runs on the socket thread, as the login request will.
  common::ItemSpec request;
  Print("send GET_SERVER_TIME (115)");
  Global::SendData(request, Network::TCPGameServerCmds::GET_SERVER_TIME, [](SocketConnectEventArgs* reply) {
    const auto time =
        Network::DataHelper::BytesToObject<common::ItemSpec>(reply->bytesData, 0, reply->bytesSize);
    const std::time_t seconds = time ? time->itemid() : 0;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&seconds));
    Print(std::string("reply GET_SERVER_TIME: server time ") + text + " UTC; pinging every 2 s from now");
    if (auto* network = Network::PlayerNetwork::Instance()) network->finishLogin = true;
  });
}

void OnResources(SocketConnectEventArgs* e) {
  const auto res = Network::DataHelper::BytesToObject<common::UserResource>(e->bytesData, 0, e->bytesSize);
  if (!res) return;
  Print("push RESOURCE_INFO: food " + std::to_string(res->food()) + ", wood " + std::to_string(res->wood()) +
        ", stone " + std::to_string(res->stone()) + ", ore " + std::to_string(res->ore()) + ", silver " +
        std::to_string(res->silver()) + ", diamonds " + std::to_string(res->gold()));
}

}  // namespace

void StartNetworkDemo() {
  const char* address = std::getenv("VARNHOLD_GAME_SERVER");
  if (address == nullptr || *address == '\0') return;
  const std::string text = address;
  const auto colon = text.rfind(':');
  const int port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
  if (colon == std::string::npos || port <= 0) {
    Print("VARNHOLD_GAME_SERVER must be host:port, not " + text);
    return;
  }
  const std::string host = text.substr(0, colon);

  auto network = Network::PlayerNetwork::Instance();
  if (network == nullptr) {
    auto object = engine::GameObject::Create("PlayerNetwork");
    engine::Object::DontDestroyOnLoad(object);
    network = object->AddComponent<Network::PlayerNetwork>().Get();
  }
  // Resources have no owner yet in this client: the demo shows them.
  const int resources = Network::ToInt(Network::TcpServerGameCmds::RESOURCE_INFO);
  if (!network->HasMsgHandler(resources)) network->SetMsgHandler(resources, &OnResources);

  Network::TCPClient& client = Global::GetTcpClient();
  client.SetSocketConnect(&OnSocketEvent);
  client.SetDisconnectCallBack([] { Print("send found no connection"); });
  Print("connecting to " + host + ":" + std::to_string(port));
  client.Connect(host, port);
}

}  // namespace app
