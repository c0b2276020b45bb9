// The connection's handler of a moved home city (the reply to a teleport and the server's move
// push): the player record takes the new cell; on the open kingdom map the old city's point and
// model go, the camera centres on the new cell and its decoration is cleared; the bag window closes
// and the item use is logged.
#include "core/GlobalData.h"
#include "net/PlayerNetwork.h"
#include "net/proto/DataHelper.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "ui/PopupPanel.h"
#include "ui/UINodeManager.h"
#include "world/LoadBigMapInfo.h"
#include "world/TiledMap.h"
#include "world/WorldMap.h"

void Network::PlayerNetwork::OnReceiveTeleportCity(SocketConnectEventArgs* e) {
  engine::Debug::Log("收到迁移城池的消息");
  const auto reply =
      DataHelper::BytesToObject<world::TeleportResp>(e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
  if (!reply || !reply->has_target()) return;
  RoleInfo& role = *GlobalData::RoleData();
  const int oldX = role.X;
  const int oldY = role.Y;
  role.X = reply->target().x();
  role.Y = reply->target().y();
  if (auto map = WorldMap::Instance()) {
    LoadBigMapInfo::CacheMapInfo(oldX, oldY, nullptr, false);
    map->AddWorldBuilding(WorldPointType::NONE, -1, oldX, oldY, nullptr, false);
    map->MoveScreenToPointXY(role.X, role.Y, false);
    if (auto* tiles = WorldMap::TiledMapInstance()) tiles->ClearSurface(role.X, role.Y);
  }
  if (auto registry = UINodeManager::Instance()) {
    const auto bag = registry->GetUINode<PopupPanel>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BackPackPanel);
    if (bag && bag->gameObject().activeSelf())
      registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BackPackPanel, 5.0f);
  }
  CItemManage::DoLogUseItem();
}
