// Registers mail and chat: the mail push, the HUD chat button and the receiver of the Android
// side's chat and purchase callbacks.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "social/CMailManage.h"
#include "social/QyrChatBtn.h"
#include "social/QyrChatController.h"

void RegisterSocialSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::MAIL_INFO), "OnReceiveMailInfo",
                        &CMailManage::OnReceiveMailInfo);
  engine::ComponentRegistry::Register<QyrChatBtn>("QyrChatBtn");
  engine::ComponentRegistry::Register<QyrChatController>("QyrChatController");
}
