// Registers mail and chat: the mail push, the HUD chat button with the switch the UI root sets per
// scene, and the receiver of the Android side's chat and purchase callbacks.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "social/CMailManage.h"
#include "social/MurelSdkUtil.h"
#include "social/QyrChatBtn.h"
#include "social/QyrChatController.h"
#include "social/QyrChatLittleView.h"
#include "social/QyrChatView.h"
#include "social/QyrChatViewCell.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"

void RegisterSocialSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::MAIL_INFO), "OnReceiveMailInfo",
                        &CMailManage::OnReceiveMailInfo);
  MessageHandlers::Login(-55, "QyrChatController::LoginReceiveTime", &QyrChatController::LoginReceiveTime);
  MessageHandlers::Login(200, "QyrChatController::LoginStartChat", &QyrChatController::LoginStartChat);
  MessageHandlers::Login(600, "MurelSdkUtil::LoginReceive", &MurelSdkUtil::LoginReceive);
  MessageHandlers::Login(700, "QyrChatController::LoginSendPays", &QyrChatController::LoginSendPays);
  engine::ComponentRegistry::Register<QyrChatBtn>("QyrChatBtn");
  engine::ComponentRegistry::Register<QyrChatViewCell>("QyrChatViewCell");
  engine::ComponentRegistry::Register<QyrChatViewCellSys>("QyrChatViewCellSys");
  RegisterWindowType<QyrChatView>("QyrChatView");
  RegisterWindowType<QyrChatLittleView>("QyrChatLittleView");
  UIHooks::Current().SetChatSwitch = [](bool on) {
    if (auto button = QyrChatBtn::Instance()) button->UpdateChatSwitch(on);
  };
  engine::ComponentRegistry::Register<QyrChatController>("QyrChatController");
  UIHooks::Current().ShowMurel = &MurelSdkUtil::ShowMurel;
}
