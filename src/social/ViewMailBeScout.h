// The window of the reports of being scouted (210): one row for every such report of the store,
// newest first, with the scouted target, its place, the time and the scouting player.
#pragma once

#include <vector>

#include "platform/engine/Task.h"
#include "social/ViewMailDetailBase.h"

namespace widgets {
class UIGrid;
class UIProgressBar;
}  // namespace widgets

class ViewMailBeScout : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailBeScout() = default;
  ViewMailBeScout(const ViewMailBeScout& other) : ViewMailDetailBase(other) {}

  static void ShowViewBeScout(const MailCell& mail);
  static void CloseBeScout();

  engine::Ref<engine::Transform> m_item;    // "ItemParent/Item", the row template
  engine::Ref<engine::Transform> m_gridTr;  // "MailScroll/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;         // "ScrollBar"
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // the rows made
  std::vector<const MailCell*> m_mailCellList;             // the mails listed (store records)

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;
  // Drops the listed reports of the mail box's tab and closes.
  void DelOnClick() override;

 private:
  void FillRow(const engine::Transform& row, const MailCell& mail) const;
  engine::Task RepositionAtEndOfFrame();
};
