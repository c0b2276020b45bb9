// What the subsystems register with the connection: the handlers of the fixed dispatch table,
// typed by the record their body carries, and the managers the login reply fills. Each record is
// decoded here, in one place: a body that does not decode is logged by the frame loop as an
// engine exception naming the handler and the record, and no handler sees it.
//
//   Network::MessageHandlers::Push(10013, "OnReceiveBuff", &ProductBufferManage::OnReceiveBuff);
//   Network::MessageHandlers::Raw(101, "OnReceiveResponseBuildingUpdate", &OnBuildingUpgrade);
//   Network::MessageHandlers::Login(40, &CItemManage::LoginReceive);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "net/proto/DataHelper.h"
#include "platform/engine/EngineException.h"

namespace response {
class LoginResponse;
}

namespace Network {

// One registered row of the fixed table.
struct FixedHandler {
  int cmd = 0;                        // command id
  std::string name;                   // the handler's name, for the logs and the table check
  OnReceiveServerMsgHandler handler;  // takes the received message
};

class MessageHandlers {
 public:
  using LoginReceiver = void (*)(const response::LoginResponse& reply);

  // The body of e decoded as T; a body that does not decode throws the engine's exception.
  template <class T>
  static T Decode(const SocketConnectEventArgs& e, const char* handler) {
    auto record = DataHelper::BytesToObject<T>(e.bytesData, 0, static_cast<std::size_t>(e.bytesSize));
    if (!record) ThrowUndecodable(handler, T::descriptor()->full_name());
    return std::move(*record);
  }
  // A handler of the message that decodes its body as T and gives the record to receive.
  template <class T, class F>
  static OnReceiveServerMsgHandler Typed(const char* name, F receive) {
    return [name, receive = std::move(receive)](SocketConnectEventArgs* e) { receive(Decode<T>(*e, name)); };
  }

  // A row of the fixed table whose handler takes the decoded record.
  template <class T>
  static void Push(int cmd, const char* name, void (*receive)(const T&)) {
    Raw(cmd, name, Typed<T>(name, receive));
  }
  // A row of the fixed table whose handler takes the message itself (status, empty bodies).
  static void Raw(int cmd, const char* name, OnReceiveServerMsgHandler handler);
  // The rows registered so far, in registration order.
  static const std::vector<FixedHandler>& FixedTable();

  // A manager the login reply fills; lower ranks are called first (equal ranks in the order
  // registered).
  static void Login(int rank, LoginReceiver receive);
  static const std::vector<LoginReceiver>& LoginReceivers();

 private:
  [[noreturn]] static void ThrowUndecodable(const char* handler, const std::string& record);
};

}  // namespace Network
