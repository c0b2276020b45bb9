// Registers the city: its managers' parts of the login reply, their pushes and frame steps, and
// the components of the home city's scene, the building ring and the city's windows.
#include "city/BuffEffectItem.h"
#include "city/BuildHeadPlatView.h"
#include "city/BuildInfoView.h"
#include "city/BuildInfoViewManage.h"
#include "city/BuildResUpEffectItem.h"
#include "city/BuildTile.h"
#include "city/BuildUpFlagView.h"
#include "city/CBaseBuildingManager.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "city/PreConditionRows.h"
#include "city/PreScienceLevelItem.h"
#include "city/ScienceItemBase.h"
#include "city/ScienceLevelInfo.h"
#include "city/UnlockBuildItem.h"
#include "city/UpNeedResItem.h"
#include "city/UpdateBuilding.h"
#include "city/UpdateScience.h"
#include "city/ViewCastleUpAward.h"
#include "city/ViewCityDefenceStatistics.h"
#include "city/ViewCityTrapRepair.h"
#include "city/ViewCollege.h"
#include "city/ViewRecoverSoldier.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "city/ViewScienceItem.h"
#include "core/FrameSteps.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

namespace {

// The upgrade windows and the rows they list.
void RegisterUpgradeWindows() {
  using engine::ComponentRegistry;
  RegisterWindowType<UpdateBuilding>("UpdateBuilding");
  ComponentRegistry::Register<UpNeedResItem>("UpNeedResItem");
  ComponentRegistry::Register<PreBuildingLevelItem>("PreBuildingLevelItem");
  ComponentRegistry::Register<PreItemUpBuilding>("PreItemUpBuilding");
  ComponentRegistry::Register<BuildResUpEffectItem>("BuildResUpEffectItem");
  ComponentRegistry::Register<UnlockBuildItem>("UnlockBuildItem");
}

}  // namespace

void RegisterCitySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(10, &CityAreaManager::LoginReceive);
  MessageHandlers::Login(20, &CBuildingManage::LoginReceive);
  MessageHandlers::Login(40, &CScienceManage::LoginReceive);
  MessageHandlers::Login(70, &CUserWallManage::LoginReceive);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::USER_WALL_IFNO), "OnReceiveUserWall",
                        &CUserWallManage::OnReceiveUserWall);
  FrameSteps::Add(20, &CBuildingManage::OnFrame);
  FrameSteps::Add(40, &CUserWallManage::OnFrame);
  engine::ComponentRegistry::Register<BuildTile>("BuildTile");

  // The building store.
  MessageHandlers::Raw(
      Network::ToInt(Network::TcpServerGameCmds::BUILDING_INFO), "OnReceiveBuildCmd",
      [](Network::SocketConnectEventArgs* e) { CBuildingManage::Instance().OnReceiveBuildCmd(e); });
  engine::ComponentRegistry::Register<CSLGObject>("CSLGObject");
  engine::ComponentRegistry::Register<CBaseBuildingManager>("CBaseBuildingManager");
  engine::ComponentRegistry::Register<BuildInfoView>("BuildInfoView");
  engine::ComponentRegistry::Register<BuildHeadPlatView>("BuildHeadPlatView");
  engine::ComponentRegistry::Register<BuildUpFlagView>("BuildUpFlagView");
  auto& scene = SceneServices::Current();
  scene.ShowBuildName = &BuildInfoViewManage::ShowBuildName;
  scene.services[SceneService::ClearBuildInfoViews] = &BuildInfoViewManage::Clear;

  // Research: the research push and the research windows' components.
  MessageHandlers::Push(10009, "OnReceiveResearchScience", &CScienceManage::OnReceiveResearchScience);
  RegisterWindowType<ViewCollege>("ViewCollege");
  RegisterWindowType<ViewScienceCategoryPanel>("ViewScienceCategoryPanel");
  RegisterWindowType<ViewScienceInfo>("ViewScienceInfo");
  RegisterWindowType<ScienceLevelInfo>("ScienceLevelInfo");
  RegisterWindowType<UpdateScience>("UpdateScience");
  engine::ComponentRegistry::Register<ViewScienceItem>("ViewScienceItem");
  engine::ComponentRegistry::Register<PreScienceLevelItem>("PreScienceLevelItem");
  engine::ComponentRegistry::Register<BuffEffectItem>("BuffEffectItem");
  engine::ComponentRegistry::Register<ScienceItemBase>("ScienceItemBase")
      .Field("isShowNextScience", &ScienceItemBase::isShowNextScience);

  // The wall, its traps and the city's defence.
  RegisterWindowType<ViewCityTrapRepair>("ViewCityTrapRepair");
  RegisterWindowType<ViewCityDefenceStatistics>("ViewCityDefenceStatistics");
  engine::ComponentRegistry::Register<ViewRecoverSoldier>("ViewRecoverSoldier");
  RegisterUpgradeWindows();
  // The headquarters level-up award window.
  RegisterWindowType<ViewCastleUpAward>("ViewCastleUpAward");
}
