// Registers heroes and equipment: their managers' parts of the login reply.
#include "core/Subsystems.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "net/MessageHandlers.h"

void RegisterHeroSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(110, &CUserEquipmentManager::LoginReceive);
  MessageHandlers::Login(120, &CMaterialManage::LoginReceive);
}
