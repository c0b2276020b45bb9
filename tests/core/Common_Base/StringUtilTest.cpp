/*
 * Checks the small text helpers mostly at their edges: empty and null input, unusual whitespace,
 * and placeholders without an argument.
 */
#include <gtest/gtest.h>

#include "core/Common_Base/StringUtil.h"

namespace {

using Common_Base::StringUtil;

TEST(StringUtil, TrimAndWhitespace) {
  // The vertical tab does not count as whitespace here, unlike in C's isspace, so "\v a" keeps its
  // start.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"\t a b \r\n", "a b"}, {"\v a", "\v a"}, {"a\f", "a"}, {" ", ""}, {"", ""}, {"x", "x"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(StringUtil::trim(input), expected) << input;
  for (char c : {'\t', '\n', '\f', '\r', ' '}) EXPECT_TRUE(StringUtil::isWhitespace(c)) << int(c);
  for (char c : {'\v', 'a', '\0'}) EXPECT_FALSE(StringUtil::isWhitespace(c)) << int(c);
  // For a text only the first character decides, and an empty text has none.
  EXPECT_FALSE(StringUtil::isWhitespace(std::string_view()));
  EXPECT_TRUE(StringUtil::isWhitespace(" x"));
  EXPECT_FALSE(StringUtil::isWhitespace("x "));
}

TEST(StringUtil, NullOrEmptySubstituteAndCase) {
  // The cast gives the null the type of a C string, which a bare nullptr lacks.
  EXPECT_TRUE(StringUtil::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringUtil::IsNullOrEmpty(""));
  EXPECT_TRUE(StringUtil::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(StringUtil::IsNullOrEmpty(" "));
  const std::vector<text::Arg> args = {1, "b"};
  EXPECT_EQ(StringUtil::substitute("{0}-{1}", args), "1-b");
  // Index 2 is past the two arguments, so the placeholder becomes empty text instead of staying or
  // throwing.
  EXPECT_EQ(StringUtil::substitute("{2}", args), "");
  EXPECT_TRUE(StringUtil::isEqualIgnoreCase("AbC", "aBc"));
  EXPECT_FALSE(StringUtil::isEqualIgnoreCase("ab", "abc"));
  EXPECT_FALSE(StringUtil::isEqualIgnoreCase("a", "b"));
}

}  // namespace
