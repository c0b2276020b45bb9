#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "ui/ChangeContentAlpha.h"

namespace {

TEST(ChangeContentAlphaTest, TheAlphaHoldsThreeSecondsAndTheParityFlipsOncePerCycleWhileHidden) {
  engine::Engine eng;  // fixed step 0.02 s
  ChangeContentAlpha blink;
  int lastCount = 0;
  int flips = 0;
  int wraps = 0;
  float flipTime = -1.0f;
  for (int step = 1; step <= 700; ++step) {
    int count = -1;
    const float alpha = blink.ClaculateKeyValue(count);
    const float t = blink.time;  // time into the cycle
    if (t < 3.0f - 1e-4f) {
      EXPECT_FLOAT_EQ(alpha, 1.0f) << step;  // also on the wrapping step (t 0)
    }
    if (t == 0.0f) ++wraps;
    if (count != lastCount) {
      ++flips;
      if (flipTime < 0) flipTime = t;
      EXPECT_LE(alpha, 0.1f);  // swapped while nearly invisible
      lastCount = count;
    }
  }
  EXPECT_EQ(flips, 3);
  EXPECT_EQ(wraps, 3);
  EXPECT_NEAR(flipTime, 3.8f, 0.03f);
}

TEST(ChangeContentAlphaTest, TheCurveEasesBetweenTheKeys) {
  ChangeContentAlpha blink;
  EXPECT_FLOAT_EQ(blink.Evaluate(3.5f), 0.5f);
  EXPECT_FLOAT_EQ(blink.Evaluate(4.0f), 0.0f);
  EXPECT_NEAR(blink.Evaluate(4.3f), 0.5f, 1e-5);
  EXPECT_NEAR(blink.Evaluate(3.25f), 1.0f - 0.15625f, 1e-6);
}

// One step from each part of the cycle, with the dip open and counted: the alpha, the parity and
// the blink's state as the curve's value gives them (the hold, its two ends, the fall, the
// dip, the rise and the wrap).
TEST(ChangeContentAlphaTest, AStepFollowsTheCurveFromEveryPartOfTheCycle) {
  engine::Engine eng;  // fixed step 0.02 s
  const float dt = engine::Time::fixedDeltaTime();
  const float starts[] = {-0.02f, -0.01f, 0.0f,  0.5f, 2.97f, 2.98f, 2.99f, 3.0f,
                          3.5f,   3.9f,   3.99f, 4.0f, 4.1f,  4.3f,  4.58f, 4.59f};
  for (const float start : starts) {
    for (const bool locked : {false, true}) {
      for (const int changes : {0, 1, 2}) {
        ChangeContentAlpha blink;
        blink.time = start;
        blink.isLock = locked;
        blink.changeCount = changes;
        // The step as the curve gives it.
        float time = start + dt;
        int count = changes % 2;
        int changeCount = changes;
        bool isLock = locked;
        float alpha = 1.0f;
        if (time >= ChangeContentAlpha::keyframes.back().time) {
          time = 0.0f;
        } else {
          alpha = ChangeContentAlpha::Evaluate(time);
          if (alpha <= 0.1f && !isLock) {
            ++changeCount;
            count = changeCount % 2;
            isLock = true;
          }
          if (alpha >= 0.1f) isLock = false;
        }
        int shown = -1;
        EXPECT_EQ(blink.ClaculateKeyValue(shown), alpha) << start << " " << locked << " " << changes;
        EXPECT_EQ(shown, count) << start << " " << locked << " " << changes;
        EXPECT_EQ(blink.time, time) << start;
        EXPECT_EQ(blink.isLock, isLock) << start << " " << locked;
        EXPECT_EQ(blink.changeCount, changeCount) << start << " " << locked << " " << changes;
      }
    }
  }
}

// The curve as a walk over its keys at run time, each span's length and rise worked out at each
// call.
float CurveByWalk(float t) {
  const auto& keys = ChangeContentAlpha::keyframes;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const float startTime = keys[i - 1].time;
    const float endTime = keys[i].time;
    const float startValue = keys[i - 1].value;
    const float endValue = keys[i].value;
    if (t <= endTime) {
      const float rise = endValue - startValue;
      if (rise == 0.0f) return startValue;
      const float s = (t - startTime) / (endTime - startTime);
      return startValue + rise * (s * s * (3.0f - 2.0f * s));
    }
  }
  return keys.back().value;
}

// The curve gives the walk's value bit for bit: at the times a cycle of fixed steps reaches, at
// 50,000 times across the cycle and beyond both ends, and at each key and the floats beside it.
TEST(ChangeContentAlphaTest, TheCurveIsTheWalkOverItsKeysBitForBit) {
  std::vector<float> times;
  for (float t = 0.0f; t < 4.7f; t += 0.02f) times.push_back(t);
  for (int i = 0; i <= 50000; ++i) times.push_back(-0.1f + 4.8f * static_cast<float>(i) / 50000.0f);
  for (const auto& key : ChangeContentAlpha::keyframes)
    for (float t : {key.time, std::nextafter(key.time, -10.0f), std::nextafter(key.time, 10.0f)})
      times.push_back(t);
  for (const float t : times)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ChangeContentAlpha::Evaluate(t)),
              std::bit_cast<std::uint32_t>(CurveByWalk(t)))
        << t;
}

// Every alpha a step gives lies in [0, 1], so that a label's alpha setter, which clamps, shows it
// as it is: the hold and the wrap give 1, and the curve stays within [0, 1] at every float time
// of its moving spans, from the hold's end to the cycle's end.
TEST(ChangeContentAlphaTest, TheCurveStaysWithinZeroAndOneAtEveryTimeOfTheCycle) {
  const auto& keys = ChangeContentAlpha::keyframes;
  int outside = 0;
  std::size_t times = 0;
  for (float t = keys[1].time; t < keys.back().time; t = std::nextafter(t, keys.back().time), ++times) {
    const float value = ChangeContentAlpha::Evaluate(t);
    if (!(value >= 0.0f && value <= 1.0f)) ++outside;
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(times, std::size_t{5'000'000});
  engine::Engine eng;  // fixed step 0.02 s
  for (const float start : {-1.0f, 0.0f, 1.0f, 2.99f, 4.59f, 4.6f, 10.0f}) {
    ChangeContentAlpha blink;
    blink.time = start;
    int count = 0;
    const float alpha = blink.ClaculateKeyValue(count);
    EXPECT_TRUE(alpha >= 0.0f && alpha <= 1.0f) << start;
  }
}

}  // namespace
