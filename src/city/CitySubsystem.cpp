// Registers the city: its managers' parts of the login reply, their pushes and frame steps, the
// components of the home city's scene, its windows, the tap on the city and the building ring.
#include "city/BuffEffectItem.h"
#include "city/BuildHeadPlatView.h"
#include "city/BuildInfoRows.h"
#include "city/BuildInfoView.h"
#include "city/BuildInfoViewManage.h"
#include "city/BuildLevelInfoBase.h"
#include "city/BuildResUpEffectItem.h"
#include "city/BuildTile.h"
#include "city/BuildUpFlagView.h"
#include "city/BuildingDismantle.h"
#include "city/BuildingWindows.h"
#include "city/CBaseBuildingManager.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/CityWallItemBase.h"
#include "city/CreateBuildingView.h"
#include "city/PatrolSoldier.h"
#include "city/PreConditionRows.h"
#include "city/PreScienceLevelItem.h"
#include "city/ProgressCityWallBurn.h"
#include "city/ScienceItemBase.h"
#include "city/ScienceLevelInfo.h"
#include "city/UnlockBuildItem.h"
#include "city/UpNeedResItem.h"
#include "city/UpdateBuilding.h"
#include "city/UpdateScience.h"
#include "city/UpgradeBuildingItem.h"
#include "city/ViewCastleResBuild.h"
#include "city/ViewCastleUpAward.h"
#include "city/ViewCityArea.h"
#include "city/ViewCityDefenceStatistics.h"
#include "city/ViewCityTrapRepair.h"
#include "city/ViewCityWall.h"
#include "city/ViewCityWallDefendHero.h"
#include "city/ViewCityWallRepair.h"
#include "city/ViewCollege.h"
#include "city/ViewDefendWallHeroItem.h"
#include "city/ViewHeadQuarterItem.h"
#include "city/ViewRecoverSoldier.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "city/ViewScienceItem.h"
#include "city/ViewSupremeHeadquarters.h"
#include "city/ViewUnlockCityArea.h"
#include "core/FrameSteps.h"
#include "core/GameQueries.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "ui/ProgressServices.h"
#include "ui/UIComponentTypes.h"

