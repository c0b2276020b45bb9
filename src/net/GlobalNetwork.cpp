// The connection operations of Global: the one TCP client, the connect and login handshake,
// reconnection, the hand-over of received messages and the sends every feature goes through.
#include <string>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/PushSdkUtil.h"
#include "data/LanguageString.h"
#include "net/AwaitedReplies.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/proto/TCPOutPacket.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineException.h"
#include "ui/UIManager.h"

namespace {

const char* LanguageName(LANGUAGE_TYPE type) {
  return type == LANGUAGE_TYPE::CN ? "CN" : "EN";
}

void SetFinishLogin(bool value) {
  if (Network::PlayerNetwork* network = Network::PlayerNetwork::Instance()) network->finishLogin = value;
}

// The replies the reply handlers of sends wait for will not come (why: for the log line).
void DropWaitingReplyHandlers(const char* why) {
  if (Network::PlayerNetwork* network = Network::PlayerNetwork::Instance())
    network->DropWaitingReplyHandlers(why);
}

// Main thread: the connection is gone; what waited for its replies goes, then the listeners hear.
void ConnectionLost() {
  DropWaitingReplyHandlers("the connection was lost");
  Global::DisconnectCallBack().Invoke();
}

}  // namespace

// ---- [SECTION] Client and sends ----

void Global::GameSocketCommand(Network::TCPClient*, std::span<const Network::ReceivedMessage> messages) {
  Network::PlayerNetwork::QueueSocketMessages(messages);
}

void Global::GameSocketCommand(Network::TCPClient* sender, Network::SocketConnectEventArgs* e) {
  const Network::ReceivedMessage message{
      e->CmdID, e->ErrorCode, {e->bytesData.data(), static_cast<std::size_t>(std::max(e->bytesSize, 0))}};
  GameSocketCommand(sender, std::span<const Network::ReceivedMessage>(&message, 1));
  Network::SocketEventManage::Remove(e);
}

bool Global::SendStrData(const std::string& text, int cmd) {
  Network::TCPClient& client = GetTcpClient();
  return client.SendData(Network::TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), text, cmd, false));
}

Global::ReplyWait Global::AwaitReply(int cmd, Network::OnReceiveServerMsgHandler handler) {
  Network::PlayerNetwork* network = Network::PlayerNetwork::Instance();
  if (network == nullptr) {
    engine::Debug::LogError("SendData: no PlayerNetwork to take the reply handler of " +
                            Network::CmdIdName(cmd));
    return {};
  }
  // Without a connection the send goes to the disconnect callback: no reply will come.
  if (!GetTcpClient().Connected()) {
    network->SetMsgHandler(cmd, std::move(handler));
    return {};
  }
  const uint64_t ticket = network->QueueReplyHandler(cmd, std::move(handler));
  Network::AwaitedReplies::Expect(cmd);
  return {cmd, ticket};
}

void Global::CancelReply(const ReplyWait& wait) {
  if (wait.ticket == 0) return;
  Network::AwaitedReplies::Withdraw(wait.cmd);
  if (Network::PlayerNetwork* network = Network::PlayerNetwork::Instance())
    network->WithdrawReplyHandler(wait.cmd, wait.ticket);
}

void Global::ShowMessage() {
  SetFinishLogin(false);
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("error_114"));
}

// ---- [SECTION] Connect and login handshake ----

void Global::SetClientConnect(const std::string& ip, int port) {
  s_mainThread() = std::this_thread::get_id();
  SetFinishLogin(false);
  Network::AwaitedReplies::Clear();  // replies of an earlier connection never come
  DropWaitingReplyHandlers("a new connection");
  Network::TCPClient& client = GetTcpClient();
  // The listeners are in place before the attempt starts, so a fast "Success" is never missed.
  client.SetSocketConnect(&Global::SocketConnect);
  client.SetSocketMessages(
      [](Network::TCPClient* sender, std::span<const Network::ReceivedMessage> messages) {
        GameSocketCommand(sender, messages);
      });
  client.SetDisconnectCallBack(&Global::DisConnectCallBack);
  client.Connect(ip, port);
}

void Global::SocketConnect(Network::TCPClient* sender, Network::SocketConnectEventArgs* e) {
  using Network::NetSocketTypes;
  switch (static_cast<NetSocketTypes>(e->NetSocketType)) {
    case NetSocketTypes::SOCKET_CONN:
      if (e->Error == "Success") {
        engine::Engine::PostToMainThread([] { SendLoginRequest(); });
      } else {
        IsNeedReconnect() = true;
      }
      Network::SocketEventManage::Remove(e);
      return;
    case NetSocketTypes::SOCKET_SEND:
    case NetSocketTypes::SOCKET_RECV:
    case NetSocketTypes::SOCKET_CLOSE: Network::SocketEventManage::Remove(e); return;
    case NetSocketTypes::SOCKT_CMD: GameSocketCommand(sender, e); return;
  }
  Network::SocketEventManage::Remove(e);
  throw engine::EngineException("错误的Socket操作类型");
}

request::LoginReq Global::MakeLoginRequest() {
  request::LoginReq login;
  login.set_appversion("1.0.0.0");
  const std::string deviceId = GlobalData::DeviceID();
  const std::string gaid = GlobalData::GaidID();
  login.set_deviceid(deviceId);
  login.set_gaid(gaid);
  engine::Debug::LogWarning("LoginMessageeeeeeeeeeeee");
  engine::Debug::LogWarning("DeviceId:" + deviceId);
  engine::Debug::LogWarning("GaidID:" + gaid);
  login.set_deviceinfo("noInfo");
  login.set_lang(LanguageName(LanguageString::languageType()));
  login.set_packagename("package1.0");
  // The platform's own name: this platform has none (the phone builds send theirs).
  login.set_pf("");
  if (!GlobalData::pfName().empty()) {
    login.set_pf(GlobalData::pfName());
    login.set_pfid(GlobalData::pfId());
  }
  login.set_uuid(GlobalData::Uuid());
  login.set_nationalflag(GlobalData::NativeFlagCode());
  login.set_isnew(GlobalData::IsNewAccount());
  GlobalData::IsNewAccount() = false;
  if (!PushSdkUtil::token().empty()) login.set_pushtoken(PushSdkUtil::token());
  return login;
}

bool Global::SendLoginRequest() {
  request::LoginReq& login = LastLoginRequest();
  login = MakeLoginRequest();
  // A new connection: only its own replies are awaited from now.
  Network::AwaitedReplies::Clear();
  DropWaitingReplyHandlers("a new connection");
  if (!SendData(login, Network::TCPGameServerCmds::CMD_LOGIN_ON)) return false;
  Network::AwaitedReplies::Expect(Network::ToInt(Network::TCPGameServerCmds::CMD_LOGIN_ON));
  return true;
}

void Global::ReConnect() {
  Network::AwaitedReplies::Clear();
  GetTcpClient().ReConnect();
}

// ---- [SECTION] Connection loss ----

void Global::DisConnectCallBack() {
  const std::thread::id main = s_mainThread().load();
  if (main != std::thread::id() && main != std::this_thread::get_id()) {
    engine::Engine::PostToMainThread([] { ConnectionLost(); });
    return;
  }
  ConnectionLost();
}
