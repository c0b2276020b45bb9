#include "ui/KeptGridLayout.h"

#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/VectorMath.h"

namespace {

// Places and cell sizes are compared bit for bit (engine::SameBits): a zero's sign or a NaN's
// bits, which a layout writes as it works them out.
using engine::SameBits;

// The rows a layout of the grid places: its children in child order, without the inactive ones
// when it hides them (the child list of a grid sorted by nothing).
template <class Visit>
void VisitRows(const widgets::UIGrid& grid, Visit&& visit) {
  const bool hideInactive = grid.hideInactive;
  grid.transform().VisitChildren([&](engine::Transform& child) {
    if (!hideInactive || child.gameObject().activeSelf()) visit(child);
  });
}

}  // namespace

bool KeptGridLayout::RelayoutKeepsPlaces(const widgets::UIGrid& grid) {
  using Grid = widgets::UIGrid;
  return typeid(grid) == typeid(Grid) && grid.arrangement != Grid::Arrangement::CellSnap &&
         (grid.sorting == Grid::Sorting::None || grid.sorting == Grid::Sorting::Alphabetic) &&
         grid.pivot == widgets::Pivot::TopLeft && !grid.animateSmoothly && !grid.keepWithinPanel &&
         grid.onReposition.IsEmpty();
}

bool KeptGridLayout::Cells::operator==(const Cells& other) const {
  return arrangement == other.arrangement && maxPerLine == other.maxPerLine &&
         SameBits(cellWidth, other.cellWidth) && SameBits(cellHeight, other.cellHeight) &&
         hideInactive == other.hideInactive;
}

KeptGridLayout::Cells KeptGridLayout::CellsOf(const widgets::UIGrid& grid) {
  return {grid.arrangement, grid.maxPerLine, grid.cellWidth, grid.cellHeight, grid.hideInactive};
}

bool KeptGridLayout::Stands(const widgets::UIGrid& grid) const {
  // Sorted by name, the order would have to be worked out again: only child order is kept.
  if (!m_kept || grid.sorting != widgets::UIGrid::Sorting::None || !RelayoutKeepsPlaces(grid) ||
      !(CellsOf(grid) == m_cells))
    return false;
  const auto* kept = m_rows.data();
  const auto* const end = kept + m_rows.size();
  bool same = true;
  VisitRows(grid, [&](const engine::Transform& row) {
    if (!same) return;
    same = kept != end && kept->first == &row && SameBits(kept->second, row.localPosition());
    if (same) ++kept;
  });
  return same && kept == end;
}

void KeptGridLayout::Reposition(widgets::UIGrid& grid) {
  if (Stands(grid)) {
    grid.repositionNow = false;
    return;
  }
  grid.Reposition();
  Keep(grid);
}

void KeptGridLayout::Keep(const widgets::UIGrid& grid) {
  m_rows.clear();
  m_kept = grid.sorting == widgets::UIGrid::Sorting::None && RelayoutKeepsPlaces(grid);
  if (!m_kept) return;
  m_cells = CellsOf(grid);
  VisitRows(grid, [&](const engine::Transform& row) { m_rows.emplace_back(&row, row.localPosition()); });
}
