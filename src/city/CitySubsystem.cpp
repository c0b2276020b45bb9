// Registers the city: its managers' parts of the login reply, their frame steps and the
// building ring's component.
#include "city/BuildTile.h"
#include "city/CBuildingManage.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "city/ScienceItemBase.h"
#include "city/ScienceLevelInfo.h"
#include "city/UpdateScience.h"
#include "city/ViewCollege.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "city/ViewScienceItem.h"
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

void RegisterCitySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(10, &CityAreaManager::LoginReceive);
  MessageHandlers::Login(20, &CBuildingManage::LoginReceive);
  MessageHandlers::Login(40, &CScienceManage::LoginReceive);
  MessageHandlers::Login(70, &CUserWallManage::LoginReceive);
  FrameSteps::Add(20, &CBuildingManage::OnFrame);
  FrameSteps::Add(40, &CUserWallManage::OnFrame);
  engine::ComponentRegistry::Register<BuildTile>("BuildTile");

  // Research: the research push and the research windows' components.
  MessageHandlers::Push(10009, "OnReceiveResearchScience", &CScienceManage::OnReceiveResearchScience);
  RegisterWindowType<ViewCollege>("ViewCollege");
  RegisterWindowType<ViewScienceCategoryPanel>("ViewScienceCategoryPanel");
  RegisterWindowType<ViewScienceInfo>("ViewScienceInfo");
  RegisterWindowType<ScienceLevelInfo>("ScienceLevelInfo");
  RegisterWindowType<UpdateScience>("UpdateScience");
  engine::ComponentRegistry::Register<ViewScienceItem>("ViewScienceItem");
  engine::ComponentRegistry::Register<ScienceItemBase>("ScienceItemBase")
      .Field("isShowNextScience", &ScienceItemBase::isShowNextScience);
}
