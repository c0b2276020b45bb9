// The pointer as the frame loop reads it: the mouse buttons (a finger counts as button 0) and the
// pointer's screen position. A driver (the executable's input source, or a test) reports changes
// between frames; a press or release reported now is seen by the next frame: GetMouseButtonDown
// and GetMouseButtonUp answer true during that one frame only.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Input {
 public:
  static constexpr int kButtonCount = 3;

  static bool GetMouseButton(int button);      // held now
  static bool GetMouseButtonDown(int button);  // pressed at the start of this frame
  static bool GetMouseButtonUp(int button);    // released at the start of this frame
  static glm::vec3 mousePosition();            // screen pixels, x from the left, y from the bottom

  // ---- the driver ----
  static void SetMouseButton(int button, bool pressed);
  static void SetMousePosition(const glm::vec3& position);
  // Forgets every button and the position (tests).
  static void Reset();
};

}  // namespace engine
