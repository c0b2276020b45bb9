// The point cache of the kingdom map: a fixed grid of blocks kept for the whole run, the block
// requests around the screen centre and the replies and pushes that fill it.
#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "world/LoadBigMapInfo.h"
#include "world/PointBlockCache.h"
#include "world/WorldMap.h"
#include "world/WorldPointType.h"

namespace {

// The request record reused for every block request.
struct BlockRequestState {
  world::GetWorldInfoReq worldInfoReq;
};

PointBlockCache& Cache() {
  return PointBlockCache::Current();
}

// The point must not be null, since its type, item and place are read here. Callers pass refresh
// as false inside a StartRefresh and EndRefresh pass, and as true for a single pushed point.
void Draw(WorldMap& map, const PointInfoPtr& point, bool refresh) {
  map.AddWorldBuilding(static_cast<WorldPointType>(point->pointtype()), point->itemid(), point->x(),
                       point->y(), point, refresh);
}

// One refresh pass over the cached points of a block, cell by cell, first slot first.
void Redraw(const BigCells& block) {
  auto map = WorldMap::Instance();
  if (!map) return;
  map->StartRefresh();
  for (const auto& cell : block.bigCells) {
    // A cell that never had a point stored is still unset.
    if (!cell) continue;
    for (const PointInfoPtr& point : {cell->pointinfo0, cell->pointinfo1})
      if (point) Draw(*map, point, false);
  }
  map->EndRefresh();
}

// The reply to a block request: every point is cached; drawn at once when the reply's middle
// point lies around the current centre and the map is shown.
void OnReceiveBlock(Network::SocketConnectEventArgs* e) {
  const auto info = Network::DataHelper::BytesToObject<world::WorldInfoResp>(
      e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
  // A reply that does not decode, or that has no points, leaves the block's count as it was, so a
  // stale block is requested again the next time it is near the centre.
  if (!info) return;
  bool current = false;
  if (info->points_size() > 0) {
    // With 50 points this is index 25, with one point index 0; half the size is always a valid
    // index once the list is not empty.
    const auto& middle = info->points(static_cast<int>(info->points_size() * 0.5));
    current = LoadBigMapInfo::InCurrentScheme(middle.x(), middle.y());
  }
  auto map = WorldMap::Instance();
  const bool draw = current && map;
  if (draw) map->StartRefresh();
  for (const world::PointInfo& record : info->points()) {
    auto point = std::make_shared<world::PointInfo>(record);
    // Caching comes first and happens whether or not the block is drawn, so a reply for an area
    // already scrolled away still fills the cache. Each stored point raises the freshness of its
    // block by one.
    if (LoadBigMapInfo::CacheMapInfo(point->x(), point->y(), point, true) && draw) Draw(*map, point, false);
  }
  if (draw) map->EndRefresh();
}

// Requests one block: the point 10c + 4, 10r + 4 and its size in cells.
void Request(int row, int column, int width, int height) {
  // The record keeps the values of the previous request, so every field that varies must be set
  // again before sending.
  world::GetWorldInfoReq& req = ClientState<BlockRequestState>().worldInfoReq;
  req.set_k(LoadBigMapInfo::RequestKingdom());
  // Column 3 gives x = 34, which halves to cell 17, the middle of the block's cells 15 to 19.
  req.set_x(10 * column + 4);
  req.set_y(10 * row + 4);
  req.set_width(width);
  req.set_height(height);
  req.set_marchinfo(true);
  Global::SendData(req, Network::TCPGameServerCmds::GET_WORLD_INFO, &OnReceiveBlock);
}

}  // namespace

PointBlockCache& PointBlockCache::Current() {
  return ClientState<PointBlockCache>();
}

bool PointBlockCache::Store(int32_t x, int32_t y, PointInfoPtr point, bool refresh) {
  const auto slot = SlotOf(x, y);
  if (!slot) return false;
  auto& block = Block(slot->row, slot->column);
  if (!block) block = std::make_unique<BigCells>();
  // Only points from a block reply count. A pushed point may create the block, but its count stays
  // 0, so the block is still requested when it comes near the centre.
  if (refresh) ++block->freshCount;
  auto& cell = block->bigCells[static_cast<std::size_t>(slot->index)];
  if (!cell) cell.emplace();
  // Worked out before the moves below leave the pointer empty.
  const bool occupied = point && point->pointtype() != static_cast<int>(WorldPointType::NONE);
  if (slot->second) {
    cell->pointinfo1 = std::move(point);
    cell->occupied1 = occupied;
  } else {
    cell->pointinfo0 = std::move(point);
    cell->occupied0 = occupied;
  }
  return true;
}

BigCells* LoadBigMapInfo::worldMapsInfo(int row, int column) {
  // The grid check must come before the look-up. The cache keeps ownership, and the pointer dies
  // when ReqCenterMapInfo replaces a centre block, so it should not be held on to.
  return PointBlockCache::OnGrid(row, column) ? Cache().Block(row, column).get() : nullptr;
}

int32_t& LoadBigMapInfo::m_currentCenterCellX() {
  return Cache().centerColumn;
}

int32_t& LoadBigMapInfo::m_currentCenterCellY() {
  return Cache().centerRow;
}

void LoadBigMapInfo::ReqCenterMapInfo(int32_t pointX, int32_t pointY, bool refresh) {
  // x = 47 halves to 23.5, is cut to cell 23 and, with 5 cells to a block, lands in column 4.
  const int column = static_cast<int>(pointX * 0.5) / WorldMapCell_Width;
  const int row = static_cast<int>(pointY * 0.5) / WorldMapCell_Height;
  if (!PointBlockCache::OnGrid(row, column)) {
    engine::Debug::LogWarning("ReqCenterMapInfo: (" + std::to_string(pointX) + ", " + std::to_string(pointY) +
                              ") is off the map");
    return;
  }
  // The centre moves before anything is requested, because replies and pushes are measured against
  // it when deciding what to draw.
  m_currentCenterCellX() = column;
  m_currentCenterCellY() = row;

  auto& centre = Cache().Block(row, column);
  // A missing, stale or forcibly refreshed centre starts again as an empty block, so its old
  // points are gone until the reply. Stale neighbours below keep theirs meanwhile.
  if (!centre || refresh || centre->freshCount == 0) {
    centre = std::make_unique<BigCells>();
    Request(row, column, 5, 5);
  } else {
    Redraw(*centre);
  }

  for (int c = column - 1; c <= column + 1; ++c) {
    for (int r = row - 1; r <= row + 1; ++r) {
      if ((c == column && r == row) || c < 0 || c > 50 || r < 0 || r > 101) continue;
      auto& block = Cache().Block(r, c);
      if (block && block->freshCount != 0) {
        Redraw(*block);
        continue;
      }
      if (!block) block = std::make_unique<BigCells>();
      block->freshCount = 0;
      // The grid's last column, 51, holds only cell column 255 (x 510 and 511), and its last row,
      // 102, only cell rows 510 and 511. The loop skips both, so a neighbour in column 50 asks for
      // 6 cells across and one in row 101 for 7 down, which covers the remainder.
      Request(r, c, c == 50 ? 6 : 5, r == 101 ? 7 : 5);
    }
  }
}

bool LoadBigMapInfo::CacheMapInfo(int32_t pointX, int32_t pointY, PointInfoPtr pointInfo, bool refresh) {
  if (Cache().Store(pointX, pointY, std::move(pointInfo), refresh)) return true;
  engine::Debug::LogWarning("CacheMapInfo: the point (" + std::to_string(pointX) + ", " +
                            std::to_string(pointY) + ") is off the map and is not kept");
  return false;
}

PointInfoPtr LoadBigMapInfo::CachedPoint(int32_t pointX, int32_t pointY) {
  bool second = false;
  const WorldMapInfo* cell = Cache().FindCell(pointX, pointY, second);
  if (!cell) return nullptr;
  return second ? cell->pointinfo1 : cell->pointinfo0;
}

bool LoadBigMapInfo::HasCacheData(int32_t pointX, int32_t pointY) {
  return Cache().HasCacheData(pointX, pointY);
}

bool LoadBigMapInfo::InNewestScheme(int32_t row, int32_t column) {
  return std::abs(row - m_currentCenterCellY()) < 2 && std::abs(column - m_currentCenterCellX()) < 2;
}

bool LoadBigMapInfo::InCurrentScheme(int32_t pointX, int32_t pointY) {
  // Must divide exactly as ReqCenterMapInfo does, or points would be compared with the wrong
  // centre block.
  return InNewestScheme(static_cast<int>(pointY * 0.5) / WorldMapCell_Height,
                        static_cast<int>(pointX * 0.5) / WorldMapCell_Width);
}

void LoadBigMapInfo::OnReceiveWorldInfo(const world::WorldInfoResp& info) {
  engine::Debug::Log("OnReceiveWorldInfo");
  bool ownCity = false;
  for (const world::PointInfo& record : info.points()) {
    auto point = std::make_shared<world::PointInfo>(record);
    const bool own = GlobalData::IsOwnCity(*point);
    ownCity = ownCity || own;
    if (!CacheMapInfo(point->x(), point->y(), point, false)) continue;
    auto map = WorldMap::Instance();
    // The own city is drawn even when its block is far from the centre; other points wait in the
    // cache until their block is redrawn.
    if (map && (own || InCurrentScheme(point->x(), point->y()))) Draw(*map, point, true);
  }
  // Only the player's own city tells that the player is back on the own kingdom: points of a
  // kingdom being visited leave the player's kingdom as it is.
  if (ownCity && GlobalData::WantToServer() != -1) {
    // The viewed kingdom is copied before it is reset to -1, so RequestKingdom gives the same
    // number before and after.
    GlobalData::RoleData()->ServerLine = GlobalData::WantToServer();
    GlobalData::WantToServer() = -1;
  }
}

void LoadBigMapInfo::OnPointInfoTimeout(const PointInfoPtr& point) {
  if (!point) return;
  // The shared record is changed in place, so every holder of this pointer sees empty ground at
  // once.
  point->set_gridtype(0);
  point->set_pointtype(static_cast<int>(WorldPointType::NONE));
  point->set_itemid(0);
  // Storing it again renews the occupied flag, which would otherwise still report the old kind.
  if (!CacheMapInfo(point->x(), point->y(), point, false)) return;
  auto map = WorldMap::Instance();
  if (map && (InCurrentScheme(point->x(), point->y()) || GlobalData::IsOwnCity(*point)))
    map->AddWorldBuilding(WorldPointType::NONE, 0, point->x(), point->y(), point, true);
}

void LoadBigMapInfo::ClearAllMapsInfo() {
  // Requests nothing by itself: the blocks are asked for again by the next ReqCenterMapInfo.
  Cache().MakeAllStale();
}
