#include "social/QyrChatController.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/proto/request.pb.h"
#include "platform/android/JavaBridge.h"
#include "ui/ViewMessagePanel.h"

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

void QyrChatController::UpDataAllianceInfo(const std::string& allianceId, const std::string& allianceName,
                                           const std::string& job, const std::string& isFirstJoinAlliance) {
  android::JavaBridge::Current().CallActivity("UpDataAllianceInfo",
                                              {allianceId, allianceName, job, isFirstJoinAlliance});
}

void QyrChatController::QuiteAlliance() {
  android::JavaBridge::Current().CallActivity("QuiteAlliance");
  UpDataAllianceInfo("", "", "1", "0");
}

void QyrChatController::onPushRegistSuccess(const std::string&) {
  if (auto panel = ViewMessagePanel::Show()) panel->ShowMessage(LanguageString::GetLang("loading_007"));
}
