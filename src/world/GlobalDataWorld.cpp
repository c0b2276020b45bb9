// GlobalData's kingdom map: the cell store and whether a point is the player's own city.
#include "core/ClientContext.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "net/proto/world.pb.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldPointType.h"

namespace {
struct GlobalDataWorldState {
  const std::unique_ptr<LoadBigMapInfo> loadBigMapInfo = std::make_unique<LoadBigMapInfo>();
};
}  // namespace

const std::unique_ptr<LoadBigMapInfo>& GlobalData::loadBigMapInfo() {
  return ClientState<GlobalDataWorldState>().loadBigMapInfo;
}

bool GlobalData::IsOwnCity(const world::PointInfo& point) {
  const auto user = GameQueries::User();
  return user && point.owneruid() == *user &&
         point.pointtype() == static_cast<int>(WorldPointType::PLAYER_CITY);
}
