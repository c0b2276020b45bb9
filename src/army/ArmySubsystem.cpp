// Registers the army: the trap push and the traps of the login reply.
#include "army/CUserTrapManage.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"

void RegisterArmySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::TRAP_SINGLE_INFO), "OnReceiveUserTrap",
                        &CUserTrapManage::OnReceiveUserTrap);
  MessageHandlers::Login(80, &CUserTrapManage::LoginReceive);
}
