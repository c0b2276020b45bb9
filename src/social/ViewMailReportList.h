// A mail window that lists every report of one mail type in rows copied from its template: the
// row template, the grid and scroll bar, the rows made, and dropping the whole type.
#pragma once

#include <vector>

#include "social/ViewMailDetailBase.h"

namespace widgets {
class UIGrid;
class UIProgressBar;
}  // namespace widgets

class ViewMailReportList : public ViewMailDetailBase {
 public:
  ViewMailReportList() = default;
  ViewMailReportList(const ViewMailReportList& other) : ViewMailDetailBase(other) {}

  engine::Ref<engine::Transform> m_item;    // "ItemParent/Item", the row template
  engine::Ref<engine::Transform> m_gridTr;  // "MailScroll/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;         // "ScrollBar"
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // the rows made
  std::vector<const MailCell*> m_mailCellList;             // the reports listed (store records)

 protected:
  // The mail type whose reports the window lists.
  virtual int ListedType() const = 0;

  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;
  // Drops the listed reports of the mail box's tab and closes.
  void DelOnClick() override;

  // Destroys the rows made; each refresh starts with it.
  void ClearRows();
  // Lists the store's reports of the listed type.
  void CollectMails();
  // An active copy of the row template under the grid, kept in itemTrList; empty without them.
  engine::Ref<engine::Transform> AddRowCopy();
};
