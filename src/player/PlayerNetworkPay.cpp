// The connection's handler of the purchase result: a success fires PaySuccess.
#include "core/EventManager.h"
#include "net/PlayerNetwork.h"
#include "net/proto/response.pb.h"
#include "platform/engine/EngineException.h"

void Network::PlayerNetwork::OnReceivePay(const response::PayResponse& pay) {
  if (pay.result() != 1) return;
  EventManager* bus = EventManager::instance();
  if (bus == nullptr) throw engine::NullReferenceException("OnReceivePay: no EventManager");
  bus->Fire(EventManagerType::PaySuccess);
}
