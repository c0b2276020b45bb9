// Drives a label that blinks and swaps between two texts: an alpha from a fixed 4.6 s cycle for
// every physics step, and a parity that flips once per cycle while the label is nearly
// invisible, so that the owner changes the text unseen.
#pragma once

#include <array>

class ChangeContentAlpha {
 public:
  struct Keyframe {
    float time;
    float value;
  };

  // One physics step: the alpha to show, and in `count` the parity of the text to show.
  float ClaculateKeyValue(int& count);
  // The curve at `t`: between two keys the value follows 3s^2 - 2s^3 (flat at both keys).
  float Evaluate(float t) const;

  std::array<Keyframe, 4> keyframes{{{0.0f, 1.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}, {4.6f, 1.0f}}};
  float time = 0.0f;
  int changeCount = 0;
  bool isLock = false;  // a dip was counted and the value has not risen again
};
