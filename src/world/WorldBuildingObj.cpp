/*
 * Ties an entry of the server list to its scene object and opens its kingdom map on a press. The
 * chosen kingdom is stored before the map change starts, so it is already in place while the map
 * loads.
 */
#include "world/WorldBuildingObj.h"

#include <string>

#include "core/GlobalData.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"

void WorldBuildingObj::InitCopy(engine::GameObject& copy, const response::CrossInfo& crossInfo) {
  if (auto building = copy.GetComponent<WorldBuildingObj>()) building->Init(crossInfo);
}

void WorldBuildingObj::OnPress() {
  engine::Debug::Log("This is: " + std::to_string(_crossInfo.serverid()));
  const auto& role = GlobalData::RoleData();
  if (!role || _crossInfo.serverid() != role->ServerLine) GlobalData::WantToServer() = _crossInfo.serverid();
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Kindom", EmSceneState::Kindom, true);
}
