#include "social/QyrChatController.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/proto/request.pb.h"

namespace {
struct ChatControllerState {
  engine::Ref<QyrChatController> instance;  // Instance
  int64_t userLoginTime = 0;
};
}  // namespace

QyrChatController::QyrChatController() = default;

QyrChatController::~QyrChatController() = default;

engine::Ref<QyrChatController> QyrChatController::Instance() {
  return ClientState<ChatControllerState>().instance;
}

int64_t& QyrChatController::UserLoginTime() {
  return ClientState<ChatControllerState>().userLoginTime;
}

void QyrChatController::Awake() {
  auto& instance = ClientState<ChatControllerState>().instance;
  if (!instance) instance = engine::Ref<QyrChatController>(this);
}

void QyrChatController::OnDestroy() {
  auto& instance = ClientState<ChatControllerState>().instance;
  if (instance.Get() == this) instance.Reset();
}

void QyrChatController::SendAllPayToServer() {
  if (m_payCache.empty()) return;
  Global::SendData(m_payCache.front(), Network::TCPGameServerCmds::SEND_PUSH_PAYDATA);
  m_payCache.erase(m_payCache.begin());
}
