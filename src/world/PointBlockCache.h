// The grid of point blocks behind the kingdom map's cache, a state object of the client context:
// where each map point is kept (its block, cell and slot) and the look-up the tile renderer makes
// for every visible cell, inline so that a caller holding the grid pays no more than the indexing.
// LoadBigMapInfo's static operations work on the current context's grid.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "world/LoadBigMapInfo.h"

class PointBlockCache {
 public:
  // Where a map point is kept: its block's row and column, its cell's index in the block and
  // whether it is the cell's second point.
  struct Slot {
    int row = 0;
    int column = 0;
    int index = 0;
    bool second = false;
  };

  static PointBlockCache& Current();

  static bool OnGrid(int row, int column) {
    return row >= 0 && row < WorldMapCount_Height && column >= 0 && column < WorldMapCount_Width;
  }
  // The slot of a point on the map; none for a point off it. A point with odd x is the second of
  // the cell of (x - 1, y - 1).
  static std::optional<Slot> SlotOf(int32_t x, int32_t y) {
    if (LoadBigMapInfo::IsOutBoundce(x, y)) return std::nullopt;
    // On the map both are 0 or more: unsigned arithmetic halves and divides without sign fix-ups.
    const auto ux = static_cast<uint32_t>(x);
    const auto uy = static_cast<uint32_t>(y);
    Slot slot;
    slot.second = (ux & 1u) != 0;
    const uint32_t i = ux >> 1;  // (x - 1) / 2 for an odd x
    const uint32_t j = slot.second ? (uy >= 1 ? (uy - 1) >> 1 : 0) : uy >> 1;
    slot.row = static_cast<int>(j / WorldMapCell_Height);
    slot.column = static_cast<int>(i / WorldMapCell_Width);
    slot.index = static_cast<int>(i % WorldMapCell_Width + WorldMapCell_Width * (j % WorldMapCell_Height));
    return slot;
  }

  // The block at a grid place (which must be on the grid).
  std::unique_ptr<BigCells>& Block(int row, int column) {
    return m_grid[static_cast<std::size_t>(row * WorldMapCount_Width + column)];
  }
  const BigCells* FindBlock(int row, int column) const {
    return OnGrid(row, column) ? m_grid[static_cast<std::size_t>(row * WorldMapCount_Width + column)].get()
                               : nullptr;
  }
  // The cell of a point and whether the point is its second; null when the point is off the map
  // or its block or cell is missing.
  const WorldMapInfo* FindCell(int32_t x, int32_t y, bool& second) const {
    const auto slot = SlotOf(x, y);
    if (!slot) return nullptr;
    const BigCells* block =
        m_grid[static_cast<std::size_t>(slot->row * WorldMapCount_Width + slot->column)].get();
    if (!block) return nullptr;
    const auto& cell = block->bigCells[static_cast<std::size_t>(slot->index)];
    second = slot->second;
    return cell ? &*cell : nullptr;
  }
  // Whether the point's slot holds something other than empty ground.
  bool HasCacheData(int32_t x, int32_t y) const {
    bool second = false;
    const WorldMapInfo* cell = FindCell(x, y, second);
    return cell && (second ? cell->occupied1 : cell->occupied0);
  }
  // Stores the point (null empties the slot), creating its block and cell; refresh counts it
  // into the block's freshness. False for a point off the map (nothing stored).
  bool Store(int32_t x, int32_t y, PointInfoPtr point, bool refresh);
  // Every existing block goes stale.
  void MakeAllStale() {
    for (auto& block : m_grid)
      if (block) block->freshCount = 0;
  }

  int32_t centerColumn = 0;  // of the current centre block
  int32_t centerRow = 0;

 private:
  std::array<std::unique_ptr<BigCells>, WorldMapCount_Width * WorldMapCount_Height> m_grid;
};
