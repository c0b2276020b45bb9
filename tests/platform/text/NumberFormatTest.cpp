/*
 * Compares the text that ToString and ToShortestString give for numbers with fixed strings, and
 * for large seeded samples with a second way of getting the same text. One reference is the C
 * library's printf, which checks the fifteen digits a double is cut to. The other is the formatter
 * itself, given a pattern that must write the same by another route. The remaining tests cover
 * default text, standard letters, custom patterns, rounding on decimal digits and the formats that
 * must throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/text/FormatException.h"
#include "platform/text/NumberFormat.h"

namespace {

using text::ToShortestString;
using text::ToString;

// The text is made while the table is being built, so a row that throws ends the test before
// ExpectAll compares anything.
struct Case {
  std::string got;
  const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  // A row keeps no record of its value or format, so a failure is found by its index, counted from
  // 0 in the order of the table.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
  }
}

// Plain notation holds from 0.0001 up to below 1E+15; outside that the text turns scientific with
// at least two exponent digits. 0.1 + 0.2 shows as 0.3 because its error lies beyond the fifteenth
// digit, while "R" writes all seventeen. Negative zero loses its sign, and an infinity ignores the
// format.
TEST(NumberFormat, DefaultTextOfDoubleHasFifteenDigits) {
  ExpectAll({
      {ToString(0.1), "0.1"},
      {ToString(12.5), "12.5"},
      {ToString(-5000.0), "-5000"},
      {ToString(999.0), "999"},
      {ToString(0.1 + 0.2), "0.3"},
      {ToString(1.0 / 3), "0.333333333333333"},
      {ToString(1e14), "100000000000000"},
      {ToString(1e15), "1E+15"},
      {ToString(123456789012345680.0), "1.23456789012346E+17"},
      {ToString(0.0001), "0.0001"},
      {ToString(0.00001), "1E-05"},
      {ToString(-1.5e-10), "-1.5E-10"},
      {ToString(-0.0), "0"},
      {ToString(std::nan("")), "NaN"},
      {ToString(std::numeric_limits<double>::infinity()), "Infinity"},
      {ToString(-std::numeric_limits<double>::infinity(), "N2"), "-Infinity"},
      {ToString(0.1 + 0.2, "R"), "0.30000000000000004"},
      {ToString(1e15, "G"), "1E+15"},
  });
}

// Values drawn from a fixed seed, count of each kind: magnitudes spread evenly over 10^-2 to
// 10^16, amounts as the HUD shows them, and (when asked) halves at the third decimal.
void AddSampledValues(std::vector<double>& values, uint64_t seed, int count,
                      bool thirdDecimalHalves = false) {
  for (int i = 0; i < count; ++i) {
    // Unsigned arithmetic wraps modulo 2^64, so overflow is well defined here and a given seed
    // yields the same sequence on each run.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // The shift leaves 53 bits, which a double holds exactly, and the divisor is 2^53, so the
    // quotient can't round up to 1.
    const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;  // [0, 1)
    values.push_back(std::pow(10.0, -2 + 18 * unit));
    // The shift runs from 11 to 50 as i advances, so the integer shrinks from 53 bits to 14 and
    // the amounts range from trillions down to about 16. An integer below 50 gives a value just
    // under zero.
    values.push_back(static_cast<double>(seed >> (11 + i % 40)) / 1000.0 - 0.0499999);
    // The remainder gives 0 to 199.999 in thousandths, and the added 0.0005 puts a 5 in the fourth
    // decimal: 1234 becomes 1.2345, a half when three decimals are kept, as nearly as a double can
    // hold it.
    if (thirdDecimalHalves) values.push_back(static_cast<double>(seed % 200000) / 1000.0 + 0.0005);
  }
}

// The C library's "%.14E" (correctly rounded, half to even) with the exponent of three digits.
std::string PrintedFifteenDigits(double value) {
  // The value must be finite, since the printed text of an infinity or NaN has no 'E' to split at.
  // The longest result has 22 characters, so the buffer never cuts it.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14E", value);
  std::string text = buf;
  const size_t e = text.find('E');
  // Skips the 'E' and the sign after it. For 1E-05 this leaves "05", which is padded to "005" and
  // joined again to the part ending in "E-".
  std::string exponent = text.substr(e + 2);
  while (exponent.size() < 3) exponent.insert(0, "0");
  return text.substr(0, e + 2) + exponent;
}

TEST(NumberFormat, FifteenDigitsAreTheCorrectlyRoundedDigitsOfTheBinaryValue) {
  // E14 asks for one digit before the point and fourteen after, fifteen in all. In the ties the
  // sixteenth digit is exactly 5: 1 + 2^-15 is 1.000030517578125 and stays at ...812, as 2 is
  // even, while 1 + 3 * 2^-15 is 1.000091552734375 and goes up to ...438.
  std::vector<double> values = {
      0.1, 0.95, 0.9999999999999999, 1.0, 9.999999999999999, 99.99999999999999, 999.9999999999999,
      999.9500001, 12345.678, 1e14 - 1, 1e15 - 1, 1e15, 1e16, 0.09999999999999999, 1e-5, 123456789.123456789,
      // exact ties at the sixteenth digit: half to even, then one up
      1 + std::ldexp(1.0, -15), 1 + 3 * std::ldexp(1.0, -15), 10 + std::ldexp(1.0, -12),
      100 + 3 * std::ldexp(1.0, -9), 0.5 + std::ldexp(1.0, -16), 0.5 + 3 * std::ldexp(1.0, -16)};
  AddSampledValues(values, 0x9E3779B97F4A7C15ull, 4000);
  for (const double v : values) {
    // Both signs are tried because the digits have to be the same either way; a rule that rounded
    // towards one infinity would differ on the ties.
    for (const double x : {v, -v}) {
      EXPECT_EQ(ToString(x, "E14"), PrintedFifteenDigits(x)) << x;
    }
  }
}

TEST(NumberFormat, ShortestTextReadsBackAsTheSameDouble) {
  ExpectAll({
      {ToShortestString(999.0), "999"},
      {ToShortestString(12.5), "12.5"},
      {ToShortestString(-5000.0), "-5000"},
      {ToShortestString(0.1 + 0.2), "0.30000000000000004"},
      {ToShortestString(1.0 / 3), "0.3333333333333333"},
      {ToShortestString(123456789012345680.0), "1.2345678901234568E+17"},
      {ToShortestString(0.00001), "1E-05"},
      {ToShortestString(std::nan("")), "NaN"},
  });
}

// A float turns scientific at 1E+07, where a double waits until 1E+15: 9999999 stays plain and the
// next integer doesn't. 16777216 is exact as a float but has eight digits, so the default text
// rounds it to 1.677722E+07, and "R" gives it whole.
TEST(NumberFormat, DefaultTextOfFloatHasSevenDigits) {
  ExpectAll({
      {ToString(12345678.0f), "1.234568E+07"},
      {ToString(9999999.0f), "9999999"},
      {ToString(1e7f), "1E+07"},
      {ToString(0.1f), "0.1"},
      {ToString(1.1f * 3.0f), "3.3"},
      {ToString(1.5f), "1.5"},
      {ToString(-0.00001f), "-1E-05"},
      {ToString(16777216.0f), "1.677722E+07"},
      {ToString(16777216.0f, "R"), "16777216"},
      {ToString(1.1f * 3.0f, "R"), "3.30000019"},
      {ToString(0.1f, "G9"), "0.100000001"},
  });
}

TEST(NumberFormat, StandardFormats) {
  // G turns scientific when the exponent reaches the precision: 123456 has exponent 5, so G3 gives
  // 1.23E+05, while a bare G on an integer keeps all digits. X follows the width of the type, so
  // -1 is eight F's as an int and sixteen as an int64_t. The currency strings are split after \xA4
  // because a hex escape would otherwise take in the digit that follows.
  ExpectAll({
      {ToString(1234567.5, "N0"), "1,234,568"},
      {ToString(1234567, "N0"), "1,234,567"},
      {ToString(1234.56, "N1"), "1,234.6"},
      {ToString(-1234567.891, "N"), "-1,234,567.89"},
      {ToString(999.0, "N2"), "999.00"},
      {ToString(3.14159, "F2"), "3.14"},
      {ToString(7, "F2"), "7.00"},
      {ToString(0.000123, "F5"), "0.00012"},
      {ToString(1234567.891, "G7"), "1234568"},
      {ToString(12345678.0, "G7"), "1.234568E+07"},
      {ToString(0.0001234, "G3"), "0.000123"},
      {ToString(0.00001, "g2"), "1e-05"},
      {ToString(123456, "G3"), "1.23E+05"},
      {ToString(123456, "G"), "123456"},
      {ToString(0.1234, "P1"), "12.3 %"},
      {ToString(1, "P"), "100.00 %"},
      {ToString(-0.5, "P0"), "-50 %"},
      {ToString(255, "X8"), "000000FF"},
      {ToString(255, "x"), "ff"},
      {ToString(10, "X2"), "0A"},
      {ToString(-1, "X"), "FFFFFFFF"},
      {ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
      {ToString(5, "D3"), "005"},
      {ToString(-5, "D3"), "-005"},
      {ToString(0, "D"), "0"},
      {ToString(int64_t{123}, "D5"), "00123"},
      {ToString(12345.678, "E"), "1.234568E+004"},
      {ToString(0.0, "e2"), "0.00e+000"},
      {ToString(-0.00012345, "E3"), "-1.235E-004"},
      {ToString(1234.5, "C"),
       "\xC2\xA4"
       "1,234.50"},
      {ToString(-1, "C"),
       "(\xC2\xA4"
       "1.00)"},
      {ToString(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808"},
      {ToString(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {ToString(std::numeric_limits<uint32_t>::max()), "4294967295"},
      {ToString(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615"},
      {ToString(short{-12}), "-12"},
      {ToString(7, "N05"), "7.00000"},
      // A letter with three digits is no standard format but a custom pattern: "N", "1" and
      // two digit placeholders.
      {ToString(7, "N100"), "N107"},
  });
}

// Format strings round half away from zero on the decimal digits (15 for a double, 7 for a
// float); a result of zero carries no sign.
TEST(NumberFormat, FormatRoundingIsHalfAwayFromZeroOnDecimalDigits) {
  // Rounding acts on the decimal digits, not on the binary value. The double nearest 1.005 lies
  // slightly below it, but its fifteen digits read 1.00500000000000, so F2 sees a half and gives
  // 1.01. For the float 123456789 seven digits leave 1234568, and the remaining places are filled
  // with zeros.
  ExpectAll({
      {ToString(2.5, "F0"), "3"},
      {ToString(-2.5, "F0"), "-3"},
      {ToString(0.5, "F0"), "1"},
      {ToString(1.5, "F0"), "2"},
      {ToString(1.005, "F2"), "1.01"},
      {ToString(0.15, "F1"), "0.2"},
      {ToString(0.005, "N2"), "0.01"},
      {ToString(0.125f, "F2"), "0.13"},
      {ToString(123456789.0f, "F0"), "123456800"},
      {ToString(123456789.0, "F0"), "123456789"},
      {ToString(0.1f, "F10"), "0.1000000000"},
      {ToString(0.1, "F20"), "0.10000000000000000000"},
      {ToString(-0.4, "F0"), "0"},
      {ToString(-0.001, "F2"), "0.00"},
      {ToString(-0.004, "P0"), "0 %"},
      {ToString(9.995, "F2"), "10.00"},
      {ToString(999999.95, "N1"), "1,000,000.0"},
  });
}

TEST(NumberFormat, CustomPatterns) {
  // A 0 always writes a digit and a # only a significant one. Commas at the end of the integer
  // part divide by a thousand each: 1234567890 with "0,," is 1234.56789, written as 1235. The
  // section is chosen after rounding, so -0.4 takes the zero section, or the first one without a
  // sign where there are only two. An empty negative section falls back to the first, with a
  // minus.
  ExpectAll({
      {ToString(1234567, "###,###"), "1,234,567"},
      {ToString(0, "###,###"), ""},
      {ToString(-1234, "###,###"), "-1,234"},
      {ToString(999, "###,###"), "999"},
      {ToString(1234567.5, "###,###"), "1,234,568"},
      {ToString(0.3, "###,###"), ""},
      {ToString(12345, "##,###"), "12,345"},
      {ToString(1.9490001, "#0.0"), "1.9"},
      {ToString(0.9500001, "#0.0"), "1.0"},
      {ToString(0.0, "#0.0"), "0.0"},
      {ToString(-0.04, "#0.0"), "0.0"},
      {ToString(0.05, "00.0%"), "05.0%"},
      {ToString(0.1234, "00.0%"), "12.3%"},
      {ToString(1.5, "00.0%"), "150.0%"},
      {ToString(0.0123, "0.0\xE2\x80\xB0"), "12.3\xE2\x80\xB0"},
      {ToString(7, "000"), "007"},
      {ToString(-7, "000"), "-007"},
      {ToString(1234, "000"), "1234"},
      {ToString(3, "0000"), "0003"},
      {ToString(1.005, "0.00"), "1.01"},
      {ToString(2.0, "0.00"), "2.00"},
      {ToString(0.125f, "0.00"), "0.13"},
      {ToString(1234.5, "#,##0.00"), "1,234.50"},
      {ToString(0.5, "#,##0.00"), "0.50"},
      {ToString(0.5, "#.##"), ".5"},
      {ToString(0, "#"), ""},
      {ToString(1234567890, "0,,"), "1235"},
      {ToString(12345, "0.###E+0"), "1.235E+4"},
      {ToString(0.00012, "0.0e0"), "1.2e-4"},
      {ToString(0, "0.0E+00"), "0.0E+00"},
      {ToString(5, "'#'0"), "#5"},
      {ToString(5, "\\#0"), "#5"},
      {ToString(3, "0' items'"), "3 items"},
      {ToString(5, "0;(0);zero"), "5"},
      {ToString(-5, "0;(0);zero"), "(5)"},
      {ToString(0, "0;(0);zero"), "zero"},
      {ToString(-0.4, "0;(0);zero"), "zero"},
      {ToString(-0.4, "0;(0)"), "0"},
      {ToString(-5, "0;;zero"), "-5"},
      {ToString(12, "[0]"), "[12]"},
  });
}

// Patterns of plain placeholders ("#0.0", "0.00") against the same pattern with an empty quoted
// literal after it, which writes nothing and so must give the same text through the general walk
// of a pattern: values over eighteen decades, amounts as the bar shows them, halves at each
// decimal, the edges of each power of ten, either sign.
TEST(NumberFormat, PlainPlaceholderPatternsWriteAsTheGeneralPatternWalk) {
  // nextafter(1e15, 0.0) is 999999999999999.875, which becomes 1E+15 at fifteen digits, so the
  // carry adds a digit to the integer part. The 9.95 and 999.95 kinds do the same at one decimal.
  std::vector<double> values = {0.0,
                                0.04,
                                0.05,
                                0.0999999,
                                0.1,
                                0.15,
                                0.25,
                                0.45,
                                0.5,
                                0.55,
                                0.95,
                                0.9500001,
                                0.9999999,
                                1.0,
                                1.05,
                                1.25,
                                1.9490001,
                                9.95,
                                9.9999,
                                99.95,
                                999.95,
                                999.9499,
                                1000.0,
                                1234.5678,
                                1.005,
                                2.675,
                                1e14 - 0.5,
                                1e15 - 1,
                                1e15,
                                1e16,
                                1e-5,
                                123456789.125,
                                std::nextafter(0.1, 0.0),
                                std::nextafter(1e15, 0.0)};
  AddSampledValues(values, 0x2545F4914F6CDD1Dull, 3000, true);
  const char* const patterns[] = {"0",    "#0",    "00",   "###0",   "00000000", "0.0",
                                  "#0.0", "000.0", "0.00", "##0.00", "0.000"};
  // The two calls only have to agree with each other, which lets thousands of values be checked
  // without expected strings. A mistake common to both routes would pass here, so the fixed rows
  // at the end of the test anchor the result.
  for (const char* pattern : patterns) {
    const std::string general = std::string(pattern) + "''";
    for (const double v : values) {
      for (const double x : {v, -v}) {
        EXPECT_EQ(ToString(x, pattern), ToString(x, general)) << pattern << " of " << x;
      }
    }
  }
  // Taking 0.0499999 off first keeps an amount from being shown larger than it is: 999.9500001
  // alone would round to 1000.0, but 999.9000002 gives 999.9. For -0.6 the rounded -1 is padded to
  // two digits and the sign goes in front.
  ExpectAll({
      {ToString(999.9500001 - 0.0499999, "#0.0"), "999.9"},
      {ToString(0.9500001 - 0.0499999, "#0.0"), "0.9"},
      {ToString(-0.3, "0"), "0"},
      {ToString(-0.6, "00"), "-01"},
      {ToString(12.3456, "000.000"), "012.346"},
  });
}

// The same letter can be valid for one type and not for another: R is refused for an integer, D
// and X for a floating value. A lone unknown letter, even with a digit as in K1, counts as a bad
// standard format and isn't written out as a custom pattern.
TEST(NumberFormat, BadStandardFormatThrows) {
  EXPECT_THROW(ToString(5, "Z"), text::FormatException);
  EXPECT_THROW(ToString(5, "R"), text::FormatException);
  EXPECT_THROW(ToString(2.5, "D2"), text::FormatException);
  EXPECT_THROW(ToString(2.5f, "X"), text::FormatException);
  EXPECT_THROW(ToString(2.5, "K1"), text::FormatException);
}

// A bool needs handling of its own, since converted to an integer it would be written as 1 or 0.
TEST(NumberFormat, BoolText) {
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(false), "False");
}

}  // namespace
