// Registers the marches: the march pushes of the fixed table, the HUD march list and its rows,
// the march windows, the send-march window with its soldier panel and hero panel, the scout
// window, the kingdom map's march display with its scene steps and the figure tap, the
// incoming-march warning HUD with the watchtower windows, the rally pushes, the rally capacity,
// the reinforcement tips and the transport window.
#include <sstream>

#include "city/BuildTile.h"
#include "city/CObjectType.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "march/AllianceWindows.h"
#include "march/MapManager.h"
#include "march/MarchHero.h"
#include "march/MarchInfoItem.h"
#include "march/MarchRoom.h"
#include "march/MultipleSelectBaseSolider.h"
#include "march/PathArrow.h"
#include "march/SoilderItem.h"
#include "march/UserRallyManager.h"
#include "march/ViewHeroMarchSelectItem.h"
#include "march/ViewLianMengBattle.h"
#include "march/ViewMarchDetailInfo.h"
#include "march/ViewMarchHeroItem.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchReturnTips.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewRallBaseInfo.h"
#include "march/ViewRallBattleTeamDetail.h"
#include "march/ViewRallMemberInfoItem.h"
#include "march/ViewRallOrigin.h"
#include "march/ViewReinforceTips.h"
#include "march/ViewScout.h"
#include "march/ViewSelectArmy.h"
#include "march/ViewSelectMarchHero.h"
#include "march/ViewShowHeroMarch.h"
#include "march/ViewTransportRes.h"
#include "march/ViewWarHall.h"
#include "march/ViewWaringMarch.h"
#include "march/ViewWatchMarchItem.h"
#include "march/ViewWatchTower.h"
#include "march/ViewWatchTowerDetail.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"
#include "world/WorldMapHooks.h"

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
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::WATCHTOWER_INFO_PUSH), "OnReceiveWatchMarchInfo",
                       &PlayerNetwork::OnReceiveWatchMarchInfo);
  // The home city's entry opens the incoming-march warning HUD once; it stays afterwards.
  SceneServices::Current().services[SceneService::ShowWaringMarch] = &ViewWaringMarch::ShowViewWaringMarch;
  RegisterWindowType<ViewWaringMarch>("ViewWaringMarch");
  engine::ComponentRegistry::Register<ViewWatchMarchItem>("ViewWatchMarchItem");
  RegisterWindowType<ViewWatchTower>("ViewWatchTower");
  RegisterWindowType<ViewWatchTowerDetail>("ViewWatchTowerDetail");
  RegisterWindowType<ViewWatchMarchDetail>("ViewWatchMarchDetail");
  engine::ComponentRegistry::Register<WatchMarchHeroContent>("WatchMarchHeroContent");
  // A row's detail button opens the detail window at the row's tower level.
  ViewWatchMarchItem::OpenDetail() = &ViewWatchTowerDetail::ShowMarchDetailInfo;
  ViewWatchMarchItem::Locate() = &ViewWatchTower::LocateMarch;
  // A tap on the watchtower opens its window; the warning HUD's tower button opens the player's own.
  BuildTile::DetailActions()[CObjectType_ObservationTower] = [](CSLGObject* obj) {
    ViewWatchTower::ShowWatchTower(obj);
  };
  // The war hall shows the alliance's rallies; its buttons open the battle panel, on its own
  // until the alliance window holds it.
  BuildTile::DetailActions()[CObjectType_WarHall] = [](CSLGObject* obj) {
    ViewWarHall::ShowViewWarHall(obj);
  };
  RegisterWindowType<ViewWarHall>("ViewWarHall");
  engine::ComponentRegistry::Register<ViewLianMengBattle>("ViewLianMengBattle");
  AllianceWindows::Current().OpenAllianceView = &ViewLianMengBattle::ShowStandIn;
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::RALLY_CREATED), "OnRecvRallyCreate",
                       &UserRallyManager::OnRecvRallyCreate);
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::RALLY_CANCEL), "OnRecvRallyCancel",
                       &UserRallyManager::OnRecvRallyCancel);
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::RALLY_CHANGE), "OnRecvRallyJoin",
                       &UserRallyManager::OnRecvRallyJoin);
  MessageHandlers::Raw(Network::ToInt(TcpServerGameCmds::RALLY_MARCHED), "OnRecvRallyMarched",
                       &UserRallyManager::OnRecvRallyMarched);
  // The rally capacity and the reinforcement room cap the send window's soldiers.
  MarchRoom::Current().RallCapacity = &UserRallyManager::GetRallCapacity;
  MarchRoom::Current().ReinforceNum = [] { return ViewReinforceTips::ReinforceNum(); };
  engine::ComponentRegistry::Register<ViewMarchQue>("ViewMarchQue");
  RegisterWindowType<ViewReinforceTips>("ViewReinforceTips");
  RegisterWindowType<ViewRallOrigin>("ViewRallOrigin");
  RegisterWindowType<ViewRallBattleTeamDetail>("ViewRallBattleTeamDetail");
  engine::ComponentRegistry::Register<ViewRallMemberInfoItem>("ViewRallMemberInfoItem");
  engine::ComponentRegistry::Register<ViewRallBaseInfo>("ViewRallBaseInfo");
  RegisterWindowType<ViewTransportRes>("ViewTransportRes");
  engine::ComponentRegistry::Register<ViewSelectResource>("ViewSelectResource");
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
  engine::ComponentRegistry::Register<MarchInfoItem>("MarchInfoItem");
  engine::ComponentRegistry::Register<MapManager>("MapManager");
  engine::ComponentRegistry::Register<MarchHero>("MarchHero");
  engine::ComponentRegistry::Register<PathArrow>("PathArrow");
  RegisterWindowType<ViewMarchReturnTips>("ViewMarchReturnTips");
  RegisterWindowType<ViewMarchDetailInfo>("ViewMarchDetailInfo");

  auto& services = SceneServices::Current().services;
  services[SceneService::UpdateMapShowMarch] = &MapManager::UpdateMapShowMarch;
  // The kingdom scene's end also resets the marches shown, after the steps registered before.
  auto& close = services[SceneService::CloseKindomWindows];
  close = [before = std::move(close)] {
    if (before) before();
    MapManager::ResetMapShowMarch();
  };
  WorldMapHooks::Current().ShowViewMarchReturnTips = [](engine::GameObject& figure) {
    MarchHero::ShowViewMarchReturnTips(figure);
  };
}
