// Registers heroes and equipment: the hero push, their managers' parts of the login reply and the
// hero picker.
#include "core/Subsystems.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/ViewHeroArraySelect.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "ui/UIComponentTypes.h"

void RegisterHeroSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::HERO_SINGLE_INFO), "OnReceiveUserHero",
                        &Network::PlayerNetwork::OnReceiveUserHero);
  MessageHandlers::Login(110, "CUserEquipmentManager::LoginReceive", &CUserEquipmentManager::LoginReceive);
  MessageHandlers::Login(120, "CMaterialManage::LoginReceive", &CMaterialManage::LoginReceive);

  RegisterWindowType<ViewHeroArraySelect>("ViewHeroArraySelect");
}
