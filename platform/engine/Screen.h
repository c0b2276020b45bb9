// The device's screen as the client sees it: the current resolution and whether it is full
// screen. Headless, nothing is drawn: the screen keeps the resolution a display would show, so
// code that fits its design size to the screen runs and can be checked.
#pragma once

#include <optional>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  // The current resolution in pixels.
  static int width();
  static int height();
  static Resolution currentResolution();
  static bool fullScreen();

  // Asks for a new resolution: the screen takes it at once (a display would at the end of the
  // frame). Sizes below 1 are refused (logged).
  static void SetResolution(int width, int height, bool fullscreen);
  // The last resolution asked for through SetResolution; empty while none was asked for.
  static std::optional<Resolution> requestedResolution();

  // The display the process runs on: its native resolution (windowed, nothing asked for yet).
  // 1920 x 1080 unless the executable or a test sets another one.
  static void SetDisplay(int width, int height);
};

}  // namespace engine
