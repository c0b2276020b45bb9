// Fills a window's recycling list for a new count of rows: the rows laid out again, each filled
// by the window, and the grid repositioned now and at its next step.
#pragma once

#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIGrid.h"

inline void FillLoopList(const engine::Ref<widgets::LoopScrollView>& list,
                         const engine::Ref<widgets::UIGrid>& grid, int count,
                         widgets::LoopScrollView::OnItemChange fill) {
  if (list) {
    list->Init(true);
    list->UpdateListItem(count);
    list->SetDelegate(std::move(fill), nullptr);
    list->Refresh();
  }
  if (grid) {
    grid->Reposition();
    grid->repositionNow = true;
  }
}
