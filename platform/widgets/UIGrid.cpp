/*
 * Collects and orders a parent's children and gives each a cell position. Reposition drives the
 * work: GetChildList gathers and sorts, ResetPosition walks the list and passes each cell to
 * MoveTo, and ApplyPivot shifts the result. m_smoothNow decides whether MoveTo may use springs,
 * while repositionNow holds a request until the next Update.
 */
#include "platform/widgets/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

// The sorts are stable, so children with equal keys keep their child order and do not swap places
// between layouts.
void SortChildren(std::vector<engine::Transform*>& list, ChildSorting sorting,
                  const std::function<bool(const engine::Transform&, const engine::Transform&)>& less) {
  using T = engine::Transform;
  switch (sorting) {
    case ChildSorting::None: break;
    case ChildSorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](const T* a, const T* b) { return a->name() < b->name(); });
      break;
    case ChildSorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](const T* a, const T* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    // Local y grows upward, so the larger y comes first: -10 is listed before -50.
    case ChildSorting::Vertical:
      std::stable_sort(list.begin(), list.end(),
                       [](const T* a, const T* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case ChildSorting::Custom:
      // Calling an empty std::function throws, so Custom without a comparison leaves the list in
      // child order.
      if (less)
        std::stable_sort(list.begin(), list.end(), [&less](const T* a, const T* b) { return less(*a, *b); });
      break;
  }
}

std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive) {
  std::vector<engine::Transform*> list;
  list.reserve(static_cast<size_t>(parent.childCount()));
  parent.VisitChildren([&list, hideInactive](engine::Transform& child) {
    // This tests the child's own flag, not its ancestors', so children of an inactive grid still
    // take cells.
    if (!hideInactive || child.gameObject().activeSelf()) list.push_back(&child);
  });
  return list;
}

std::vector<engine::Transform*> OrderedLayoutChildren(
    const engine::Transform& parent, bool hideInactive, ChildSorting sorting,
    const std::function<void(std::vector<engine::Transform*>&)>& customSort) {
  auto list = LayoutChildren(parent, hideInactive);
  // Custom goes through the callback so that an overridden Sort is used; the null comparison below
  // is therefore never needed.
  if (sorting == ChildSorting::Custom) {
    customSort(list);
  } else {
    SortChildren(list, sorting, nullptr);
  }
  return list;
}

std::vector<engine::Transform*> UIGrid::GetChildList() const {
  return OrderedLayoutChildren(transform(), hideInactive, sorting,
                               [this](std::vector<engine::Transform*>& list) { Sort(list); });
}

void UIGrid::Sort(std::vector<engine::Transform*>& list) const {
  SortChildren(list, Sorting::Custom, onCustomSort);
}

