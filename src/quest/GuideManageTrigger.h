// The triggered guides that point a player at features after the tutorial: grows with the
// quest subsystem.
#pragma once

#include "core/ClientContext.h"

class GuideManageTrigger {
 public:
  GuideManageTrigger() = delete;

  // Group id of the reference guides the triggers start; set to 1000 by the data start-up.
  static int& guideID() { return ClientState<TriggerState>().guideID; }
  static constexpr int kTriggerGuideId = 1000;
  // Start-up step: guideID becomes kTriggerGuideId.
  static void InitGuideID() { guideID() = kTriggerGuideId; }

 private:
  struct TriggerState {
    int guideID = 0;
  };
};
