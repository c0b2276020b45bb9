// What the subsystems register with the connection: the handlers of the fixed dispatch table,
// typed by the record their body carries, and the managers the login reply fills. Each record is
// decoded here, in one place: a body that does not decode is logged by the frame loop as an
// engine exception naming the handler and the record, and no handler sees it.
//
//   Network::MessageHandlers::Push(10013, "OnReceiveBuff", &ProductBufferManage::OnReceiveBuff);
//   Network::MessageHandlers::Raw(101, "OnReceiveResponseBuildingUpdate", &OnBuildingUpgrade);
//   Network::MessageHandlers::Login(50, "CItemManage::LoginReceive", &CItemManage::LoginReceive);
#pragma once

#include <any>
#include <functional>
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

// One step of the login reply, registered by the subsystem whose state it fills. A step may move
// lists out of the reply (heroes, tutorial records, offers): the steps after it see them empty.
struct LoginStep {
  int rank = 0;      // steps run by rank, equal ranks in the order registered
  std::string name;  // Class::Method, for the order check
  std::function<void(response::LoginResponse&)> run;

  // Whether the step runs the function fn itself (one registered by its address).
  template <class F>
  bool Runs(F* fn) const {
    const auto* target = run.template target<F*>();
    return target != nullptr && *target == fn;
  }
};

// One registered row of the fixed table.
struct FixedHandler {
  int cmd = 0;                        // command id
  std::string name;                   // the handler's name, for the logs and the table check
  OnReceiveServerMsgHandler handler;  // takes the received message
  std::any receive;                   // a typed row's function itself (its address), for the check

  // Whether the row runs the function fn: a typed row's receiver, or a raw row's function.
  template <class F>
  bool Runs(F* fn) const {
    if (const auto* typed = std::any_cast<F*>(&receive)) return *typed == fn;
    const auto* raw = handler.template target<F*>();
    return raw != nullptr && *raw == fn;
  }
};

class MessageHandlers {
 public:
  // The body of e decoded as T; a body that does not decode throws the engine's exception.
  template <class T>
  static T Decode(const SocketConnectEventArgs& e, const char* handler) {
    auto record = DataHelper::BytesToObject<T>(e.bytesData, 0, static_cast<std::size_t>(e.bytesSize));
    if (!record) ThrowUndecodable(handler, T::descriptor()->full_name());
    return std::move(*record);
  }
  // The body of e decoded into a record the caller keeps from one message to the next (its
  // lists reuse their entries); a body that does not decode throws the engine's exception.
  static void DecodeInto(const SocketConnectEventArgs& e, const char* handler,
                         google::protobuf::Message& record);
  // A handler of the message that decodes its body as T and gives the record to receive.
  template <class T, class F>
  static OnReceiveServerMsgHandler Typed(const char* name, F receive) {
    return [name, receive = std::move(receive)](SocketConnectEventArgs* e) { receive(Decode<T>(*e, name)); };
  }

  // A row of the fixed table whose handler takes the decoded record.
  template <class T>
  static void Push(int cmd, const char* name, void (*receive)(const T&)) {
    Raw(cmd, name, Typed<T>(name, receive));
    FixedRows().back().receive = receive;
  }
  // A row of the fixed table whose handler takes the message itself (status, empty bodies).
  static void Raw(int cmd, const char* name, OnReceiveServerMsgHandler handler);
  // The rows registered so far, in registration order.
  static const std::vector<FixedHandler>& FixedTable();

  // A step of the login reply; lower ranks run first (equal ranks in the order registered). The
  // ranks of every subsystem's steps are listed in docs/net.md.
  static void Login(int rank, std::string name, std::function<void(response::LoginResponse&)> step);
  // The steps in the order the login reply runs them. A caller may wrap a step's run (a trace).
  static std::vector<LoginStep>& LoginSteps();

 private:
  static std::vector<FixedHandler>& FixedRows();
  [[noreturn]] static void ThrowUndecodable(const char* handler, const std::string& record);
};

}  // namespace Network
