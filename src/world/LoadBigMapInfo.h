// The kingdom map's data. The instance (one, held by GlobalData::loadBigMapInfo) is the cell
// store built from the map cell file: the map's size in cells and the cells the file lists. The
// static part is the point cache: the points the server answered, block by block, for the whole
// run, the block requests around the screen centre, the pushed point updates, and the entering
// and leaving of the map and the city teleport.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "world/WorldMapCount.h"

namespace common {
class Position;
}
namespace map {
class MapInfo;
}
namespace world {
class PointInfo;
class TeleportReq;
class WorldInfoResp;
}  // namespace world

using PointInfoPtr = std::shared_ptr<world::PointInfo>;

// One cell of the cache: the point (2i, 2j) and the point (2i + 1, 2j + 1), with whether each
// holds something other than empty ground as it was when stored (a changed record is stored again:
// CacheMapInfo), so that the renderer's many look-ups read the block alone.
struct WorldMapInfo {
  PointInfoPtr pointinfo0;
  PointInfoPtr pointinfo1;
  bool occupied0 = false;
  bool occupied1 = false;
};

// One block of 5 x 5 cells (each made on first use, held in place); fresh while freshCount is not
// 0 (points arrived in a reply since it was last requested or made stale).
struct BigCells {
  std::array<std::optional<WorldMapInfo>, WorldMapCount_BigCell> bigCells;
  int32_t freshCount = 0;
};

class LoadBigMapInfo {
 public:
  // ---- the cell file ----
  int32_t mapWidth = 0;   // cellNumW of the cell file; 0 until it is loaded
  int32_t mapHeight = 0;  // cellNumH
  // The attr of each listed cell under x * 100000 + y.
  std::unordered_map<int64_t, int32_t> PositionInfoDic;

  // Takes a decoded cell file: its cellNumW and cellNumH become mapWidth and mapHeight, and each
  // cell's attr is kept under x * 100000 + y, in file order (a later cell replaces an earlier one
  // of the same place).
  void InitMapInfo(const map::MapInfo& mapInfo);
  // Start-up step: the map cell file (Game::kMapCellFile) from the bundles into the cell store of
  // GlobalData::loadBigMapInfo; a file that does not decode logs "mapInfo加载失败".
  static void LoadMapCellFile();

  // 1 for a cell inside the file's area (0 <= x < 2 * mapWidth, 0 <= y < 2 * mapHeight) that the
  // file does not list; 0 for a listed cell and for a cell outside (so 0 everywhere before the
  // file is loaded).
  int32_t GetTerrainAttrib(int32_t x, int32_t y) const;

  // Whether a position lies off the 512 x 1024 map (x > 511 or y > 1023 as unsigned numbers, so a
  // negative coordinate is off it).
  static bool IsOutBoundce(const common::Position& position);
  static bool IsOutBoundce(int32_t x, int32_t y) {
    return static_cast<uint32_t>(x) > 511u || static_cast<uint32_t>(y) > 1023u;
  }

  // Sends a teleport as command 142 with randomTeleport = !isTarget; a targeted one whose target
  // lies off the map shows the red HUD text "迁移坐标不合法!" and sends nothing.
  static void SendReqTeleport(world::TeleportReq req, bool isTarget);

  // ---- the point cache ----
  // The block of a grid place (row 0 to 102, column 0 to 51), null when absent or off the grid.
  static BigCells* worldMapsInfo(int row, int column);
  static int32_t& m_currentCenterCellX();  // column of the centre block
  static int32_t& m_currentCenterCellY();  // row of the centre block

  // Makes the block of (pointX, pointY) the centre, requests the blocks of the 3 x 3 around it
  // that are stale (141, centre first; with refresh the centre even when fresh) and redraws the
  // fresh ones from the cache while the map is shown.
  static void ReqCenterMapInfo(int32_t pointX, int32_t pointY, bool refresh);
  // Stores the point (null empties the slot) in the slot of (pointX, pointY), creating its block
  // and cell; refresh counts it into the block's freshness. A place off the block grid is not
  // stored (logged); false then.
  static bool CacheMapInfo(int32_t pointX, int32_t pointY, PointInfoPtr pointInfo, bool refresh);
  // The cached point of (pointX, pointY), or null.
  static PointInfoPtr CachedPoint(int32_t pointX, int32_t pointY);
  // Whether the slot of (pointX, pointY) holds a point other than empty ground (its kind when it
  // was last stored).
  static bool HasCacheData(int32_t pointX, int32_t pointY);
  // Whether the block is one of the 3 x 3 around the centre block.
  static bool InNewestScheme(int32_t row, int32_t column);
  static bool InCurrentScheme(int32_t pointX, int32_t pointY);
  // Push 10018: the points go into the cache (freshness unchanged) and onto the map when their
  // block is shown or the point is the player's own city. A push that carries the player's own
  // city ends a visit to another kingdom: that kingdom becomes the player's ServerLine.
  static void OnReceiveWorldInfo(const world::WorldInfoResp& info);
  // A monster's time on the map has ended: the point becomes empty ground.
  static void OnPointInfoTimeout(const PointInfoPtr& point);
  // Every block goes stale (its points stay until a reply replaces them).
  static void ClearAllMapsInfo();
  // Tells the server that the player watches the map (149) or left it (150), with the own
  // kingdom and city.
  static void EnterWorldMap();
  static void LevelWorldMap();
  // The kingdom of block requests: GlobalData::WantToServer while another kingdom is viewed,
  // else the player's ServerLine.
  static int32_t RequestKingdom();

 private:
  bool Contains(int32_t x, int32_t y) const;  // 0 <= x < 2 * mapWidth, 0 <= y < 2 * mapHeight
  static int64_t Key(int32_t x, int32_t y) { return static_cast<int64_t>(x) * 100000 + y; }
};
