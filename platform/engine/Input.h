// The pointer as the frame loop reads it: the mouse buttons (a finger counts as button 0) and the
// pointer's screen position. A driver (the executable's input source, or a test) reports changes
// between frames; a press or release reported now is seen by the next frame: GetMouseButtonDown
// and GetMouseButtonUp answer true during that one frame only.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the frame sees it.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // screen pixels, from the bottom left
  glm::vec2 deltaPosition{0.0f};  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kButtonCount = 3;

  static bool GetMouseButton(int button);      // held now
  static bool GetMouseButtonDown(int button);  // pressed at the start of this frame
  static bool GetMouseButtonUp(int button);    // released at the start of this frame
  static glm::vec3 mousePosition();            // screen pixels, x from the left, y from the bottom
  // The fingers down now; a device without a touch screen has none.
  static int touchCount();
  static Touch GetTouch(int index);  // throws IndexOutOfRangeException outside [0, touchCount)

  // ---- the driver ----
  static void SetMouseButton(int button, bool pressed);
  static void SetMousePosition(const glm::vec3& position);
  // The fingers the next frames read, with their phases as the driver gives them.
  static void SetTouches(std::vector<Touch> touches);
  // Forgets every button, the position and the fingers (tests).
  static void Reset();
};

}  // namespace engine
