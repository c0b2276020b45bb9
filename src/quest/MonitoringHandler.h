// The idle-guide monitor: counts the time without a touch in the home city and on the kingdom
// map and, after guideTime seconds, starts the no-operation guide of that scene. The frame driver
// steps it after the per-frame work of the managers.
#pragma once

class MonitoringHandler {
 public:
  // The current context's monitor, made when first used.
  static MonitoringHandler& Instance();

  // Each frame: outside the home city and the kingdom map the count runs only after the main
  // tutorial; a touch restarts it; no guide starts without the window registry, while an
  // exclusive window is open or the zombie event's reward waits; after guideTime seconds the
  // count restarts and the scene's idle guide starts (in the home city only without a popup).
  void OnFrame();

  float interval = 0;    // seconds without a touch
  float guideTime = 30;  // idle seconds before the guide starts
};
