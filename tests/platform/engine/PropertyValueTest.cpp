/*
 * Parses numbers and vectors from text and checks both the result and what is left in the target.
 * A table covers accepted and refused spellings, a sweep compares short decimals with the standard
 * library bit for bit, and the vector cases check separators and counts. Refused text must leave
 * the target as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/PropertyValue.h"

namespace {

using engine::ParsePropertyValue;

// Numbers as data files write them, whole ones (read by a short cut) beside the forms that are not.
TEST(PropertyValue, NumbersReadAsWritten) {
  struct Case {
    const char* text;
    std::optional<double> value;  // absent: refused
  };
  // Values are doubles and are narrowed to float for the comparison. 16777217 is 2^24 + 1, which a
  // float cannot hold, so it reads as 16777216.
  const Case cases[] = {
      {"0", 0.0},
      {"-40", -40.0},
      {"+7", 7.0},
      {"007", 7.0},
      {"1234567", 1234567.0},
      {"0.5", 0.5},
      {"-2.25", -2.25},
      {"12.", 12.0},
      {"0.1", 0.1},
      {".5", 0.5},
      {"-.75", -0.75},
      {"123.4567", 123.4567},
      {"1234.5678", 1234.5678},
      {"0.3e1", 3.0},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3", 1000.0},
      {"3E-1", 0.3},
      {"16777217", 16777216.0},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"1x", std::nullopt},
      {"1 ", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
  };
  for (const auto& c : cases) {
    // A value no row expects, so a refusal that still wrote to the target would show.
    float number = 99.0f;
    EXPECT_EQ(ParsePropertyValue(c.text, number), c.value.has_value()) << c.text;
    EXPECT_EQ(number, c.value ? static_cast<float>(*c.value) : 99.0f) << c.text;
  }
  float zero = 1.0f;
  ASSERT_TRUE(ParsePropertyValue("-0", zero));
  // Minus zero equals zero, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(zero == 0.0f && std::signbit(zero));
  double precise = 0;
  ASSERT_TRUE(ParsePropertyValue("123456789012", precise));
  EXPECT_EQ(precise, 123456789012.0);
}

// Every short decimal reads as std::from_chars reads it, to the bit, in floats and in doubles.
TEST(PropertyValue, ShortDecimalsReadAsFromCharsReadsThem) {
  for (int fraction = 0; fraction <= 4; ++fraction) {
    for (std::uint32_t digits = 0; digits < 200000; digits += 7) {
      std::string text = std::to_string(digits);
      if (fraction > 0) {
        // Pads with zeros so that a digit stands before the point: 7 with two fraction digits
        // becomes 007, then 0.07.
        text.insert(0, static_cast<std::size_t>(std::max(0, fraction + 1 - static_cast<int>(text.size()))),
                    '0');
        text.insert(text.size() - static_cast<std::size_t>(fraction), ".");
      }
      for (const std::string& written : {text, "-" + text}) {
        float single = 0, singleWanted = 0;
        double twice = 0, twiceWanted = 0;
        std::from_chars(written.data(), written.data() + written.size(), singleWanted);
        std::from_chars(written.data(), written.data() + written.size(), twiceWanted);
        ASSERT_TRUE(ParsePropertyValue(written, single)) << written;
        ASSERT_TRUE(ParsePropertyValue(written, twice)) << written;
        // Compared as bits because == would take 0 and -0 for the same number.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(single), std::bit_cast<std::uint32_t>(singleWanted))
            << written;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(twice), std::bit_cast<std::uint64_t>(twiceWanted)) << written;
      }
    }
  }
}

TEST(PropertyValue, VectorsTakeExactlyTheirCountOfNumbers) {
  glm::vec3 v{9.0f};
  EXPECT_TRUE(ParsePropertyValue("0 -40 0", v));
  EXPECT_EQ(v, glm::vec3(0.0f, -40.0f, 0.0f));
  EXPECT_TRUE(ParsePropertyValue(" 0.5, 0.5,1e1 ", v));
  EXPECT_EQ(v, glm::vec3(0.5f, 0.5f, 10.0f));
  // Too few, too many or malformed numbers refuse the whole vector, even when the first ones were
  // readable. A plus sign is refused here although a lone number may have one.
  for (const char* bad : {"1 2", "1 2 3 4", "1 2 x", "1 2 +3", "1,2,3e"}) {
    glm::vec3 kept{9.0f};
    EXPECT_FALSE(ParsePropertyValue(bad, kept)) << bad;
    EXPECT_EQ(kept, glm::vec3(9.0f)) << bad;
  }
}

}  // namespace
