// Lays out its children in cells of a fixed size: in rows (Horizontal), in columns (Vertical),
// or by snapping each child to the nearest cell (CellSnap), with maxPerLine cells per line.
// It lays out when it starts and at the next frame step after repositionNow is set; Reposition
// does it at once. Subclasses may replace Sort and ResetPosition (the layout step).
//
// Layout (ResetPosition): walking the children in order with a place x in the line and a line
// number y, both from 0: Horizontal puts a child at (x * cellWidth, -y * cellHeight), Vertical
// at (y * cellWidth, -x * cellHeight), keeping its z; CellSnap rounds its position to the nearest
// multiple of the cell size (halves to even). After each child x rises, and at maxPerLine (when
// above 0) x returns to 0 and y rises. With a pivot other than TopLeft every child then moves by
// the pivot's share of the laid-out extent (see ApplyPivot).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

// How grids and tables order their children before the layout.
enum class ChildSorting { None, Alphabetic, Horizontal, Vertical, Custom };

// The children of `parent` in child order, without the inactive ones when hideInactive.
std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive);

// Orders a child list in place: None keeps the child order, Alphabetic by name (ordinal),
// Horizontal by local x, Vertical from top to bottom (local y falling), Custom by `less`.
void SortChildren(std::vector<engine::Transform*>& list, ChildSorting sorting,
                  const std::function<bool(const engine::Transform&, const engine::Transform&)>& less);

// The children that a grid or table lays out, in layout order: LayoutChildren, then ordered by
// `sorting`; Custom hands the list to `customSort` (the layout's own overridable Sort).
std::vector<engine::Transform*> OrderedLayoutChildren(
    const engine::Transform& parent, bool hideInactive, ChildSorting sorting,
    const std::function<void(std::vector<engine::Transform*>&)>& customSort);

class UIGrid : public engine::Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };
  using Sorting = ChildSorting;

  UIGrid() = default;
  UIGrid(const UIGrid&) = default;

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;  // cells per line; 0: one line
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  // Children move to their cells with a spring (strength 15, unscaled time) instead of at once.
  bool animateSmoothly = false;
  // Inactive children take no cell.
  bool hideInactive = false;
  // After a layout the content is moved inside the clipped area of its panel.
  bool keepWithinPanel = false;
  // Lays out at the next frame step when set; cleared by the layout.
  bool repositionNow = false;

  // Raised after every layout. Copied with the grid.
  engine::Delegate<void()> onReposition;
  // The order of Custom sorting: whether a comes before b.
  std::function<bool(const engine::Transform&, const engine::Transform&)> onCustomSort;

  // The children that take cells, sorted.
  std::vector<engine::Transform*> GetChildList() const;
  // Lays out now.
  virtual void Reposition();
  // Hangs `child` below the grid and lays out.
  void AddChild(engine::Transform& child);
  // Lays out the other children without `child` (it stays where it is, below the grid); false
  // when it is not one of the laid-out children.
  bool RemoveChild(engine::Transform& child);
  // The child at a position of the sorted list, or null.
  engine::Transform* GetChild(int index) const;
  int GetIndex(const engine::Transform& child) const;

 protected:
  void Start() override;
  void Update() override;

  // Orders the list (Custom sorting calls this; the default uses onCustomSort).
  virtual void Sort(std::vector<engine::Transform*>& list) const;
  // The layout step: places the listed children (see above).
  virtual void ResetPosition(const std::vector<engine::Transform*>& list);
  // The height of the cell of the item at a position of the laid-out list: cellHeight.
  virtual float CellHeightAt(size_t) const { return cellHeight; }
  // The sum of the cell heights above a place of a vertical line: index * cellHeight.
  virtual float HeightAbove(int index) const;
  // Puts a child at `position`: with a spring when animateSmoothly and it is far enough
  // (squared distance 0.0001 or more), else at once.
  void MoveTo(engine::Transform& child, const glm::vec3& position);
  // Moves every child of the grid (or the target of its running spring) by (-fx, -fy).
  void ShiftChildren(float fx, float fy);
  // The pivot shift for a layout whose largest place in a line is maxX and largest line maxY:
  // Horizontal: fx = lerp(0, maxX * cellWidth, px), fy = lerp(-maxY * lineHeight, 0, py);
  // otherwise fx = lerp(0, maxY * cellWidth, px), fy = lerp(-extentY, 0, py) with extentY =
  // maxX * cellHeight; px, py are the pivot's fractions. Does nothing for TopLeft.
  void ApplyPivot(int maxX, int maxY, float lineHeight, float extentY);

 private:
  bool m_smoothNow = true;  // false while the first layout places children at once
};

}  // namespace widgets
