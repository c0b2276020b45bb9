// Registers the city: its managers' parts of the login reply, their pushes and frame steps, and
// the components of the home city's scene and of the building ring.
#include "city/BuildTile.h"
#include "city/CBaseBuildingManager.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterCitySubsystem() {
  using Network::MessageHandlers;
  MessageHandlers::Login(10, &CityAreaManager::LoginReceive);
  MessageHandlers::Login(20, &CBuildingManage::LoginReceive);
  MessageHandlers::Login(40, &CScienceManage::LoginReceive);
  MessageHandlers::Login(70, &CUserWallManage::LoginReceive);
  FrameSteps::Add(20, &CBuildingManage::OnFrame);
  FrameSteps::Add(40, &CUserWallManage::OnFrame);
  engine::ComponentRegistry::Register<BuildTile>("BuildTile");

  // The building store.
  MessageHandlers::Raw(
      Network::ToInt(Network::TcpServerGameCmds::BUILDING_INFO), "OnReceiveBuildCmd",
      [](Network::SocketConnectEventArgs* e) { CBuildingManage::Instance().OnReceiveBuildCmd(e); });
  engine::ComponentRegistry::Register<CSLGObject>("CSLGObject");
  engine::ComponentRegistry::Register<CBaseBuildingManager>("CBaseBuildingManager");
}
