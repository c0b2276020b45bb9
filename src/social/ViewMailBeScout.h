// The window of the reports of being scouted (210): one row for every such report of the store,
// newest first, with the scouted target, its place, the time and the scouting player.
#pragma once

#include "platform/engine/Task.h"
#include "social/ViewMailReportList.h"

class ViewMailBeScout : public ViewMailReportList {
 public:
  bool RefreshUI() override;
  ViewMailBeScout() = default;
  ViewMailBeScout(const ViewMailBeScout& other) : ViewMailReportList(other) {}

  static void ShowViewBeScout(const MailCell& mail);
  static void CloseBeScout();

 protected:
  int ListedType() const override;

 private:
  void FillRow(const engine::Transform& row, const MailCell& mail) const;
  engine::Task RepositionAtEndOfFrame();
};
