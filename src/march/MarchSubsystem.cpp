// Registers the marches: the march pushes of the fixed table, the HUD march list's component, the
// send-march window with its soldier panel and hero panel, and the scout window.
#include <sstream>

#include "core/Subsystems.h"
#include "march/MultipleSelectBaseSolider.h"
#include "march/SoilderItem.h"
#include "march/ViewHeroMarchSelectItem.h"
#include "march/ViewMarchHeroItem.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewScout.h"
#include "march/ViewSelectArmy.h"
#include "march/ViewSelectMarchHero.h"
#include "march/ViewShowHeroMarch.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

void RegisterMarchSubsystem() {
  using Network::MessageHandlers;
  using Network::PlayerNetwork;
  using Network::TcpServerGameCmds;
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::MARCH_INFO), "OnReceiveMarchInfo",
                       &PlayerNetwork::OnReceiveMarchInfo);
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::USER_MARCH_LIST), "OnReceiveUserMarchInfoLst",
                       &PlayerNetwork::OnReceiveUserMarchInfoLst);
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::USER_MARCH_INFO), "OnReceiveUserMarchInfo",
                       &PlayerNetwork::OnReceiveUserMarchInfo);
  engine::ComponentRegistry::Register<ViewMarchQue>("ViewMarchQue");
  RegisterWindowType<ViewScout>("ViewScout");
  RegisterWindowType<ViewMarchTroops>("ViewMarchTroops");
  RegisterWindowType<ViewSelectArmy>("ViewSelectArmy");
  RegisterWindowType<MultipleSelectBaseSolider>("MultipleSelectBaseSolider");
  engine::ComponentRegistry::Register<ViewSelectArmyItem>("ViewSelectArmyItem");
  engine::ComponentRegistry::Register<SoilderItem>("SoilderItem");
  engine::ComponentRegistry::Register<ViewMarchHeroItem>("ViewMarchHeroItem");
  engine::ComponentRegistry::Register<ViewShowHeroMarch>("ViewShowHeroMarch");
  engine::ComponentRegistry::Register<ViewHeroMarchSelectItem>("ViewHeroMarchSelectItem");
  engine::ComponentRegistry::Register<ViewSelectMarchHero>("ViewSelectMarchHero")
      .Property("StateAdd", [](ViewSelectMarchHero& panel, std::string_view text) {
        // Object paths below the panel, separated by spaces.
        panel.StateAddPaths.clear();
        std::istringstream paths{std::string(text)};
        for (std::string path; paths >> path;) panel.StateAddPaths.push_back(path);
        return true;
      });
}
