// Drives a label that blinks and swaps between two texts: an alpha from a fixed 4.6 s cycle for
// every physics step, and a parity that flips once per cycle while the label is nearly
// invisible, so that the owner changes the text unseen.
#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/Time.h"

class ChangeContentAlpha {
 public:
  struct Keyframe {
    float time;
    float value;
  };

  // One physics step: the alpha to show, in [0, 1], and in `count` the parity of the text to
  // show. Inline with the cycle's keys as constants, so that a step of the three seconds' hold,
  // where the alpha stays 1, comes to the time added and two compares.
  float ClaculateKeyValue(int& count) {
    time += engine::Time::fixedDeltaTime();
    count = changeCount % 2;
    // The hold between the first two keys answers first: its value 1 is above the dip's
    // threshold, so the dip is open again, as the curve's step below would leave it.
    const bool pastFirst = time > keyframes[0].time;
    if (pastFirst && time <= keyframes[1].time) {
      isLock = false;
      return 1.0f;
    }
    if (time >= keyframes.back().time) {
      time = 0.0f;
      return 1.0f;
    }
    // The curve's value, without testing again the keys just passed: past the hold it is the
    // curve from the span after it, and at or before the first key it is that key's value.
    const float value = pastFirst ? EvaluateFrom<2>(time) : keyframes.front().value;
    if (value <= 0.1f && !isLock) {
      ++changeCount;
      count = changeCount % 2;
      isLock = true;
    }
    if (value >= 0.1f) isLock = false;
    return value;
  }
  // The curve at `t`: between two keys the value follows 3s^2 - 2s^3 (flat at both keys). The
  // keys are walked at compile time, so that each span's length and rise are constants: the
  // same float operations as a walk over the array at run time, on the same values.
  static constexpr float Evaluate(float t) {
    if (t <= keyframes.front().time) return keyframes.front().value;
    return EvaluateFrom<1>(t);
  }

 private:
  // The curve at `t`, later than key I - 1.
  template <std::size_t I>
  static constexpr float EvaluateFrom(float t) {
    if constexpr (I == keyframes.size()) {
      return keyframes.back().value;
    } else {
      constexpr Keyframe a = keyframes[I - 1];
      constexpr Keyframe b = keyframes[I];
      if (t <= b.time) {
        constexpr float rise = b.value - a.value;
        // A hold between two keys of one value: the ease's term is a zero rise times a positive
        // number, so the value is the key's.
        if constexpr (rise == 0.0f) {
          return a.value;
        } else {
          constexpr float length = b.time - a.time;
          const float s = (t - a.time) / length;
          return a.value + rise * (s * s * (3.0f - 2.0f * s));
        }
      }
      return EvaluateFrom<I + 1>(t);
    }
  }

 public:
  static constexpr std::array<Keyframe, 4> keyframes{
      {{0.0f, 1.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}, {4.6f, 1.0f}}};
  static_assert(keyframes[0].value == 1.0f && keyframes[1].value == 1.0f &&
                    keyframes[1].time < keyframes[3].time,
                "the step's hold is the first two keys' value 1, before the cycle's end");
  float time = 0.0f;
  int changeCount = 0;
  bool isLock = false;  // a dip was counted and the value has not risen again
};
