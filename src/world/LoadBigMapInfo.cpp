/*
 * Fills the cell store from the bundled cell file, answers terrain questions from it, and sends
 * the teleport, enter and leave messages. LoadMapCellFile decodes the file and hands it to
 * InitMapInfo; until then both sizes are 0 and Contains rejects every coordinate.
 */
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
#include "player/RoleInfo.h"
#include "ui/UIManager.h"

namespace {

// The own kingdom and city, as the enter and leave messages carry them.
world::GetWorldInfoReq OwnCityReq() {
  world::GetWorldInfoReq req;
  const RoleInfo& role = *GlobalData::RoleData();
  req.set_k(role.ServerLine);
  req.set_x(role.X);
  req.set_y(role.Y);
  return req;
}

}  // namespace

void LoadBigMapInfo::InitMapInfo(const map::MapInfo& mapInfo) {
  mapHeight = mapInfo.cellnumh();
  mapWidth = mapInfo.cellnumw();
  // The cell (12, 34) gets the key 1200034; keys stay distinct while y is from 0 to 99999.
  for (const map::MapCell& cell : mapInfo.cells()) PositionInfoDic[Key(cell.x(), cell.y())] = cell.attr();
}

bool LoadBigMapInfo::Contains(int32_t x, int32_t y) const {
  // Widened to 64 bits before doubling, so a large size cannot overflow. A width of 256 admits x
  // from 0 to 511.
  const int64_t w = 2 * static_cast<int64_t>(mapWidth);
  const int64_t h = 2 * static_cast<int64_t>(mapHeight);
  return x >= 0 && y >= 0 && x < w && y < h;
}

int32_t LoadBigMapInfo::GetTerrainAttrib(int32_t x, int32_t y) const {
  if (!Contains(x, y)) return 0;
  // Being listed is what counts: the stored attr is not looked at.
  return PositionInfoDic.contains(Key(x, y)) ? 0 : 1;
}

bool LoadBigMapInfo::IsOutBoundce(const common::Position& position) {
  return IsOutBoundce(position.x(), position.y());
}

void LoadBigMapInfo::SendReqTeleport(world::TeleportReq req, bool isTarget) {
  // Only a targeted teleport has its target checked; a random one is sent whatever target it
  // carries.
  if (isTarget && IsOutBoundce(req.target())) {
    if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]迁移坐标不合法![-]");
    return;
  }
  // Overwrites whatever the caller had set in its copy of the request.
  req.set_randomteleport(!isTarget);
  Global::SendData(req, Network::TCPGameServerCmds::TELEPORT_CITY);
}

void LoadBigMapInfo::EnterWorldMap() {
  Global::SendData(OwnCityReq(), Network::TCPGameServerCmds::ENTER_WORLD);
}

void LoadBigMapInfo::LevelWorldMap() {
  Global::SendData(OwnCityReq(), Network::TCPGameServerCmds::LEAVE_WORLD);
}

int32_t LoadBigMapInfo::RequestKingdom() {
  const int want = GlobalData::WantToServer();
  return want != -1 ? want : GlobalData::RoleData()->ServerLine;
}

void LoadBigMapInfo::LoadMapCellFile() {
  auto asset = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(Game::kMapCellFile);
  if (!asset) return;
  const std::string& bytes = asset->bytes();
  // Decodes straight from the asset's own bytes, so the asset must stay alive until this returns.
  auto mapInfo = Network::DataHelper::BytesToObject<map::MapInfo>(
      {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (mapInfo) {
    GlobalData::loadBigMapInfo()->InitMapInfo(*mapInfo);
  } else {
    engine::Debug::LogError("mapInfo加载失败");
  }
}
