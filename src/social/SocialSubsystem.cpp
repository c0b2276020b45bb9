// Registers mail and chat: the mail push and the HUD chat button.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/ComponentRegistry.h"
#include "social/CMailManage.h"
#include "social/QyrChatBtn.h"

void RegisterSocialSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Raw(Network::ToInt(Network::TcpServerGameCmds::MAIL_INFO), "OnReceiveMailInfo",
                       &CMailManage::OnReceiveMailInfo);
  engine::ComponentRegistry::Register<QyrChatBtn>("QyrChatBtn");
}
