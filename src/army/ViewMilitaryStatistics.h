// The army statistics window (window 26), opened from the headquarters window. Its sections
// grow with the army subsystem.
#pragma once

#include "ui/PopupPanel.h"

class ViewMilitaryStatistics : public PopupPanel {
 public:
  ViewMilitaryStatistics() = default;
  ViewMilitaryStatistics(const ViewMilitaryStatistics& other) : PopupPanel(other) {}

  // Opens window 26 under the centre anchor (remove time 5).
  static void ShowMilitaryStatistics();
};
