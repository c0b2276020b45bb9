// The screen the client draws on: its resolution in pixels, whether it is full screen, and its
// density. Headless, nothing is drawn: the screen keeps the resolution a display would show, so
// the UI layout and the client's fit of its design size run and can be checked. The display is a
// setting (tests and the executable pin it); the default is the 1136 x 640 landscape screen the
// UI is laid out for.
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
  // The current resolution in pixels (read inline: the cameras compare it at every projection
  // check).
  static int width() { return s_current.width; }
  static int height() { return s_current.height; }
  static Resolution currentResolution() { return s_current; }
  static bool fullScreen();
  static float dpi();

  // Asks for a new resolution: the screen takes it at once (a display would at the end of the
  // frame). Refused (logged) unless both sizes are at least 1.
  static void SetResolution(int width, int height, bool fullscreen = false);
  // The last resolution asked for through SetResolution since the display was set; empty while
  // none was asked for.
  static std::optional<Resolution> requestedResolution();

  // The display the process runs on: its resolution, windowed, nothing asked for yet. Refused
  // (logged) unless both sizes are at least 1.
  static void SetDisplay(int width, int height);
  static void SetDpi(float dpi);

 private:
  // Takes a new size, counting a change of it in ProjectionChanges.
  static void Resize(int width, int height);

  static inline Resolution s_current{1136, 640};
};

}  // namespace engine
