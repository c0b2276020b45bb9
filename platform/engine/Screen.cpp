#include "platform/engine/Screen.h"

#include "platform/engine/Debug.h"

namespace engine {

namespace {

struct ScreenState {
  Resolution current{1920, 1080};
  bool fullScreen = false;
  std::optional<Resolution> requested;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() {
  return State().current.width;
}
int Screen::height() {
  return State().current.height;
}
Resolution Screen::currentResolution() {
  return State().current;
}
bool Screen::fullScreen() {
  return State().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1) {
    Debug::LogError("Screen: a resolution needs a width and a height of 1 or more");
    return;
  }
  ScreenState& state = State();
  state.current = {width, height};
  state.fullScreen = fullscreen;
  state.requested = state.current;
}

std::optional<Resolution> Screen::requestedResolution() {
  return State().requested;
}

void Screen::SetDisplay(int width, int height) {
  ScreenState& state = State();
  state = ScreenState{};
  if (width >= 1 && height >= 1) state.current = {width, height};
}

}  // namespace engine