void UIGrid::Start() {
  // Springs are held off for this one layout, so the children start in their cells instead of
  // sliding there.
  m_smoothNow = false;
  Reposition();
  m_smoothNow = true;
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::Reposition() {
  ResetPosition(GetChildList());
  if (keepWithinPanel) {
    if (const UIPanel* owner = UIPanel::Find(transform())) owner->ConstrainTargetToBounds(transform(), true);
  }
  // Raised last, so handlers run after the grid itself has been moved inside its panel.
  onReposition();
}

void UIGrid::AddChild(engine::Transform& child) {
  child.SetParent(&transform(), false);
  Reposition();
}

bool UIGrid::RemoveChild(engine::Transform& child) {
  auto list = GetChildList();
  auto found = std::find(list.begin(), list.end(), &child);
  if (found == list.end()) return false;
  list.erase(found);
  // This calls the layout step directly, so neither the panel constraint nor onReposition runs.
  // The child stays below the grid, and a later Reposition gives it a cell again unless it is
  // reparented or filtered out.
  ResetPosition(list);
  return true;
}

engine::Transform* UIGrid::GetChild(int index) const {
  // Each call collects and sorts afresh; a loop over many indexes is cheaper on one GetChildList
  // result.
  auto list = GetChildList();
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

int UIGrid::GetIndex(const engine::Transform& child) const {
  auto list = GetChildList();
  auto found = std::find(list.begin(), list.end(), &child);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void UIGrid::MoveTo(engine::Transform& child, const glm::vec3& position) {
  const glm::vec3 d = position - child.localPosition();
  // The threshold is a squared distance, so it means 0.01 units: a child 0.005 away gives 0.000025
  // and is placed directly.
  if (animateSmoothly && m_smoothNow && glm::dot(d, d) >= 0.0001f) {
    auto spring = SpringPosition::Begin(child.gameObject(), position, 15.0f);
    spring->ignoreTimeScale = true;
    spring->updateScrollView = true;
  } else {
    child.SetLocalPosition(position);
  }
}

void UIGrid::ShiftChildren(float fx, float fy) {
  engine::Transform& self = transform();
  self.VisitChildren([fx, fy](engine::Transform& child) {
    auto spring = child.gameObject().GetComponent<SpringPosition>();
    // A running spring keeps pulling towards its target, so the target is shifted; a shift of the
    // position alone would be undone.
    if (spring && spring->enabled()) {
      spring->target.x -= fx;
      spring->target.y -= fy;
    } else {
      glm::vec3 p = child.localPosition();
      p.x -= fx;
      p.y -= fy;
      child.SetLocalPosition(p);
    }
  });
}

void UIGrid::ApplyPivot(int maxX, int maxY, float lineHeight, float extentY) {
  if (pivot == Pivot::TopLeft) return;
  // The extent runs between first and last cell origins, not over the cell count. Three 200-wide
  // cells in a row give maxX 2; a fraction of 0.5 makes fx 200, and x values 0, 200, 400 become
  // -200, 0, 200.
  const glm::vec2 po = PivotOffset(pivot);
  float fx = 0.0f;
  float fy = 0.0f;
  if (arrangement == Arrangement::Horizontal) {
    fx = glm::mix(0.0f, static_cast<float>(maxX) * cellWidth, po.x);
    fy = glm::mix(-static_cast<float>(maxY) * lineHeight, 0.0f, po.y);
  } else {
    fx = glm::mix(0.0f, static_cast<float>(maxY) * cellWidth, po.x);
    fy = glm::mix(-extentY, 0.0f, po.y);
  }
  ShiftChildren(fx, fy);
}

void UIGrid::ResetPosition(const std::vector<engine::Transform*>& list) {
  // Cleared before the work, so an onReposition handler that sets it again gets another layout at
  // the next Update.
  repositionNow = false;
  int x = 0;
  int y = 0;
  int maxX = 0;
  int maxY = 0;
  float lastHeight = cellHeight;
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Transform* child = list[i];
    const float h = CellHeightAt(i);
    lastHeight = h;
    glm::vec3 p = child->localPosition();
    const float depth = p.z;
    // With 200-wide cells, x values 300 and 500 both snap to 400 (1.5 and 2.5 round to 2). An axis
    // whose cell size is not above 0 is left alone, which avoids dividing by zero.
    if (arrangement == Arrangement::CellSnap) {
      // nearbyint rounds halves to the even neighbour in the default rounding mode.
      if (cellWidth > 0.0f) p.x = std::nearbyint(p.x / cellWidth) * cellWidth;
      if (h > 0.0f) p.y = std::nearbyint(p.y / h) * h;
    } else if (arrangement == Arrangement::Horizontal) {
      // With maxPerLine 3 and 200 by 200 cells, the fifth child has x 1 and y 1 and lands at (200,
      // -200).
      p = {cellWidth * static_cast<float>(x), -(static_cast<float>(y) * h), depth};
    } else {
      p = {cellWidth * static_cast<float>(y), -HeightAbove(x), depth};
    }
    MoveTo(*child, p);
    // Taken before x advances, so the maxima name the last places used, not the next free one.
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  ApplyPivot(maxX, maxY, lastHeight, HeightAbove(maxX));
}

float UIGrid::HeightAbove(int index) const {
  return static_cast<float>(index) * cellHeight;
}

}  // namespace widgets
