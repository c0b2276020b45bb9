/*
 * Measures the children, sizes each column and row by its largest member, places every child in
 * its cell and then shifts the whole for the pivot. Positions gather in a local list and reach the
 * transforms only in the last loop. Reposition runs the layout, then the optional panel
 * constraint, then onReposition, so handlers see the final places.
 */
#include "platform/widgets/UITable.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

std::vector<engine::Transform*> UITable::GetChildList() const {
  return OrderedLayoutChildren(transform(), hideInactive, sorting,
                               [this](std::vector<engine::Transform*>& list) { Sort(list); });
}

void UITable::Sort(std::vector<engine::Transform*>& list) const {
  SortChildren(list, Sorting::Custom, onCustomSort);
}

void UITable::Reposition() {
  RepositionVariableSize(GetChildList());
  if (keepWithinPanel) {
    if (const UIPanel* owner = UIPanel::Find(transform())) owner->ConstrainTargetToBounds(transform(), true);
  }
  onReposition();
}

void UITable::RepositionVariableSize(const std::vector<engine::Transform*>& list) {
  // Cleared before the empty check, so a table without children does not lay out again every
  // frame.
  repositionNow = false;
  const size_t count = list.size();
  if (count == 0) return;
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : count;
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const size_t rows = (count + perRow - 1) / perRow;

  // Each child's box in its own space, scaled as it is drawn.
  std::vector<Bounds> boxes(count);
  std::vector<float> colWidth(perRow, 0.0f);
  std::vector<float> rowHeight(rows, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    Bounds b = CalculateRelativeWidgetBounds(*list[i], *list[i], !hideInactive);
    // A child without widgets counts as a point at its own origin but still takes up a cell.
    if (b.empty) b.Encapsulate(glm::vec3(0.0f));
    const glm::vec3 scale = list[i]->localScale();
    b.min *= scale;
    b.max *= scale;
    boxes[i] = b;
    colWidth[i % perRow] = std::max(colWidth[i % perRow], b.size().x);
    rowHeight[i / perRow] = std::max(rowHeight[i / perRow], b.size().y);
  }

  const glm::vec2 align = PivotOffset(cellAlignment);
  std::vector<glm::vec3> placed(count);
  float cellTop = 0.0f;  // distance of the current row's edge from the origin
  for (size_t r = 0; r < rows; ++r) {
    float cellLeft = 0.0f;
    for (size_t c = 0; c < perRow && r * perRow + c < count; ++c) {
      const size_t i = r * perRow + c;
      const Bounds& b = boxes[i];
      const glm::vec3 size = b.size();
      glm::vec3 p = list[i]->localPosition();
      // In a column 100 wide, a child 40 wide with align.x 0.5 gets 30 of the spare 60 on its
      // left. Subtracting b.min.x then allows for a box that does not start at the child's origin.
      const float left = cellLeft + padding.x + (colWidth[c] - size.x) * align.x;
      p.x = left - b.min.x;
      if (direction == Direction::Down) {
        const float top = -(cellTop + padding.y + (rowHeight[r] - size.y) * (1.0f - align.y));
        p.y = top - b.max.y;
      } else {
        const float bottom = cellTop + padding.y + (rowHeight[r] - size.y) * align.y;
        p.y = bottom - b.min.y;
      }
      placed[i] = p;
      cellLeft += colWidth[c] + padding.x * 2.0f;
    }
    cellTop += rowHeight[r] + padding.y * 2.0f;
  }

  // This box spans the children without the outer padding, so that padding does not count towards
  // the pivot point; TopLeft skips the shift and keeps the first cell's padding.
  if (pivot != Pivot::TopLeft) {
    Bounds content;
    for (size_t i = 0; i < count; ++i) {
      content.Encapsulate(boxes[i].min + placed[i]);
      content.Encapsulate(boxes[i].max + placed[i]);
    }
    const glm::vec2 po = PivotOffset(pivot);
    const float fx = glm::mix(content.min.x, content.max.x, po.x);
    const float fy = glm::mix(content.min.y, content.max.y, po.y);
    for (auto& p : placed) {
      p.x -= fx;
      p.y -= fy;
    }
  }
  for (size_t i = 0; i < count; ++i) list[i]->SetLocalPosition(placed[i]);
}

}  // namespace widgets
