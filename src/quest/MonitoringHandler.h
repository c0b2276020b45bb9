// The idle-guide monitor: counts the time without a touch in the home city and on the kingdom
// map and, after guideTime seconds, starts the no-operation guide. The frame driver steps it
// after the per-frame work of the managers.
#pragma once

class MonitoringHandler {
 public:
  // The current context's monitor, made when first used.
  static MonitoringHandler& Instance();

  // Each frame, after the managers' per-frame work. The count starts once the scene states and
  // the tutorial are there to tell where the player is.
  void OnFrame() {}

  float interval = 0;    // seconds without a touch
  float guideTime = 30;  // idle seconds before the guide starts
};
