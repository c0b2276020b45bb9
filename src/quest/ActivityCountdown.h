// The countdown a list entry and the solo window run: seconds as a float that lose the frame
// time, the label redrawn when the whole-second part changes.
#pragma once

#include <cstdint>
#include <string>

struct ActivityCountdown {
  float seconds = 0.0f;
  int64_t shownSecond = -1;  // the whole second drawn last; -1 before the first draw

  void Set(int64_t remaining) {
    seconds = static_cast<float>(remaining);
    shownSecond = -1;
  }
  // Takes the frame time off; true when the countdown has just reached 0 (it stays at 0).
  bool Step(float deltaTime) {
    if (seconds <= 0.0f) return false;
    seconds -= deltaTime;
    if (seconds > 0.0f) return false;
    seconds = 0.0f;
    return true;
  }
  // True when the whole-second part changed since the last draw (and marks it drawn).
  bool Changed() {
    const auto whole = static_cast<int64_t>(seconds);
    if (whole == shownSecond) return false;
    shownSecond = whole;
    return true;
  }
};
