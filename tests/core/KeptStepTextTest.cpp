// The kept step text: an amount within the run kept with the text reuses it, one outside is
// formatted anew, and the run taken never holds an amount of another text, whatever the guess.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/KeptStepText.h"
#include "core/StringUtils.h"

namespace {

TEST(KeptStepText, AnAmountWithinTheKeptRunReusesTheTextAndOneOutsideIsFormattedAnew) {
  KeptStepText kept;
  int formats = 0;
  const auto format = [&formats](int64_t value) {
    ++formats;
    return StringUtils::FormatResNum(value);
  };
  struct Case {
    int64_t value;
    int formatsAfter;  // formats run so far: the value and each end of a new run other than itself
  };
  for (const Case& c :
       {Case{4'000'013, 3}, Case{4'000'026, 3}, Case{4'099'999, 3}, Case{4'000'000, 3}, Case{4'100'000, 5},
        Case{4'099'999, 7}, Case{999, 8}, Case{999, 8}, Case{998, 9}, Case{-5, 10}, Case{1'500'000, 12}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(kept.Of(c.value, format, StringUtils::ResNumStep), StringUtils::FormatResNum(c.value));
    EXPECT_EQ(formats, c.formatsAfter);
  }
}

TEST(KeptStepText, AWrongGuessOrAThrowingFormatNeverKeepsATextForAnotherAmount) {
  // The guess names a run far wider than the text's step: its ends format otherwise, so only
  // the amount itself is kept and each other amount is formatted and shown as its own.
  const auto wide = [](int64_t value) {
    return std::pair<int64_t, int64_t>{value - 1'000'000, value + 1'000'000};
  };
  KeptStepText kept;
  for (const int64_t value : {4'000'013, 4'100'000, 3'999'999, 4'000'013, 12'345}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(kept.Of(value, StringUtils::FormatResNum, wide), StringUtils::FormatResNum(value));
  }
  // A format that throws for the amount leaves the kept text and run as they were; one that
  // throws at an end of the guess keeps the amount alone.
  const auto throwsAbove = [](int64_t limit) {
    return [limit](int64_t value) {
      if (value > limit) throw std::runtime_error("no text");
      return StringUtils::FormatResNum(value);
    };
  };
  KeptStepText guarded;
  EXPECT_EQ(guarded.Of(4'000'013, throwsAbove(4'050'000), StringUtils::ResNumStep), "4.0M");
  EXPECT_THROW(guarded.Of(5'000'000, throwsAbove(4'050'000), StringUtils::ResNumStep), std::runtime_error);
  EXPECT_EQ(guarded.Of(4'000'000, throwsAbove(4'050'000), StringUtils::ResNumStep), "4.0M");
  EXPECT_EQ(guarded.Of(4'000'010, throwsAbove(0), StringUtils::ResNumStep), "4.0M");  // in the run kept
  EXPECT_THROW(guarded.Of(4'050'001, throwsAbove(4'050'000), StringUtils::ResNumStep), std::runtime_error);
}

}  // namespace
