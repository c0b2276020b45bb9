/*
 * Checks how attribute text becomes numbers and how a row reader fills typed fields from an
 * element's attributes. The parsing tests walk a list of cases, build a one-attribute document for
 * each and compare the result; text that is absent, malformed or out of range gives zero instead
 * of an error. The invariant parse functions are called directly where the reason for a failure
 * matters. The reader tests load small XML documents and read columns by name, where a missing
 * number becomes zero but a missing text throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/ClientDataExt.h"
#include "data/InvariantNumber.h"

namespace {

// One element with attribute "v" holding the text, or without it.
struct Element {
  // An empty optional adds no attribute at all, while "" adds one that is present but empty. The
  // case lists use both, since the two reach the parser as different inputs.
  explicit Element(const std::optional<std::string>& value) {
    node = document.append_child("Data");
    if (value) node.append_attribute("v") = value->c_str();
  }
  // The result is a handle into the document, so it must not be used after this Element is gone.
  // Without the attribute, pugixml returns an empty handle, which is the absent case.
  pugi::xml_attribute Attribute() const { return node.attribute("v"); }
  pugi::xml_document document;
  pugi::xml_node node;
};

// Out of range gives 0, not the nearest limit: 2147483647 is kept, 2147483648 becomes 0. White
// space around the number is skipped, but inside it ("- 7", "1 000") it makes the text invalid.
TEST(ClientDataExtHelper, TryParseIntCases) {
  const struct {
    std::optional<std::string> text;
    int expected;
  } cases[] = {
      {std::nullopt, 0},
      {"", 0},
      {"abc", 0},
      {"1.5", 0},
      {"12a", 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {" 42 ", 42},
      {"\t7\r\n", 7},
      {"-7", -7},
      {"+7", 7},
      {"- 7", 0},
      {"1 000", 0},
      {"0x10", 0},
      {"1,000", 0},
      // Nine digits are read directly, ten go through the range check.
      {"999999999", 999999999},
      {"-999999999", -999999999},
      {"1000000000", 1000000000},
      {"-", 0},
      {"007", 7},
  };
  for (const auto& c : cases) {
    const Element element(c.text);
    EXPECT_EQ(ClientDataExtHelper::TryParseInt(element.Attribute()), c.expected)
        << c.text.value_or("<absent>");
  }
}

// The values around nine billion do not fit 32 bits, so narrowing to int on the way would show.
// The lowest 64-bit value is accepted, and one above the highest gives 0.
TEST(ClientDataExtHelper, TryParseLongCases) {
  const struct {
    std::optional<std::string> text;
    std::int64_t expected;
  } cases[] = {
      {std::nullopt, 0},
      {"", 0},
      {" ", 0},
      {"9000000000", 9000000000LL},
      {"-9000000000", -9000000000LL},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", 0},
      {"12.0", 0},
      {" 5 ", 5},
  };
  for (const auto& c : cases) {
    const Element element(c.text);
    EXPECT_EQ(ClientDataExtHelper::TryParseLong(element.Attribute()), c.expected)
        << c.text.value_or("<absent>");
  }
}

// Commas are dropped, so "1,5" reads as 15, yet a leading comma is invalid. Results are compared
// exactly and must equal the float nearest to the text: 16777217 is 2^24 + 1, which a float cannot
// hold, so 16777216 is expected. Too large (1e40) and too small (1e-60) both end as 0.
TEST(ClientDataExtHelper, TryParseFloatCases) {
  const struct {
    std::optional<std::string> text;
    float expected;
  } cases[] = {
      {std::nullopt, 0.0f},
      {"", 0.0f},
      {"abc", 0.0f},
      {"1.5", 1.5f},
      {"-0.25", -0.25f},
      {"+2", 2.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1e3", 1000.0f},
      {"2.5E-2", 0.025f},
      {"1e+2", 100.0f},
      {"1e", 0.0f},
      {" 3.25 ", 3.25f},
      {"1,234.5", 1234.5f},
      // The decimal point is always "."; "," only groups thousands.
      {"1,5", 15.0f},
      {",5", 0.0f},
      {"1.2.3", 0.0f},
      {"1e40", 0.0f},
      {"1e-60", 0.0f},
      {"NaN", 0.0f},
      {"Infinity", 0.0f},
      {"inf", 0.0f},
      {"0.1", 0.1f},
      // Up to seven digits are read directly; more go through the general conversion.
      {"1234567", 1234567.0f},
      {"16777217", 16777216.0f},
      {"0.1234567", 0.1234567f},
      {"0.12345678", 0.12345678f},
      {"-3.0000001", -3.0000001f},
      {"9999999.9", 9999999.9f},
      {"-", 0.0f},
      {"-.", 0.0f},
  };
  for (const auto& c : cases) {
    const Element element(c.text);
    EXPECT_EQ(ClientDataExtHelper::TryParseFloat(element.Attribute()), c.expected)
        << c.text.value_or("<absent>");
  }
}

// Negative zero compares equal to zero, so an equality check could not see a lost sign; signbit
// can.
TEST(ClientDataExtHelper, TryParseFloatKeepsTheSignOfZero) {
  const Element element(std::string("-0"));
  EXPECT_TRUE(std::signbit(ClientDataExtHelper::TryParseFloat(element.Attribute())));
}

// "12a" is a format failure, while eleven digits are well formed but too large for int. 3.4e39 is
// ten times the largest float, about 3.4e38.
TEST(InvariantNumber, ReportsFormatAndRange) {
  int value = 99;
  EXPECT_EQ(ParseInvariantInt("12a", value), NumberParse::BadFormat);
  EXPECT_EQ(ParseInvariantInt("99999999999", value), NumberParse::Overflow);
  EXPECT_EQ(value, 99);  // untouched on failure
  float number = 0;
  EXPECT_EQ(ParseInvariantFloat("3.4e39", number), NumberParse::Overflow);
}

// A row with one column of each kind.
struct SampleRow : ClientDataExt {
  // The starting values differ from all the results the tests expect, so a field that Read leaves
  // alone is noticed.
  int count = -1;
  std::int64_t amount = -1;
  float rate = -1;
  std::string name = "unset";
  // The text column is read last, so the numbers are already stored when an absent name throws.
  void Init(const pugi::xml_node& node) override {
    const RowReader row(node);
    row.Read("count", count);
    row.Read("amount", amount);
    row.Read("rate", rate);
    row.Read("name", name);
  }
  RowKey Key() const override { return count; }
};

// The amount needs more than 32 bits, which shows that the field's type picks the 64-bit
// conversion. Spaces around a text are kept, unlike around a number, and the &amp; arrives
// decoded.
TEST(RowReader, FillsFieldsByTypeAndKeepsTextAsIs) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(R"(<Data count="3" amount="5000000000" rate="0.5" name=" a &amp; b "/>)"));
  SampleRow row;
  row.Init(document.child("Data"));
  EXPECT_EQ(row.count, 3);
  EXPECT_EQ(row.amount, 5000000000LL);
  EXPECT_EQ(row.rate, 0.5f);
  EXPECT_EQ(row.name, " a & b ");
}

// The first element has a name that is present but empty, which is valid and stored as "". The
// second has none, and its count "x" would just read as 0, so the exception can come from the name
// alone.
TEST(RowReader, AbsentNumbersAreZeroAndAbsentTextThrows) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(R"(<Data name=""/><Data count="x"/>)"));
  SampleRow withName;
  withName.Init(document.first_child());
  EXPECT_EQ(withName.count, 0);
  EXPECT_EQ(withName.amount, 0);
  EXPECT_EQ(withName.rate, 0.0f);
  EXPECT_EQ(withName.name, "");

  SampleRow withoutName;
  EXPECT_THROW(withoutName.Init(document.first_child().next_sibling()), MissingColumnError);
}

}  // namespace

namespace {

// One reader serves all the reads, so whatever it remembers from one look-up must not change the
// next.
TEST(RowReader, FindsColumnsWhateverTheOrderTheyAreReadIn) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(R"(<Data a="1" b="2" c="3" d="4"/>)"));
  const RowReader row(document.child("Data"));
  // In file order, out of it, again, and with an absent column in between.
  const std::pair<const char*, int> reads[] = {{"a", 1}, {"b", 2}, {"d", 4}, {"missing", 0}, {"c", 3},
                                               {"a", 1}, {"c", 3}, {"c", 3}, {"b", 2},       {"d", 4}};
  for (const auto& [column, expected] : reads) {
    int value = -1;
    row.Read(column, value);
    EXPECT_EQ(value, expected) << column;
  }
  // The same absent column that read as 0 into an int throws when read as text. The reader stays
  // usable afterwards, and a column holding digits can be read as text too.
  std::string text;
  EXPECT_THROW(row.Read("missing", text), MissingColumnError);
  row.Read("b", text);
  EXPECT_EQ(text, "2");
}

}  // namespace

namespace {

TEST(RowReader, FindsColumnsOfAnElementWithManyAttributes) {
  // Around the count the reader lists in place (64), and well past it.
  for (const int count : {63, 64, 65, 100}) {
    std::string xml = "<Data";
    // Column i holds three times its index, so the value tells which column was found: c64 must
    // give 192, and a neighbour would give 189 or 195.
    for (int i = 0; i < count; ++i) xml += " c" + std::to_string(i) + "=\"" + std::to_string(i * 3) + "\"";
    xml += "/>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.c_str()));
    const RowReader row(document.child("Data"));
    // The indices jump forwards and back across the limit of 64. Those the element does not have
    // are skipped, so with 63 columns just 0, 1 and 62 are read.
    for (int i : {0, 63, 64, 65, 99, 1, 98, 62}) {
      if (i >= count) continue;
      const std::string column = "c" + std::to_string(i);
      int value = -1;
      row.Read(column.c_str(), value);
      EXPECT_EQ(value, i * 3) << column << " of " << count;
    }
    int absent = -1;
    // This name extends names that do exist: with 100 columns, c100 begins with c1 and c10.
    // Matching on a prefix would return their values instead of 0.
    row.Read(("c" + std::to_string(count)).c_str(), absent);
    EXPECT_EQ(absent, 0) << count;
  }
}

}  // namespace
