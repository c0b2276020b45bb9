// Registers the world map: the map cell file's start-up step, the point pushes of the fixed
// table, the leave message when the kingdom scene ends, the look-up of a tapped point, and the
// kingdom scene's components, the city and camp windows.
#include "core/SceneServices.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "march/RallyWindowHooks.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/world.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"
#include "world/BuildHeadInfoView.h"
#include "world/CPointInfo.h"
#include "world/LoadBigMapInfo.h"
#include "world/MapArea.h"
#include "world/MonsterTimeOut.h"
#include "world/TileCal45.h"
#include "world/TiledMap.h"
#include "world/ViewCampsite.h"
#include "world/ViewCollectionPoint.h"
#include "world/ViewEmptySpace.h"
#include "world/ViewKindomInfo.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"

namespace {

void RegisterComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<WorldMap>("WorldMap").Field("seedsRoot", &WorldMap::seedsRoot);
  ComponentRegistry::Register<TileCal45>("TileCal45")
      .Field("RateL", &TileCal45::RateL)
      .Field("RateR", &TileCal45::RateR)
      .Field("RateB", &TileCal45::RateB)
      .Field("RateT", &TileCal45::RateT)
      .Field("RateBL", &TileCal45::RateBL)
      .Field("RateBR", &TileCal45::RateBR)
      .Field("MapAssets", &TileCal45::MapAssets);
  ComponentRegistry::Register<TiledMap>("TiledMap");
  ComponentRegistry::Register<Tile>("Tile");
  ComponentRegistry::Register<WorldBuildingType>("WorldBuildingType");
  ComponentRegistry::Register<BuildUnit>("BuildUnit");
  ComponentRegistry::Register<MonsterTimeOut>("MonsterTimeOut");
  ComponentRegistry::Register<BuildHeadInfoView>("BuildHeadInfoView");
  ComponentRegistry::Register<MapArea>("MapArea")
      .Field("tileCount", &MapArea::_tileCount)
      .Field("cellWidth", &MapArea::_cellWidth)
      .Field("cellHeight", &MapArea::_cellHeight)
      .Field("columnNum", &MapArea::_columnNum);
  RegisterWindowType<ViewCollectionPoint>("ViewCollectionPoint");
  RegisterWindowType<ViewEmptySpace>("ViewEmptySpace");
  RegisterWindowType<ViewKindomInfo>("ViewKindomInfo");
  RegisterWindowType<ViewCampsite>("ViewCampsite");
}

}  // namespace

void RegisterWorldSubsystem() {
  using Network::MessageHandlers;
  StartUpSteps::Add(10, &LoadBigMapInfo::LoadMapCellFile);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::WORLD_INFO), "OnReceiveWorldInfo",
                        &LoadBigMapInfo::OnReceiveWorldInfo);
  MessageHandlers::Raw(Network::ToInt(Network::TcpServerGameCmds::MONSTER_FRESH), "OnReceiveMonster",
                       &Network::PlayerNetwork::OnReceiveMonster);
  // The kingdom scene's end: the server learns that the player left the map, the head labels are
  // destroyed and the city and camp windows close. The point windows, the centre display and the
  // marches close with the windows that own them.
  SceneServices::Current().services[SceneService::CloseKindomWindows] = [] {
    WorldMap::CloseKindomWindows();
    ViewKindomInfo::CloseViewKindomInfo();
    ViewCampsite::CloseViewCampsite();
  };
  // A tapped point is looked up on the server and opens the window of its kind.
  WorldMapHooks::Current().OpenPointInfo = &CPointInfo::OpenTappedPoint;
  WorldMapHooks::Current().ShowCollectionPoint = &ViewCollectionPoint::ShowCollectionPoint;
  WorldMapHooks::Current().ShowViewEmptySpace = &ViewEmptySpace::ShowViewEmptySpace;
  WorldMapHooks::Current().ShowKindomInfo = &ViewKindomInfo::ShowKindomInfo;
  WorldMapHooks::Current().ShowViewCampsite = &ViewCampsite::ShowViewCampsite;
  // The rally's wait-time window closes the city window once the send window opens.
  RallyWindowHooks::Current().CloseViewKindomInfo = &ViewKindomInfo::CloseViewKindomInfo;
  RegisterComponents();
}
