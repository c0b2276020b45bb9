// A notification between the mission window and the reward manager.
#pragma once

#include "platform/engine/Delegate.h"

class UIDelegate {
 public:
  UIDelegate() = delete;

  // Raised by the mission window each time it becomes active; the reward manager listens while
  // it is active. Raising it with no handler does nothing. One per client context.
  static engine::Delegate<void()>& OverseasSdkBindInfoUpdate();
};
