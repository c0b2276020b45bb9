// The table of marches known to the kingdom map.
#include "core/ClientContext.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"

std::map<int64_t, world::ClientMarchInfo>& MapManager::DicMapMarch() {
  return ClientState<std::map<int64_t, world::ClientMarchInfo>>();
}

void MapManager::UpdateMapMarchInfo(const world::MarchInfo& marchInfo) {
  if (marchInfo.marchtype() == static_cast<int>(EmMarchType::Alliance_Rally_Battle) &&
      marchInfo.state() == static_cast<int>(EmMarchState::RALLY_ASSEMBLED))
    return;
  world::ClientMarchInfo& kept = DicMapMarch()[marchInfo.marchid()];
  kept = world::ClientMarchInfo{};
  kept.record = marchInfo;
}
