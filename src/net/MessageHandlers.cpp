/*
 * Keeps the fixed dispatch rows in registration order and the login steps by rank, both in one
 * client state. PlayerNetwork copies the rows into its own handler map in Start, so a row
 * registered later is not dispatched, while the steps are read from here at each login reply.
 */
#include "net/MessageHandlers.h"

#include "core/ClientContext.h"
#include "core/RankedList.h"

namespace Network {
namespace {
struct MessageHandlerState {
  std::vector<FixedHandler> fixedTable;
  RankedList<LoginStep> loginSteps;
};
MessageHandlerState& State() {
  return ClientState<MessageHandlerState>();
}
}  // namespace

void MessageHandlers::Raw(int cmd, const char* name, OnReceiveServerMsgHandler handler) {
  // The empty last field is filled by Push through FixedRows().back(), so the new row must go at
  // the end.
  State().fixedTable.push_back({cmd, name, std::move(handler), {}});
}

const std::vector<FixedHandler>& MessageHandlers::FixedTable() {
  return State().fixedTable;
}

std::vector<FixedHandler>& MessageHandlers::FixedRows() {
  return State().fixedTable;
}

void MessageHandlers::Login(int rank, std::string name, std::function<void(response::LoginResponse&)> step) {
  State().loginSteps.Add(rank, {rank, std::move(name), std::move(step)});
}

std::vector<LoginStep>& MessageHandlers::LoginSteps() {
  return State().loginSteps.InOrder();
}

void MessageHandlers::DecodeInto(const SocketConnectEventArgs& e, const char* handler,
                                 google::protobuf::Message& record) {
  if (!DataHelper::BytesToObject(e.bytesData, 0, static_cast<std::size_t>(e.bytesSize), record))
    ThrowUndecodable(handler, record.GetTypeName());
}

void MessageHandlers::ThrowUndecodable(const char* handler, const std::string& record) {
  // Reads, for example, "OnReceiveCmdLoginGame: the body is no response.LoginResponse".
  throw engine::NullReferenceException(std::string(handler) + ": the body is no " + record);
}

}  // namespace Network
