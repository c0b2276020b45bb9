// Registers heroes and equipment: the hero pushes, their managers' parts of the login reply, the
// hero windows and cells, the bag's opening of the experience bag, and the foundry's windows
// with the home city's detail action of the foundry.
#include "core/Subsystems.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/EquipCells.h"
#include "hero/FoundrySubsystem.h"
#include "hero/HeroWindows.h"
#include "hero/ViewHeroArraySelect.h"
#include "hero/ViewHeroExpBag.h"
#include "hero/ViewHeroLevelUp.h"
#include "hero/ViewHeroSelectItem.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "player/CItemManage.h"
#include "ui/UIComponentTypes.h"

namespace {

void OpenHeroExpBag(int itemId) {
  ViewHeroExpBag::ShowHeroExpBag(itemId);
}

}  // namespace

void RegisterHeroSubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::HERO_SINGLE_INFO), "OnReceiveUserHero",
                        &Network::PlayerNetwork::OnReceiveUserHero);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::Heroes_Level_Up), "OnReceiveHeroesUpLevel",
                        &Network::PlayerNetwork::OnReceiveHeroesUpLevel);
  MessageHandlers::Login(110, "CUserEquipmentManager::LoginReceive", &CUserEquipmentManager::LoginReceive);
  MessageHandlers::Login(120, "CMaterialManage::LoginReceive", &CMaterialManage::LoginReceive);

  RegisterWindowType<ViewHeroArraySelect>("ViewHeroArraySelect");
  RegisterWindowType<ViewHeroExpBag>("ViewHeroExpBag");
  RegisterWindowType<ViewHeroLevelUp>("ViewHeroLevelUp");
  engine::ComponentRegistry::Register<ViewHeroExpBagItem>("ViewHeroExpBagItem");
  engine::ComponentRegistry::Register<ViewSelectHero>("ViewSelectHero");
  engine::ComponentRegistry::Register<ViewHeroArrSelect>("ViewHeroArrSelect");
  engine::ComponentRegistry::Register<ViewHeroArr>("ViewHeroArr");
  engine::ComponentRegistry::Register<ViewHeroDataItem>("ViewHeroDataItem");
  engine::ComponentRegistry::Register<ViewHeroSelectItem>("ViewHeroSelectItem");
  engine::ComponentRegistry::Register<HeroLevelUpItem>("HeroLevelUpItem");
  engine::ComponentRegistry::Register<EquipmentBase>("EquipmentBase");
  engine::ComponentRegistry::Register<EquipMaterialBase>("EquipMaterialBase");
  engine::ComponentRegistry::Register<EquipAttrGridContent>("EquipAttrGridContent");
  engine::ComponentRegistry::Register<EquipTypeItem>("EquipTypeItem");

  RegisterHeroWindows();

  // The bag's hero-experience items open the experience bag.
  CItemManage::ShowHeroExpBag().Add(&OpenHeroExpBag);
  // The material store follows the bag's counts of material items.
  CItemManage::ItemChangeCallBack().Add(&CMaterialManage::FollowBag);
  RegisterFoundryWindows();
}
