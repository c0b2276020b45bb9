// Registers mail and chat: the mail push.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "social/CMailManage.h"

void RegisterSocialSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::MAIL_INFO), "OnReceiveMailInfo",
                        &CMailManage::OnReceiveMailInfo);
}
