#include "social/QyrChatController.h"

#include "core/Global.h"

void QyrChatController::Awake() {
  if (!s_instance) s_instance = engine::Ref<QyrChatController>(this);
}

void QyrChatController::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

void QyrChatController::SendAllPayToServer() {
  if (m_payCache.empty()) return;
  Global::SendData(m_payCache.front(), Network::TCPGameServerCmds::SEND_PUSH_PAYDATA);
  m_payCache.erase(m_payCache.begin());
}
