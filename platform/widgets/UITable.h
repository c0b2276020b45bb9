// Lays out children of different sizes in rows of `columns` cells (0: one row), each child's
// size taken from the widgets below it. Every column is as wide as its widest child and every
// row as high as its highest, plus `padding` on each side of a cell; a child sits in its cell
// by cellAlignment. Down stacks rows downwards from the table's origin, Up upwards. With a pivot
// other than TopLeft the laid-out content is then moved so that its pivot point is at the origin.
// Lays out when it starts and at the next frame step after repositionNow is set.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UITable : public engine::Behaviour {
 public:
  enum class Direction { Down, Up };
  using Sorting = ChildSorting;

  UITable() = default;
  UITable(const UITable&) = default;

  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  Pivot cellAlignment = Pivot::TopLeft;
  bool hideInactive = true;
  bool keepWithinPanel = false;
  glm::vec2 padding{0.0f};
  bool repositionNow = false;

  engine::Delegate<void()> onReposition;
  std::function<bool(const engine::Transform&, const engine::Transform&)> onCustomSort;

  std::vector<engine::Transform*> GetChildList() const;
  virtual void Reposition();

 protected:
  void Start() override { Reposition(); }
  void Update() override {
    if (repositionNow) Reposition();
  }
  virtual void Sort(std::vector<engine::Transform*>& list) const;
  // The layout step (see above).
  virtual void RepositionVariableSize(const std::vector<engine::Transform*>& list);
};

}  // namespace widgets
