// The triggered guides that point a player at features after the tutorial: grows with the
// quest subsystem.
#pragma once

#include "core/ClientContext.h"

class GuideManageTrigger {
 public:
  GuideManageTrigger() = delete;

  // Group id of the reference guides the triggers start; set to 1000 by the data start-up.
  static int& guideID() { return ClientState<TriggerState>().guideID; }

 private:
  struct TriggerState {
    int guideID = 0;
  };
};
