// Drives the UI the way a finger would, for tests and tools: a click is a press, a release and
// the click, delivered through the event system to the touched object's components (buttons,
// toggles, event listeners, ...); a drag is a press, a drag start, the moves, a drag end and a
// release. A touch reaches only an object active in the hierarchy that accepts touches (a
// button with isEnabled false does not). Each operation returns whether the touch was delivered.
//
// Objects are named by a path below a root ("BG/Type0/Btn_Sure"), or given directly.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace widgets {

class UIInput;
class UISlider;

class TouchDriver {
 public:
  static bool Click(engine::GameObject& target);
  static bool Click(const engine::Transform& root, std::string_view path);
  static bool Press(engine::GameObject& target, bool pressed);
  // Drags by `delta` screen pixels in `steps` equal moves.
  static bool Drag(engine::GameObject& target, const glm::vec2& delta, int steps = 1);
  static bool Drag(const engine::Transform& root, std::string_view path, const glm::vec2& delta,
                   int steps = 1);

  // Taps the input (selecting it), types the text one character at a time as a keyboard
  // would (each accepted character changes the value and notifies), and with `submit` presses
  // the return key. False when the input cannot be touched.
  static bool Type(UIInput& input, std::string_view text, bool submit = false);
  // Moves the slider's thumb to `value` with the finger (notifying as a player's move does).
  static bool SlideTo(UISlider& slider, float value);

  // The object at `path` below `root` (inactive ones too), or null.
  static engine::GameObject* Find(const engine::Transform& root, std::string_view path);
  // One line per object below `root` with its widgets' state, indented by depth: name, active
  // flag, and for each widget kind what a player would see (printed text, sprite, fill, value).
  static std::string Describe(const engine::GameObject& root);
};

}  // namespace widgets