namespace {

// Whether the building of a building queue is being removed.
bool IsRemovalQueue(const response::UserQueue& queue) {
  // The state comes from the building store, looked up by the queue. Both the dismantle query and
  // the queue bars use this one test, so they can't disagree about a queue.
  return CBuildingManage::GetBuildState(&queue) == BuildingState::BuildingState_Delete;
}

// The building windows, the level information windows, the create and dismantle windows, the
// tap on the city and the ring with the detail actions of the city's own windows.
void RegisterBuildingWindows() {
  using engine::ComponentRegistry;
  // Whole windows are registered through RegisterWindowType, the rows and items shown inside them
  // through ComponentRegistry directly. A new type has to go through the call that fits its role.
  RegisterWindowType<ViewBuildInfo>("ViewBuildInfo");
  RegisterWindowType<ViewPrison>("ViewPrison");
  RegisterWindowType<ViewCastleResBuild>("ViewCastleResBuild");
  RegisterWindowType<ViewCellarBuild>("ViewCellarBuild");
  ComponentRegistry::Register<BuildInfoResItem>("BuildInfoResItem");
  ComponentRegistry::Register<BuildInfoCellarItem>("BuildInfoCellarItem");
  ComponentRegistry::Register<BuffEffectItem>("BuffEffectItem");
  RegisterWindowType<BuildingLevelHeadquarterInfo>("BuildingLevelHeadquarterInfo");
  RegisterWindowType<BuildingLevelCityWall>("BuildingLevelCityWall");
  RegisterWindowType<BuildingLevelCellarInfo>("BuildingLevelCellarInfo");
  RegisterWindowType<BuildingLevelWatchTower>("BuildingLevelWatchTower");
  RegisterWindowType<BuildingLevelCampInfo>("BuildingLevelCampInfo");
  RegisterWindowType<BuildingLevelResourceInfo>("BuildingLevelResourceInfo");
  RegisterWindowType<BuildingLevelManorInfo>("BuildingLevelManorInfo");
  RegisterWindowType<BuildingLevelCollege>("BuildingLevelCollege");
  RegisterWindowType<BuildingLevelForging>("BuildingLevelForging");
  RegisterWindowType<BuildingLevelMarket>("BuildingLevelMarket");
  RegisterWindowType<CreateBuildingView>("CreateBuildingView");
  ComponentRegistry::Register<UpgradeBuildingItem>("UpgradeBuildingItem");
  RegisterWindowType<BuildingDismantle>("BuildingDismantle");
  ComponentRegistry::Register<BuildingDismantleItem>("BuildingDismantleItem");
  RegisterWindowType<BuildTile>("BuildTile");

  // One table from building kind to the function that opens its window. RegisterWallWindows adds
  // the city wall and the citadel to the same table. The two functions fill different kinds, so
  // their order is free; assigning a kind a second time would replace its first action.
  auto& details = BuildTile::DetailActions();
  details[CObjectType_Arena] = &ViewBuildInfo::ShowViewBuildInfo;
  details[CObjectType_Altar] = &ViewBuildInfo::ShowViewBuildInfo;
  details[CObjectType_Prison] = &ViewPrison::ShowViewPrison;
  details[CObjectType_Cellar] = &ViewCellarBuild::ShowViewCellarBuild;
  // The lambda gives the entry a plain call with the object as its one argument, whatever else
  // ShowViewCollege's signature holds.
  details[CObjectType_College] = [](CSLGObject* object) { ViewCollege::ShowViewCollege(object); };
  // These five kinds share one window, which is handed the tapped object and so can tell them
  // apart.
  for (CObjectType kind :
       {CObjectType_LumberYard, CObjectType_Quarry, CObjectType_Vein, CObjectType_Farm, CObjectType_Manor})
    details[kind] = &ViewCastleResBuild::ShowViewCastleRes;
  // Scene code reaches the city through function hooks like this one, so it can call the handler
  // without including the city's headers.
  SceneServices::Current().OnClickedBuilding = &BuildingShow::OnClickedBuilding;
  // A tap next to a locked area's marker: the first area marker at or below the tapped object's
  // parent opens its campaign.
  BuildingShow::Current().ShowCampaign = [](engine::Transform& parent) {
    auto area = parent.gameObject().GetComponentInChildren<CityAreaItem>();
    if (area) area->ShowCampaign();
    // Tells the caller whether an area took the tap. The campaign itself opens later, from a
    // coroutine of the item, so true means that it was started, not that it is already on screen.
    // The cast makes the lambda return a bool instead of the reference.
    return static_cast<bool>(area);
  };
}

// The upgrade windows and the rows they list.
void RegisterUpgradeWindows() {
  using engine::ComponentRegistry;
  // UpdateBuilding is the window here; the other five are the parts it is built with and need no
  // window registration of their own.
  RegisterWindowType<UpdateBuilding>("UpdateBuilding");
  ComponentRegistry::Register<UpNeedResItem>("UpNeedResItem");
  ComponentRegistry::Register<PreBuildingLevelItem>("PreBuildingLevelItem");
  ComponentRegistry::Register<PreItemUpBuilding>("PreItemUpBuilding");
  ComponentRegistry::Register<BuildResUpEffectItem>("BuildResUpEffectItem");
  ComponentRegistry::Register<UnlockBuildItem>("UnlockBuildItem");
}

// The wall's windows, its traps' windows, the defence statistics and the headquarters' panels.
void RegisterWallWindows() {
  using engine::ComponentRegistry;
  RegisterWindowType<ViewCityTrapRepair>("ViewCityTrapRepair");
  RegisterWindowType<ViewCityDefenceStatistics>("ViewCityDefenceStatistics");
  ComponentRegistry::Register<ViewRecoverSoldier>("ViewRecoverSoldier");
  RegisterWindowType<ViewCityWallRepair>("ViewCityWallRepair");
  ComponentRegistry::Register<ProgressCityWallBurn>("ProgressCityWallBurn");
  RegisterWindowType<ViewCityWallDefendHero>("ViewCityWallDefendHero");
  ComponentRegistry::Register<ViewDefendWallHeroItem>("ViewDefendWallHeroItem");
  ComponentRegistry::Register<ViewHeadQuarterArmyItem>("ViewHeadQuarterArmyItem");
  ComponentRegistry::Register<ViewHeadQuarterCityWallItem>("ViewHeadQuarterCityWallItem");
  // The resource type gets a property with its own setter because the text has to be checked
  // before it becomes an enum value. The two page fields below are bound straight to their
  // members.
  ComponentRegistry::Register<ViewHeadQuarterResItem>("ViewHeadQuarterResItem")
      .Property("m_resourceType",
                [](ViewHeadQuarterResItem& item, std::string_view text) {
                  int type = 0;
                  // Accepts whole numbers from 0 to 4: "4" is stored, while "5", "-1" and "abc"
                  // return false and leave the item's resource type as it was. The range test is
                  // needed since the cast below would turn any int into a ResourceType without
                  // complaint.
                  if (!engine::ParsePropertyValue(text, type) || type < 0 || type > 4) return false;
                  item.m_resourceType = static_cast<ResourceType>(type);
                  return true;
                })
      .Field("index", &ViewHeadQuarterResItem::index)
      .Field("pageCount", &ViewHeadQuarterResItem::pageCount);
  RegisterWindowType<ViewCityWall>("ViewCityWall");
  ComponentRegistry::Register<CityWallGuardingHero>("CityWallGuardingHero");
  ComponentRegistry::Register<CityWallRepair>("CityWallRepair");
  ComponentRegistry::Register<CityWallTrapFactory>("CityWallTrapFactory");
  ComponentRegistry::Register<CityWallTrapRepair>("CityWallTrapRepair");
  RegisterWindowType<ViewSupremeHeadquarters>("ViewSupremeHeadquarters");
  auto& details = BuildTile::DetailActions();
  // The cast spells out the exact function type, which selects the version taking only the object
  // if the name is overloaded. The citadel's entry below does the same.
  details[CObjectType_CityWall] = static_cast<void (*)(CSLGObject*)>(&ViewCityWall::ShowViewCityWall);
  details[CObjectType_Citadel] =
      static_cast<void (*)(CSLGObject*)>(&ViewSupremeHeadquarters::ShowViewSupremeHeadquarters);
}

// The city areas: the area components, the marker, the unlock window and the patrol figures.
void RegisterCityAreas() {
  using engine::ComponentRegistry;
  // These types work together in the scene: the manager builds one CityAreaItem per anchor, and
  // each item holds its ViewCityArea marker. The unlock window is opened from CityAreaManager
  // after a won battle.
  ComponentRegistry::Register<CBaseCityAreaManager>("CBaseCityAreaManager");
  ComponentRegistry::Register<CityAreaItem>("CityAreaItem");
  ComponentRegistry::Register<ViewCityArea>("ViewCityArea");
  RegisterWindowType<ViewUnlockCityArea>("ViewUnlockCityArea");
  ComponentRegistry::Register<PatrolSoldier>("PatrolSoldier");
  // Only Unlock counts as open. CanUnLock and Battle, the two states of the area that can be
  // attacked now, both answer false here, just like Lock. The state is worked out at each call, so
  // a win shows at once without any notice to the callers.
  SceneServices::Current().IsCityAreaUnlocked = [](int id) {
    return CityAreaManager::GetCityAreaState(id) == EmCityAreaState::Unlock;
  };
}

}  // namespace

