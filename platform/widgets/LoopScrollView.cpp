/*
 * Recycles a fixed set of row objects over a longer data range. Init collects the rows and
 * UpdateListItem lays them out for a count; after that LateUpdate compares the visibility of the
 * first and last rows and, when just one is visible, moves the hidden one past it. The drag
 * handlers set the flag and timers that allow this. Row order in m_itemList and the numbers in the
 * row names must change together, since LateUpdate takes the end rows from the list and their
 * indices from the names.
 */
#include "platform/widgets/LoopScrollView.h"

#include <charconv>
#include <string>

#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

int LoopScrollView::RowIndex(const engine::GameObject& row) {
  const std::string& name = row.name();
  int index = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must parse: "12" gives 12, while "12a", an empty name or a number too large for
  // int gives -1.
  return error == std::errc() && end == name.data() + name.size() ? index : -1;
}

void LoopScrollView::SetInit() {
  // Awake and Init both come here; the first one does the work, so the scroll view's handlers are
  // set once.
  if (isSetInit) return;
  isSetInit = true;
  m_cachedTransform = engine::Ref<engine::Transform>(&transform());
  if (auto* parent = transform().parent()) m_scrollView = parent->gameObject().GetComponent<UIScrollView>();
  if (m_scrollView) {
    if (auto* panel = m_scrollView->panel()) panel->cullWhileDragging = true;
    m_scrollView->onDragStarted.Clear();
    m_scrollView->onDragStarted.Add(this, &LoopScrollView::ScrollViewDragStart);
    m_scrollView->onDragFinished.Clear();
    m_scrollView->onDragFinished.Add(this, &LoopScrollView::ScrollViewDragEnd);
  }
  m_uiGrid = GetComponent<UIGrid>();
  // Without a grid m_posParam stays zero and UpdateListItem puts each row at the origin.
  if (m_uiGrid) {
    m_posParam = {m_uiGrid->cellWidth, m_uiGrid->cellHeight,
                  m_uiGrid->arrangement == UIGrid::Arrangement::Horizontal ? 1.0f : 0.0f,
                  m_uiGrid->arrangement == UIGrid::Arrangement::Vertical ? 1.0f : 0.0f};
  }
}

void LoopScrollView::Init(bool clickItem) {
  SetInit();
  m_itemList.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    auto child = transform().GetChild(i);
    auto& row = child->gameObject();
    auto widget = row.GetComponent<UIWidget>();
    if (!widget) widget = row.AddComponent<UIWidget>();
    row.SetName(std::to_string(m_itemList.size()));
    m_itemList.push_back(widget);
    if (clickItem) {
      // Touches reach any active object here, so a row needs no collider to be tapped.
      auto listener = UIEventListener::Get(row);
      // Clearing first keeps a second Init from calling OnClickListItem twice for one tap.
      listener->onClick.Clear();
      listener->onClick.Add(this, &LoopScrollView::OnClickListItem);
    }
  }
}

void LoopScrollView::UpdateListItem(int count) {
  m_startIndex = 0;
  m_MaxCount = count;
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    auto& widget = m_itemList[i];
    if (!widget) continue;
    auto& row = widget->gameObject();
    const float index = static_cast<float>(i);
    row.SetName(std::to_string(i));
    for (auto& w : row.GetComponentsInChildren<UIWidget>(true)) w->MarkAsChanged();
    row.SetActive(static_cast<int>(i) < count);
    // Row i lies i cells down the negative axis: with a vertical grid and cell height 80, row 3 is
    // at y = -240.
    row.transform().SetLocalPosition(
        {-index * m_posParam[0] * m_posParam[2], -index * m_posParam[1] * m_posParam[3], 0.0f});
  }
}

void LoopScrollView::SetDelegate(OnItemChange onItemChange, OnClickItem onClickItem) {
  m_pItemChangeCallBack = std::move(onItemChange);
  if (onClickItem) m_pOnClickItemCallBack = std::move(onClickItem);
}

void LoopScrollView::Refresh() {
  // The callback may call back into the list: walk a copy of the row order.
  const auto rows = m_itemList;
  for (const auto& widget : rows)
    if (widget && m_pItemChangeCallBack)
      m_pItemChangeCallBack(widget->gameObject(), RowIndex(widget->gameObject()));
}

void LoopScrollView::ScrollViewDragStart() {
  m_inDraging = true;
  AfterDraggingTime = 0.0f;
}

void LoopScrollView::ScrollViewDragEnd() {
  m_inDraging = false;
  AfterDraggingTime = 0.1f;
  RefreshDraggingTime = 0.0f;
}

void LoopScrollView::OnClickListItem(engine::GameObject& row) {
  if (m_pOnClickItemCallBack) m_pOnClickItemCallBack(row, RowIndex(row));
}

void LoopScrollView::KeepWithinPanel(bool on) {
  if (m_scrollView) m_scrollView->restrictWithinPanel = on;
}

void LoopScrollView::LateUpdate() {
  if (m_itemList.size() < 2) {
    KeepWithinPanel(true);
    return;
  }
  auto& first = m_itemList.front();
  auto& last = m_itemList.back();
  if (!first || !last) return;
  const bool firstVisible = first->isVisible();
  const bool lastVisible = last->isVisible();
  // Both ends visible or both hidden gives no side to extend, so nothing moves.
  if (firstVisible == lastVisible) {
    KeepWithinPanel(true);
    return;
  }
  // Recycling goes on briefly after a release: with 0.02 s frames the third one leaves 0.04 of the
  // 0.1, the fourth brings it below zero and the fifth returns here.
  if (!m_inDraging && AfterDraggingTime <= 0.0f) return;
  RefreshDraggingTime += engine::Time::deltaTime();
  if (RefreshDraggingTime <= 0.05f) return;
  AfterDraggingTime -= RefreshDraggingTime;

  const bool toFront = firstVisible;
  // Copies, because first and last refer to elements of m_itemList that the erase and insert below
  // shift or remove.
  engine::Ref<UIWidget> mover = toFront ? last : first;
  engine::Ref<UIWidget> anchor = toFront ? first : last;
  const float direction = toFront ? 1.0f : -1.0f;
  const int anchorIndex = RowIndex(anchor->gameObject());
  const int moverIndex = RowIndex(mover->gameObject());
  // With 20 items the anchor must be 1 to 18, so the new index stays within 0 to 19; a name that
  // reads as -1 also stops here.
  if (!(m_startIndex < anchorIndex && anchorIndex < m_MaxCount - 1)) {
    KeepWithinPanel(true);
    return;
  }
  auto& moverTransform = mover->transform();
  moverTransform.SetLocalPosition(
      anchor->transform().localPosition() +
      direction * glm::vec3(m_posParam[0] * m_posParam[2], m_posParam[1] * m_posParam[3], 0.0f));
  if (toFront) {
    m_itemList.pop_back();
    m_itemList.insert(m_itemList.begin(), mover);
  } else {
    m_itemList.erase(m_itemList.begin());
    m_itemList.push_back(mover);
  }
  // With rows 3 to 8 and only 3 visible of the two ends, 8 is the mover and becomes 2; the other
  // way round 3 becomes 9.
  const int newIndex = moverIndex > anchorIndex ? anchorIndex - 1 : anchorIndex + 1;
  mover->gameObject().SetName(std::to_string(newIndex));
  // Name, place and list order are settled by now, so a callback that calls Refresh gets the new
  // index.
  if (m_pItemChangeCallBack) m_pItemChangeCallBack(mover->gameObject(), newIndex);
  KeepWithinPanel(newIndex >= m_MaxCount - 1);
}

}  // namespace widgets
