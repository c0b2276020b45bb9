#include "platform/engine/Screen.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1136;
  int height = 640;
  float dpi = 160.0f;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() {
  return State().width;
}
int Screen::height() {
  return State().height;
}
float Screen::dpi() {
  return State().dpi;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogError(fmt::format("Screen::SetResolution: refused {} x {}", width, height));
    return;
  }
  State().width = width;
  State().height = height;
}

void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
}

}  // namespace engine
