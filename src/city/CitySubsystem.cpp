// Registers the city: its managers' parts of the login reply, their frame steps and the
// building ring's component.
#include "city/BuildTile.h"
#include "city/CBuildingManage.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "city/ViewCastleUpAward.h"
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
  // The headquarters level-up award window.
  RegisterWindowType<ViewCastleUpAward>("ViewCastleUpAward");
}
