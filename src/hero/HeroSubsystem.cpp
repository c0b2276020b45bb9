// Registers heroes and equipment: the hero push and their managers' parts of the login reply.
#include "core/Subsystems.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"

void RegisterHeroSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::HERO_SINGLE_INFO), "OnReceiveUserHero",
                        &Network::PlayerNetwork::OnReceiveUserHero);
  MessageHandlers::Login(110, &CUserEquipmentManager::LoginReceive);
  MessageHandlers::Login(120, &CMaterialManage::LoginReceive);
}
