/*
 * Steps a repeating alpha curve by the fixed time step and flips a text parity once in each dip,
 * with isLock keeping one dip from being counted twice.
 */
#include "ui/ChangeContentAlpha.h"

#include <cstddef>

#include "platform/engine/Time.h"

float ChangeContentAlpha::Evaluate(float t) const {
  if (t <= keyframes.front().time) return keyframes.front().value;
  for (std::size_t i = 1; i < keyframes.size(); ++i) {
    const Keyframe& a = keyframes[i - 1];
    const Keyframe& b = keyframes[i];
    if (t <= b.time) {
      // With keys (3, 1) and (4, 0), t = 3.75 gives s = 0.75, an ease of 0.84375 and so 0.15625.
      const float s = (t - a.time) / (b.time - a.time);
      return a.value + (b.value - a.value) * (s * s * (3.0f - 2.0f * s));
    }
  }
  return keyframes.back().value;
}

float ChangeContentAlpha::ClaculateKeyValue(int& count) {
  time += engine::Time::fixedDeltaTime();
  count = changeCount % 2;
  if (time >= keyframes.back().time) {
    time = 0.0f;
    return 1.0f;
  }
  const float value = Evaluate(time);
  if (value <= 0.1f && !isLock) {
    ++changeCount;
    count = changeCount % 2;
    isLock = true;
  }
  if (value >= 0.1f) isLock = false;
  return value;
}
