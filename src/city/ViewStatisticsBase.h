// The generic part of the statistics windows: a grid below the window filled with title rows
// and content rows, each a copy of a hidden template row of the window.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "ui/PopupPanel.h"

class ViewStatisticsBase : public PopupPanel {
 public:
  ViewStatisticsBase() = default;
  ViewStatisticsBase(const ViewStatisticsBase& other) : PopupPanel(other) {}  // finds its own widgets

  // A copy of the template under the grid, shown and appended to itemTrList; the grid is laid
  // out again.
  engine::Ref<engine::Transform> CreateItem(const engine::Ref<engine::Transform>& item);
  // Destroys every row object and empties the list.
  static void DestroyItem(std::vector<engine::Ref<engine::Transform>>& items);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_titleItem;    // "ItemParent/TitelItem"
  engine::Ref<engine::Transform> m_contentItem;  // "ItemParent/ContentItem"
  std::vector<engine::Ref<engine::Transform>> itemTrList;
  engine::Ref<engine::Transform> m_gridTr;  // "MailScroll/Grid"
  engine::Ref<widgets::UIGrid> m_grid;

 protected:
  void Awake() override;
  // Shown: InitData, then RefreshUI. Hidden: the rows are destroyed.
  void OnEnable() override;
  void OnDisable() override;
  virtual void InitData() {}
  virtual void RefreshUI() {}
};
