/*
 * Turns a tap into a server request and the reply into a window. The opening methods drop null and
 * illegal points, the request carries its own copy of the point into the reply handler, and the
 * handler passes the decoded record, or null, to SetData. Nothing is kept between request and
 * reply in a shared place, so replies may come back in a different order. The windows are reached
 * through hooks, and an unset hook opens nothing.
 */
#include "world/CPointInfo.h"

#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/records/WorldPointExt.h"
#include "ui/UIManager.h"
#include "world/WorldMapHooks.h"
#include "world/WorldPointType.h"

std::string WorldPointTypeName(int pointType) {
  // There is no default case, so a value without a name leaves the switch and is returned as
  // digits.
  switch (static_cast<WorldPointType>(pointType)) {
    case WorldPointType::NONE: return "NONE";
    case WorldPointType::PLAYER_CITY: return "PLAYER_CITY";
    case WorldPointType::ENCAMPMENT: return "ENCAMPMENT";
    case WorldPointType::RESOURCE: return "RESOURCE";
    case WorldPointType::MONSTER: return "MONSTER";
    case WorldPointType::NPC_CITY: return "NPC_CITY";
    case WorldPointType::DARKNESS: return "DARKNESS";
    case WorldPointType::MAX: return "MAX";
  }
  return std::to_string(pointType);
}

void CPointInfo::OpenPointInfo(const world::PointInfo& point) {
  if (world::IsUnLegalPoint(point)) return;
  SendGetWorldInfo(point);
}

void CPointInfo::OpenTappedPoint(const std::shared_ptr<world::PointInfo>& point) {
  if (point) OpenPointInfo(*point);
}

void CPointInfo::SendGetWorldInfo(const world::PointInfo& point) {
  world::GetWorldInfoReq req;
  req.set_k(GlobalData::WantToServer() != -1 ? GlobalData::WantToServer() : point.k());
  req.set_x(point.x());
  req.set_y(point.y());
  // The point is captured by value, because the caller's reference may be gone when the reply
  // arrives.
  Global::SendData(req, Network::TCPGameServerCmds::PLAYER_INFO, [point](Network::SocketConnectEventArgs* e) {
    // A reply without a body leaves the point as it was cached.
    std::shared_ptr<world::PlayerInfo> player;
    if (e && e->bytesSize > 0) {
      // A body that does not decode leaves the player null too, just like an empty one.
      if (auto reply = Network::DataHelper::BytesToObject<world::PlayerInfo>(
              e->bytesData, 0, static_cast<std::size_t>(e->bytesSize)))
        player = std::make_shared<world::PlayerInfo>(std::move(*reply));
    }
    SetData(player, point);
  });
}

void CPointInfo::SetData(const std::shared_ptr<world::PlayerInfo>& player, world::PointInfo point) {
  if (player && player->has_point()) point = player->point();
  // Recorded after the replacement, so the type logged is the one that chooses the window, even
  // where no window follows.
  BIManager::GetInstance().DoAction(CPointInfoAction(WorldPointTypeName(point.pointtype())));
  const auto& windows = WorldMapHooks::Current();
  switch (static_cast<WorldPointType>(point.pointtype())) {
    case WorldPointType::NONE:
      if (windows.ShowViewEmptySpace) windows.ShowViewEmptySpace(point);
      break;
    case WorldPointType::PLAYER_CITY:
    case WorldPointType::NPC_CITY:
      // City and camp windows get the player record, which is null when no reply was decoded; the
      // ground and resource windows get the point.
      if (windows.ShowKindomInfo) windows.ShowKindomInfo(player);
      break;
    case WorldPointType::ENCAMPMENT:
      if (windows.ShowViewCampsite) windows.ShowViewCampsite(player);
      break;
    case WorldPointType::RESOURCE:
      if (windows.ShowCollectionPoint) windows.ShowCollectionPoint(point);
      break;
    case WorldPointType::MONSTER:
      if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::String("LS_003"));
      break;
    default: break;
  }
}
