// Registers the city: its managers' parts of the login reply and their frame steps.
#include "city/CBuildingManage.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"

void RegisterCitySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(10, &CityAreaManager::LoginReceive);
  MessageHandlers::Login(20, &CBuildingManage::LoginReceive);
  MessageHandlers::Login(40, &CScienceManage::LoginReceive);
  MessageHandlers::Login(70, &CUserWallManage::LoginReceive);
  FrameSteps::Add(20, &CBuildingManage::OnFrame);
  FrameSteps::Add(40, &CUserWallManage::OnFrame);
}
