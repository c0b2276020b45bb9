#include "net/MessageHandlers.h"

#include "core/ClientContext.h"
#include "core/RankedList.h"

namespace Network {
namespace {
struct MessageHandlerState {
  std::vector<FixedHandler> fixedTable;
  RankedList<MessageHandlers::LoginReceiver> loginReceivers;
};
MessageHandlerState& State() {
  return ClientState<MessageHandlerState>();
}
}  // namespace

void MessageHandlers::Raw(int cmd, const char* name, OnReceiveServerMsgHandler handler) {
  State().fixedTable.push_back({cmd, name, std::move(handler)});
}

const std::vector<FixedHandler>& MessageHandlers::FixedTable() {
  return State().fixedTable;
}

void MessageHandlers::Login(int rank, LoginReceiver receive) {
  State().loginReceivers.Add(rank, receive);
}

const std::vector<MessageHandlers::LoginReceiver>& MessageHandlers::LoginReceivers() {
  return State().loginReceivers.InOrder();
}

void MessageHandlers::ThrowUndecodable(const char* handler, const std::string& record) {
  throw engine::NullReferenceException(std::string(handler) + ": the body is no " + record);
}

}  // namespace Network
