// Mail and chat's steps of the login reply: the chat's login time, the chat plug-in and its
// session, the customer-service desk and the purchases cached while offline.
#include "core/GlobalData.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/CUserProfile.h"
#include "social/MurelSdkUtil.h"
#include "social/QyrChatController.h"

void QyrChatController::LoginReceiveTime(const response::LoginResponse& reply) {
  if (reply.servertime() != 0) UserLoginTime() = GlobalData::GetServerTimeSecond();
}

void QyrChatController::LoginStartChat(const response::LoginResponse& /*reply*/) {
  if (auto chat = Instance()) {
    // A login comes on a new connection: a session request of an earlier one is not answered.
    chat->m_sessionAwaited = false;
    chat->InitChatSDK();
    chat->createChatSession();
  } else {
    engine::Debug::LogWarning("OnReceiveCmdLoginGame: no chat controller, the chat is not started");
  }
}

void QyrChatController::LoginSendPays(const response::LoginResponse& /*reply*/) {
  if (auto chat = Instance()) chat->SendAllPayToServer();
}

void MurelSdkUtil::LoginReceive(const response::LoginResponse& /*reply*/) {
  InitSdk();
  setUserInfo();
}
