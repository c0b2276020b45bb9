// Registers the army: the trap push, the traps of the login reply, the selection row and the
// windows the city opens.
#include "army/CUserTrapManage.h"
#include "army/ViewCityWallTrapFactory.h"
#include "army/ViewMilitaryStatistics.h"
#include "army/ViewSoliderSelectItem.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

void RegisterArmySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::TRAP_SINGLE_INFO), "OnReceiveUserTrap",
                        &CUserTrapManage::OnReceiveUserTrap);
  MessageHandlers::Login(80, "CUserTrapManage::LoginReceive", &CUserTrapManage::LoginReceive);

  engine::ComponentRegistry::Register<ViewSoliderSelectItem>("ViewSoliderSelectItem");
  RegisterWindowType<ViewCityWallTrapFactory>("ViewCityWallTrapFactory");
  RegisterWindowType<ViewMilitaryStatistics>("ViewMilitaryStatistics");
}
