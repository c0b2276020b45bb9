#include "world/LoadBigMapInfo.h"

#include "net/proto/map.pb.h"

void LoadBigMapInfo::InitMapInfo(const map::MapInfo& mapInfo) {
  m_width = mapInfo.cellnumw();
  m_height = mapInfo.cellnumh();
  for (const map::MapCell& cell : mapInfo.cells()) m_cells[Key(cell.x(), cell.y())] = cell.attr();
}

int32_t LoadBigMapInfo::GetTerrainAttrib(int32_t x, int32_t y) const {
  const int64_t w = 2 * static_cast<int64_t>(m_width);
  const int64_t h = 2 * static_cast<int64_t>(m_height);
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return m_cells.contains(Key(x, y)) ? 0 : 1;
}
