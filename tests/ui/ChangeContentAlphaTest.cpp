#include <gtest/gtest.h>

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

}  // namespace