// Connects the city to the rest of the client, and has to run before a login reply, a push or a
// scene relies on it. It installs functions and loads no city data itself: the hooks below ask the
// building store when they are called, so their answers follow its current content.
void RegisterCitySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(10, "CityAreaManager::LoginReceive", &CityAreaManager::LoginReceive);
  MessageHandlers::Login(20, "CBuildingManage::LoginReceive", &CBuildingManage::LoginReceive);
  MessageHandlers::Login(40, "CScienceManage::LoginReceive", &CScienceManage::LoginReceive);
  MessageHandlers::Login(70, "CUserWallManage::LoginReceive", &CUserWallManage::LoginReceive);
  // The command is an enum value and the handler table is keyed by int, hence ToInt.
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::USER_WALL_IFNO), "OnReceiveUserWall",
                        &CUserWallManage::OnReceiveUserWall);
  FrameSteps::Add(20, &CBuildingManage::OnFrame);
  FrameSteps::Add(40, &CUserWallManage::OnFrame);

  // The building store.
  MessageHandlers::Raw(
      Network::ToInt(Network::TcpServerGameCmds::BUILDING_INFO), "OnReceiveBuildCmd",
      [](Network::SocketConnectEventArgs* e) { CBuildingManage::Instance().OnReceiveBuildCmd(e); });
  engine::ComponentRegistry::Register<CSLGObject>("CSLGObject");
  engine::ComponentRegistry::Register<CBaseBuildingManager>("CBaseBuildingManager");
  engine::ComponentRegistry::Register<BuildInfoView>("BuildInfoView");
  engine::ComponentRegistry::Register<BuildHeadPlatView>("BuildHeadPlatView");
  engine::ComponentRegistry::Register<BuildUpFlagView>("BuildUpFlagView");
  auto& queries = GameQueries::Current();
  // An empty result means that the player has no citadel in the store, which callers can tell
  // apart from a citadel of level 0. The level is copied out, so no pointer into the store leaves
  // the hook.
  queries.HeadquartersLevel = []() -> std::optional<int> {
    const auto* citadel = CBuildingManage::GetUserBuildingByType(CObjectType_Citadel);
    if (!citadel) return std::nullopt;
    return citadel->level();
  };
  // A plain function is enough here, as the test needs nothing but the queue it is given.
  queries.IsDismantleQueue = &IsRemovalQueue;
  // The queue bars of a building being removed.
  auto& bars = ProgressServices::Current();
  // Gives the item id of the building being removed, or nothing while no removal runs, so a caller
  // must test the result before using it.
  bars.DeletingBuildingItemId = []() -> std::optional<int> {
    const auto* removed = CBuildingManage::GetDeleteingBuild();
    if (!removed) return std::nullopt;
    return removed->itemid();
  };
  // The answer depends on the store's building records and not on the queue alone, so
  // RecordChanges of the same store is passed along with the test.
  bars.IsBuildingRemoved.SetCounted(&IsRemovalQueue, &CBuildingManage::RecordChanges);
  auto& scene = SceneServices::Current();
  scene.ShowBuildName = &BuildInfoViewManage::ShowBuildName;
  // The services are entries keyed by SceneService, so callers name the action they want and never
  // the city class behind it.
  scene.services[SceneService::ClearBuildInfoViews] = &BuildInfoViewManage::Clear;
  // The ring closes when a window opens and while the map is pressed.
  scene.services[SceneService::CloseBuildTile] = &BuildTile::CloseBuildTile;

  // Research: the research push and the research windows' components.
  MessageHandlers::Push(10009, "OnReceiveResearchScience", &CScienceManage::OnReceiveResearchScience);
  RegisterWindowType<ViewCollege>("ViewCollege");
  RegisterWindowType<ViewScienceCategoryPanel>("ViewScienceCategoryPanel");
  RegisterWindowType<ViewScienceInfo>("ViewScienceInfo");
  RegisterWindowType<ScienceLevelInfo>("ScienceLevelInfo");
  RegisterWindowType<UpdateScience>("UpdateScience");
  engine::ComponentRegistry::Register<ViewScienceItem>("ViewScienceItem");
  engine::ComponentRegistry::Register<PreScienceLevelItem>("PreScienceLevelItem");
  // Registered with a field, so that isShowNextScience can be set by name on each placed item,
  // without a check like the one for m_resourceType.
  engine::ComponentRegistry::Register<ScienceItemBase>("ScienceItemBase")
      .Field("isShowNextScience", &ScienceItemBase::isShowNextScience);
  // The four helper functions only add registrations and hooks and read nothing from one another,
  // so they can be called in any order. Each is called once from here; a new group of city windows
  // needs its own call as well, or its types stay unregistered.
  RegisterCityAreas();
  // The headquarters level-up award window.
  RegisterWindowType<ViewCastleUpAward>("ViewCastleUpAward");

  RegisterUpgradeWindows();
  RegisterWallWindows();
  RegisterBuildingWindows();
}
