// The screen the client draws on: its size in pixels and its density. Headless, so the size is a
// setting (tests and the executable pin it); the default is the 1136 x 640 landscape screen the
// UI is laid out for.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Refused (logged) unless both sizes are at least 1.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine
