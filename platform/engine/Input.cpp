/*
 * Holds one pointer state for the whole process, written by the driver's setters and read by the
 * frame's getters. Presses and releases are kept as frame numbers that the getters compare with
 * Time::frameCount(), so nothing has to clear them when a frame ends.
 */
#include "platform/engine/Input.h"

#include <array>
#include <string>

#include "platform/engine/EngineException.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct Button {
  bool held = false;
  int downFrame = -1;  // the frame that sees the press
  int upFrame = -1;    // the frame that sees the release
};

struct State {
  std::array<Button, Input::kButtonCount> buttons;
  glm::vec3 position{0.0f};
  std::vector<Touch> touches;
};

State& Pointer() {
  static State state;
  return state;
}

// Null when the index is out of range, which the getters answer as false.
const Button* ButtonOf(int button) {
  if (button < 0 || button >= Input::kButtonCount) return nullptr;
  return &Pointer().buttons[static_cast<size_t>(button)];
}

}  // namespace

bool Input::GetMouseButton(int button) {
  const Button* b = ButtonOf(button);
  return b && b->held;
}

bool Input::GetMouseButtonDown(int button) {
  const Button* b = ButtonOf(button);
  return b && b->downFrame == Time::frameCount();
}

bool Input::GetMouseButtonUp(int button) {
  const Button* b = ButtonOf(button);
  return b && b->upFrame == Time::frameCount();
}

glm::vec3 Input::mousePosition() {
  return Pointer().position;
}

void Input::SetMouseButton(int button, bool pressed) {
  if (button < 0 || button >= kButtonCount) return;
  Button& b = Pointer().buttons[static_cast<size_t>(button)];
  // A repeated report must not stamp again, or a held button would seem newly pressed.
  if (b.held == pressed) return;
  // held changes at once, the stamp names the next frame: pressed and released while frameCount()
  // is 10, a button has both stamps at 11 and held false.
  b.held = pressed;
  (pressed ? b.downFrame : b.upFrame) = Time::frameCount() + 1;
}

void Input::SetMousePosition(const glm::vec3& position) {
  Pointer().position = position;
}

int Input::touchCount() {
  return static_cast<int>(Pointer().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = Pointer().touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw IndexOutOfRangeException("Input::GetTouch: no touch " + std::to_string(index));
  return touches[static_cast<size_t>(index)];
}

void Input::SetTouches(std::vector<Touch> touches) {
  Pointer().touches = std::move(touches);
}

void Input::Reset() {
  Pointer() = State{};
}

}  // namespace engine
