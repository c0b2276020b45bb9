/*
 * Runs composite format strings through Format and compares the whole text. One table pairs each
 * format with an argument list and its result, and a second holds formats that must end in a
 * FormatException. Both pass their vectors as a span, while the test between them calls Format
 * with loose arguments, with none, and with a vector.
 */
#include <gtest/gtest.h>

#include "platform/text/Format.h"

namespace {

using text::Arg;
using text::Format;

struct Case {
  const char* format;
  std::vector<Arg> args;
  const char* expected;
};

TEST(Format, CompositeItems) {
  const std::vector<Case> cases = {
      {"{0}", {5}, "5"},
      {"Lv {0}", {12}, "Lv 12"},
      {"{1:F0}{0}", {1, 2.5}, "31"},
      {"{0} {1} {2} {3}", {"a", true, 3u, int64_t{-4}}, "a True 3 -4"},
      {"{0:N1}KM", {1234.56f}, "1,234.6KM"},
      {"-{0:N1}%", {12.25f}, "-12.3%"},
      {"{0:F0}%", {12.5}, "13%"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {12345678.0f}, "1.234568E+07"},
      {"{0}", {0.1 + 0.2}, "0.3"},
      {"[{0,5}]", {"ab"}, "[   ab]"},
      {"[{0,-5}]", {"ab"}, "[ab   ]"},
      {"[{0,1}]", {"abc"}, "[abc]"},
      {"[{0,3}]", {"\xE6\x97\xA5\xE6\x9C\xAC"}, "[ \xE6\x97\xA5\xE6\x9C\xAC]"},  // two units
      {"[{0,-3}]", {"\xF0\x9F\x98\x80"}, "[\xF0\x9F\x98\x80 ]"},                 // one surrogate pair
      {"[{0,6:F1}]", {-2.25}, "[  -2.3]"},
      {"[{0 ,4:D2}]", {5}, "[  05]"},
      {"{0:N1}", {"text"}, "text"},
      {"{0:X}", {true}, "True"},
      {"[{0}]", {Arg()}, "[]"},
      {"[{0}]", {static_cast<const char*>(nullptr)}, "[]"},
      {"{{0}}", {1}, "{0}"},
      {"{{{0}}}", {7}, "{7}"},
      {"{0:0}}}", {5}, "5}"},
      {"{0:yyyy-MM-dd}", {text::DateTime(2024, 3, 5)}, "2024-03-05"},
      {"{0}", {text::TimeSpan(0, 1, 5)}, "00:01:05"},
      {"{0}{0}", {'x'}, "xx"},
      {"no items", {}, "no items"},
  };
  // Example: "{1:F0}{0}" with 1 and 2.5 writes item 1 first, rounded to 3, then item 0, giving
  // "31". A width counts UTF-16 units, so the one character that is a surrogate pair fills two of
  // three places and gets one space.
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.format, std::span<const Arg>(c.args)), c.expected) << c.format;
  }
}

TEST(Format, VariadicFormOwnsItsArguments) {
  const std::string name = "Varn";
  EXPECT_EQ(Format("{0}:{1:000}:{2}", name, 7, std::string_view("x")), "Varn:007:x");
  EXPECT_EQ(Format("plain"), "plain");
  const std::vector<Arg> list = {1, "b"};
  EXPECT_EQ(Format("{1}{0}", list), "b1");
}

TEST(Format, ErrorsThrowFormatException) {
  const std::vector<std::pair<const char*, std::vector<Arg>>> cases = {
      {"{1}", {1}},
      {"{0}", {}},
      {"{0", {1}},
      {"{", {1}},
      {"}", {1}},
      {"a}b", {1}},
      {"{a}", {1}},
      {"{-1}", {1}},
      {"{ 0}", {1}},
      {"{0:N1", {1}},
      {"{0,}", {1}},
      {"{0,-}", {1}},
      {"{0,x}", {1}},
      {"{0}}", {1}},
      {"{0:{}", {1}},
      {"{0:Z}", {5}},
      {"{0:D2}", {2.5}},
      {"{0:X}", {2.5f}},
      {"{0:Q}", {text::DateTime()}},
      {"{0:hh:mm}", {text::TimeSpan(1)}},
  };
  // The last rows are well formed but ask for a specifier that the argument's type refuses: D2
  // fails for 2.5, though the table of good cases uses it on the integer 5.
  for (const auto& [format, args] : cases) {
    EXPECT_THROW(Format(format, std::span<const Arg>(args)), text::FormatException) << format;
  }
}

}  // namespace
