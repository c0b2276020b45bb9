/*
 * Checks number and text helpers mostly through tables of inputs and expected texts: placeholder
 * formatting, grouped and shortened amounts, the range of amounts sharing a short text, and vector
 * parsing. The helpers differ in how they fail. Format turns a failure into empty text, StrToVec3
 * gives a zero vector for a wrong number of parts but throws for an unreadable part, and NumCommon
 * throws past its last unit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/StringUtils.h"
#include "platform/engine/EngineException.h"
#include "platform/text/FormatException.h"

namespace {

TEST(StringUtils, FormatGivesEmptyTextOnAnyFailure) {
  EXPECT_EQ(StringUtils::Format("{0}", 1), "1");
  EXPECT_EQ(StringUtils::Format("{0}+{1}={2:F1}", 1, 2, 3.0), "1+2=3.0");
  EXPECT_EQ(StringUtils::Format("Lv {0}", std::string("7")), "Lv 7");
  // The four failures here are an index past the arguments, an unclosed brace, an unknown number
  // format and a placeholder with no arguments at all.
  EXPECT_EQ(StringUtils::Format("{1}", 5), "");
  EXPECT_EQ(StringUtils::Format("{0", 5), "");
  EXPECT_EQ(StringUtils::Format("{0:Z}", 5), "");
  EXPECT_EQ(StringUtils::Format("{0}"), "");
  // The list overload takes mixed types; the indices pick them in reverse, and the bool is written
  // as "True".
  const std::vector<text::Arg> args = {"a", 2, true};
  EXPECT_EQ(StringUtils::Format("{2}{1}{0}", args), "True2a");
}

TEST(StringUtils, GroupedCounts) {
  // Halves round away from zero: 2.5 gives 3 and -999.5 gives -1,000. Zero and negative zero give
  // "0", yet 0.3 gives empty text. The smallest int64 is included because it has no positive
  // counterpart to negate to. FormatDiamon shortens from 10000 up but leaves negatives grouped,
  // and an estimated troop count (true) below 1000 shows as "~0".
  const std::vector<std::pair<std::string, const char*>> cases = {
      {StringUtils::FormatNum(0), "0"},
      {StringUtils::FormatNum(999), "999"},
      {StringUtils::FormatNum(1234567), "1,234,567"},
      {StringUtils::FormatNum(-1234), "-1,234"},
      {StringUtils::FormatNum(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
      {StringUtils::FormatNum(0.0), "0"},
      {StringUtils::FormatNum(-0.0), "0"},
      {StringUtils::FormatNum(0.3), ""},
      {StringUtils::FormatNum(2.5), "3"},
      {StringUtils::FormatNum(1234.5), "1,235"},
      {StringUtils::FormatNum(-999.5), "-1,000"},
      {StringUtils::FormatDiamon(9999), "9,999"},
      {StringUtils::FormatDiamon(10000), "10.0K"},
      {StringUtils::FormatDiamon(-20000), "-20,000"},
      {StringUtils::FormatResNum(1234567), "1.2M"},
      {StringUtils::FormatTroopsNum(true, 999), "~0"},
      {StringUtils::FormatTroopsNum(true, 1500), "~1.5K"},
      {StringUtils::FormatTroopsNum(true, -5), "~0"},
      {StringUtils::FormatTroopsNum(false, 999), "999"},
      {StringUtils::FormatTroopsNum(false, 0), "0"},
      {StringUtils::FormatTroopsNum(false, 25000), "25.0K"},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST(StringUtils, TheRunOfAnAmountsShortFormHoldsOnlyAmountsOfItsText) {
  // Below 1000 every amount is a run of its own. Up to the millions a run is exactly the tenth
  // of a unit holding the amount (the amounts just outside have another text); from the billions
  // on, where a text starts a ten-millionth of the unit early, it is that step less one amount at
  // each end. A run never reaches into another unit.
  struct Case {
    int64_t value, first, last;
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // For 2,500,000,001 the tenth of a billion starts at 2,500,000,000; a ten-millionth of the unit
  // is 100, so the text starts at 2,499,999,900 and the run one later, at 2,499,999,901. The run
  // of 1,000,000,000 does not start early, since that would reach into the millions, and the run
  // of kMax ends at kMax because int64 does.
  for (const Case& c :
       {Case{-5, -5, -5}, Case{999, 999, 999}, Case{1000, 1000, 1099}, Case{1999, 1900, 1999},
        Case{12'345, 12'300, 12'399}, Case{999'999, 999'900, 999'999}, Case{1'000'000, 1'000'000, 1'099'999},
        Case{4'000'013, 4'000'000, 4'099'999}, Case{1'000'000'000, 1'000'000'000, 1'099'999'898},
        Case{2'500'000'001, 2'499'999'901, 2'599'999'898},
        Case{999'999'999'999, 999'999'999'901, 999'999'999'999},
        Case{kMax, 9'199'999'900'000'000'001, kMax}}) {
    SCOPED_TRACE(c.value);
    const auto [first, last] = StringUtils::ResNumStep(c.value);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    const std::string text = StringUtils::FormatResNum(c.value);
    EXPECT_EQ(StringUtils::FormatResNum(first), text);
    EXPECT_EQ(StringUtils::FormatResNum(last), text);
    // From the billions on, the run is one amount short at each end, so its neighbours may still
    // share the text. The limit also keeps last + 1 from overflowing for kMax.
    if (c.value < 1'000'000'000) {
      EXPECT_NE(StringUtils::FormatResNum(first - 1), text);
      EXPECT_NE(StringUtils::FormatResNum(last + 1), text);
    }
  }
}

TEST(NumCommon, UnitsCutToOneDecimal) {
  // Digits are cut, never rounded: 1999 gives "1.9K" and "1K". Values below 1000 and negative ones
  // stay without a unit. After B the units go on as KB and MB, so 1e12 is "1.0KB".
  const std::vector<std::tuple<double, const char*, const char*>> cases = {
      // value, NumDotFormat, NumKFormat
      {999, "999", "999"},       {12.5, "12.5", "12.5"},      {999.5, "999.5", "999.5"},
      {-5000, "-5000", "-5000"}, {1000, "1.0K", "1K"},        {1999, "1.9K", "1K"},
      {12345, "12.3K", "12K"},   {12999, "12.9K", "12K"},     {999999, "999.9K", "999K"},
      {1000000, "1.0M", "1M"},   {2.5e9, "2.5B", "2B"},       {1e12, "1.0KB", "1KB"},
      {1e15, "1.0MB", "1MB"},    {9.99e20, "999.0E", "999E"},
  };
  for (const auto& [value, dot, k] : cases) {
    EXPECT_EQ(NumCommon::NumDotFormat(value), dot) << value;
    EXPECT_EQ(NumCommon::NumKFormat(value), k) << value;
  }
}

// Past the last unit the unit table has no entry: a checked failure, not a read past its end
// (and not an endless division of an infinity).
TEST(NumCommon, ValuesPastTheLastUnitFail) {
  for (double value : {1e21, std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(NumCommon::NumDotFormat(value), engine::IndexOutOfRangeException) << value;
    EXPECT_THROW(NumCommon::NumKFormat(value), engine::IndexOutOfRangeException) << value;
  }
}

TEST(StringUtils, StrToVec3) {
  // The number of parts is judged before their content, so "x", a single part, gives zeros instead
  // of an error. Spaces around a part are accepted, and -0 passes because it compares equal to 0.
  const std::vector<std::pair<const char*, glm::vec3>> cases = {
      {"1,2.5,-3", {1.0f, 2.5f, -3.0f}},
      {" 1 , 2 ,3 ", {1.0f, 2.0f, 3.0f}},
      {"0.1,1e2,-0", {0.1f, 100.0f, 0.0f}},
      {"", {0, 0, 0}},
      {"1,2", {0, 0, 0}},
      {"1,2,3,4", {0, 0, 0}},
      {"x", {0, 0, 0}},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(StringUtils::StrToVec3(input), expected) << input;
  for (const char* bad : {"a,b,c", "1,,3", "1,2,3x"}) {
    EXPECT_THROW(StringUtils::StrToVec3(bad), text::FormatException) << bad;
  }
  try {
    // 1e40 is past the largest float, about 3.4e38. The try block is there to check the message,
    // and the line after this one runs only if nothing was thrown.
    StringUtils::StrToVec3("1,2,1e40");
    ADD_FAILURE() << "a float too large for a float is refused";
  } catch (const text::OverflowException& overflow) {
    EXPECT_STREQ(overflow.what(), "Value was either too large or too small for a Single.");
  }
}

}  // namespace
