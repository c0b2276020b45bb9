// Registers mail and chat: the mail push, the mail feeds of the HUD, the mail windows (the box and
// writing mail, also as the HUD's and the alliance window's), the HUD chat button with the switch
// the UI root sets per scene, and the receiver of the Android side's chat and purchase callbacks.
#include "alliance/AllianceScreens.h"
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "social/CMailManage.h"
#include "social/MailDetailWindows.h"
#include "social/MurelSdkUtil.h"
#include "social/QyrChatBtn.h"
#include "social/QyrChatController.h"
#include "social/QyrChatLittleView.h"
#include "social/QyrChatView.h"
#include "social/QyrChatViewCell.h"
#include "social/ViewMail.h"
#include "social/ViewWriteMail.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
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
  RegisterMailDetailWindows();

  // The HUD reads the mail store once a frame at most, however many mails a reply brought.
  FrameSteps::Add(50, &CMailManage::OnFrame);
  auto& feeds = NotifyFeeds::Current();
  feeds.UnReadCount = [](int category) { return ViewMail::UnReadCount(static_cast<MailCategory>(category)); };
  feeds.SendMailInfo = [] { CMailManage::SendMailInfo(); };
  CMailManage::MailFrameChangeCallBack().Add([] { NotifyFeeds::Current().MailChangeCallBack(); }).Release();

  RegisterWindowType<ViewMail>("ViewMail");
  engine::ComponentRegistry::Register<ViewMailItem>("ViewMailItem");
  RegisterWindowType<ViewWriteMail>("ViewWriteMail");
  OptionMenuActions::Current().ShowMailView = &ViewMail::ShowMailView;
  AllianceScreens::Current().ShowAllianceMail = [] { ViewWriteMail::ShowViewWriteMail(true, "", "", true); };
  AllianceScreens::Current().ShowMemberMail = [](const std::string& name) {
    ViewWriteMail::ShowViewWriteMail(false, name, "", true);
  };
}
