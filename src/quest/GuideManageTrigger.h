// The triggered guides that point a player at features after the tutorial: grows with the
// quest subsystem.
#pragma once

class GuideManageTrigger {
 public:
  GuideManageTrigger() = delete;

  // Group id of the reference guides the triggers start; set to 1000 by the data start-up.
  static inline int guideID = 0;
};
