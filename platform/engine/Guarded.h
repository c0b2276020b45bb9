// Runs a handler at a frame-loop boundary: a failure is logged through Debug::LogException and
// the caller goes on with the next handler.
#pragma once

#include <exception>

#include "platform/engine/Debug.h"

namespace engine {

template <class F>
bool RunGuarded(F&& handler) noexcept {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
  return false;
}

}  // namespace engine
