/*
 * Holds the screen's size, mode and density as plain values in memory. SetResolution and
 * SetDisplay check the size before touching anything, then share Resize, so a refused call leaves
 * all state as it was.
 */
#include "platform/engine/Screen.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/ProjectionChanges.h"

namespace engine {

namespace {

struct ScreenState {
  bool fullScreen = false;
  float dpi = 160.0f;
  std::optional<Resolution> requested;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

bool Valid(const char* operation, int width, int height) {
  if (width >= 1 && height >= 1) return true;
  Debug::LogError(fmt::format("Screen::{}: refused {} x {}", operation, width, height));
  return false;
}

}  // namespace

// An equal size returns early: asking for 1136 x 640 on the default screen notes no projection
// change.
void Screen::Resize(int width, int height) {
  const Resolution size{width, height};
  if (s_current == size) return;
  s_current = size;
  ProjectionChanges::Note();  // the cameras' pixels and aspects follow the screen's size
}

bool Screen::fullScreen() {
  return State().fullScreen;
}
float Screen::dpi() {
  return State().dpi;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  if (!Valid("SetResolution", width, height)) return;
  ScreenState& state = State();
  Resize(width, height);
  state.fullScreen = fullscreen;
  // Set even when Resize found nothing to change, so asking for the current size still counts as a
  // request.
  state.requested = s_current;
}

std::optional<Resolution> Screen::requestedResolution() {
  return State().requested;
}

void Screen::SetDisplay(int width, int height) {
  if (!Valid("SetDisplay", width, height)) return;
  ScreenState& state = State();
  Resize(width, height);
  state.fullScreen = false;
  state.requested.reset();
}

void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
}

}  // namespace engine
