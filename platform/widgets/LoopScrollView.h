// A recycling list on the grid object inside a scroll view: the grid's children, made by the
// template, are the only rows there will ever be. They are laid out once along the grid's axis;
// while the player drags, the row at the far end moves next to the row at the near end, takes
// the next data index and is filled by the owner. A row's data index is its object's name in
// decimal. The list knows nothing of the data beyond its count.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class LoopScrollView : public engine::Behaviour {
 public:
  // A row object and the data index it must show / that was tapped.
  using OnItemChange = std::function<void(engine::GameObject&, int)>;
  using OnClickItem = std::function<void(engine::GameObject&, int)>;

  LoopScrollView() = default;
  // A copy sets itself up again from its own tree.
  LoopScrollView(const LoopScrollView& other) : engine::Behaviour(other) {}

  // Collects the grid's children as rows named by position; with clickItem every row is tappable.
  void Init(bool clickItem);
  // The data count: rows back at index = position, those below the count shown, the rest hidden.
  void UpdateListItem(int count);
  // The fill callback (null clears it) and the click callback (null keeps the earlier one).
  void SetDelegate(OnItemChange onItemChange, OnClickItem onClickItem);
  // Calls the fill callback for every row, hidden ones included, with the index in its name.
  void Refresh();

  const std::vector<engine::Ref<UIWidget>>& Rows() const { return m_itemList; }
  int MaxCount() const { return m_MaxCount; }
  bool InDraging() const { return m_inDraging; }
  // The data index a row shows (its name), or -1 for a name that is not one.
  static int RowIndex(const engine::GameObject& row);

 protected:
  void Awake() override { SetInit(); }
  void LateUpdate() override;

 private:
  void SetInit();
  void ScrollViewDragStart();
  void ScrollViewDragEnd();
  void OnClickListItem(engine::GameObject& row);
  void KeepWithinPanel(bool on);

  std::vector<engine::Ref<UIWidget>> m_itemList;  // rows from the lowest data index to the highest
  std::array<float, 4> m_posParam{};              // cell width, cell height, horizontal flag, vertical flag
  engine::Ref<engine::Transform> m_cachedTransform;
  int m_startIndex = 0;
  int m_MaxCount = 0;
  OnItemChange m_pItemChangeCallBack;
  OnClickItem m_pOnClickItemCallBack;
  engine::Ref<UIScrollView> m_scrollView;
  engine::Ref<UIGrid> m_uiGrid;
  bool isSetInit = false;
  bool m_inDraging = false;
  float AfterDraggingTime = 0.0f;
  float RefreshDraggingTime = 0.0f;
};

}  // namespace widgets
