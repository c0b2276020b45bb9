// The kingdom map's cell store, built from the map cell file: the map's size in cells and the
// attribute of every cell the file lists. The streamed map blocks join it with the world map
// subsystem.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace map {
class MapInfo;
}
namespace world {
class TeleportReq;
}

class LoadBigMapInfo {
 public:
  // Takes a decoded cell file: its cellNumW and cellNumH become the map's width and height, and
  // each cell's attr is kept under x * 100000 + y, in file order (a later cell replaces an
  // earlier one of the same place).
  void InitMapInfo(const map::MapInfo& mapInfo);
  // Start-up step: the map cell file (Game::kMapCellFile) from the bundles into the cell store of
  // GlobalData::loadBigMapInfo; a file that does not decode logs "mapInfo加载失败".
  static void LoadMapCellFile();

  // 1 for a cell inside the map (0 <= x < 2 * width, 0 <= y < 2 * height) that the file does not
  // list; 0 for a listed cell and for a cell outside the map.
  int32_t GetTerrainAttrib(int32_t x, int32_t y) const;

  // Sends a teleport as command 142 with randomTeleport = !isTarget; a targeted one whose target
  // lies outside the map shows the red HUD text "迁移坐标不合法!" and sends nothing.
  static void SendReqTeleport(world::TeleportReq req, bool isTarget);

  int32_t Width() const { return m_width; }
  int32_t Height() const { return m_height; }
  // The attributes of the listed cells by x * 100000 + y.
  const std::unordered_map<int64_t, int32_t>& Cells() const { return m_cells; }

 private:
  bool Contains(int32_t x, int32_t y) const;  // 0 <= x < 2 * width, 0 <= y < 2 * height
  static int64_t Key(int32_t x, int32_t y) { return static_cast<int64_t>(x) * 100000 + y; }

  int32_t m_width = 0;                           // cellNumW of the cell file
  int32_t m_height = 0;                          // cellNumH
  std::unordered_map<int64_t, int32_t> m_cells;  // attr of each listed cell
};
