#include "world/LoadBigMapInfo.h"

#include "assets/AssetPool.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/map.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "ui/UIManager.h"

void LoadBigMapInfo::InitMapInfo(const map::MapInfo& mapInfo) {
  m_width = mapInfo.cellnumw();
  m_height = mapInfo.cellnumh();
  for (const map::MapCell& cell : mapInfo.cells()) m_cells[Key(cell.x(), cell.y())] = cell.attr();
}

bool LoadBigMapInfo::Contains(int32_t x, int32_t y) const {
  const int64_t w = 2 * static_cast<int64_t>(m_width);
  const int64_t h = 2 * static_cast<int64_t>(m_height);
  return x >= 0 && y >= 0 && x < w && y < h;
}

int32_t LoadBigMapInfo::GetTerrainAttrib(int32_t x, int32_t y) const {
  if (!Contains(x, y)) return 0;
  return m_cells.contains(Key(x, y)) ? 0 : 1;
}

void LoadBigMapInfo::SendReqTeleport(world::TeleportReq req, bool isTarget) {
  if (isTarget) {
    const auto& map = GlobalData::loadBigMapInfo();
    if (!map || !map->Contains(req.target().x(), req.target().y())) {
      if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]迁移坐标不合法![-]");
      return;
    }
  }
  req.set_randomteleport(!isTarget);
  Global::SendData(req, Network::TCPGameServerCmds::TELEPORT_CITY);
}

void LoadBigMapInfo::LoadMapCellFile() {
  auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(Game::kMapCellFile);
  if (!asset) return;
  const std::string& bytes = asset->bytes();
  auto mapInfo = Network::DataHelper::BytesToObject<map::MapInfo>(
      {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (mapInfo) {
    GlobalData::loadBigMapInfo()->InitMapInfo(*mapInfo);
  } else {
    engine::Debug::LogError("mapInfo加载失败");
  }
}
