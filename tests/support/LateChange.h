// A behaviour that runs a change once, in its late update: listed between other late
// behaviours, the change lands after those enabled before it ran in that frame and before those
// enabled after it.
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Component.h"

namespace testsupport {

class LateChange : public engine::Behaviour {
 public:
  std::function<void()> change;

 protected:
  void LateUpdate() override {
    if (!change) return;
    const std::function<void()> now = std::move(change);
    change = nullptr;
    now();
  }
};

}  // namespace testsupport
