// Records read straight from JSON text give what reading them through a JSON value gives, for
// good, odd and bad texts, and that reader takes the plain texts itself.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonAnalysis.h"
#include "core/JsonParser.h"

namespace textsample {

// The uint8_t underneath sets the range: 256 and -1 are refused for a Tint field just as for a
// plain uint8_t.
enum class Tint : uint8_t { A = 1, B = 2 };

struct Leaf {
  int id = 0;
  // Not empty, so a leaf read without a name can be told from one whose name was read as "".
  std::string name = "leaf";
  bool operator==(const Leaf&) const = default;
};
JSON_RECORD(Leaf, id, name)

// A record read by a hand-written reader: the text reader leaves it to the JSON value.
struct Manual {
  int v = 0;
  bool operator==(const Manual&) const = default;
};
[[maybe_unused]] void from_json(const JsonValue& j, Manual& m) {
  // Doubling leaves a trace of this reader: {"v":2} must give 4, while a field-by-field read would
  // give 2.
  m.v = 2 * j.at("v").get<int>();
}
[[maybe_unused]] void to_json(JsonValue& j, const Manual& m) {
  j = {{"v", m.v}};
}

// Has a field for each kind of value the readers treat differently, including optionals inside
// lists and records inside maps. Several defaults are not zero or empty, so a field that was left
// untouched shows up in the comparison.
struct Rich {
  int32_t i = 7;
  int64_t big = 0;
  uint64_t ubig = 0;
  uint8_t small = 0;
  int16_t mid = 0;
  Tint tint = Tint::A;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s = "keep";
  Leaf leaf;
  std::optional<Leaf> maybeLeaf;
  std::optional<int> maybe;
  std::vector<int> ints = {9};
  std::vector<Leaf> leaves;
  std::vector<std::optional<int>> holes;
  std::vector<std::vector<int>> grid;
  std::map<std::string, int> counts;
  std::map<std::string, Leaf> byName;
  std::optional<std::vector<std::string>> tags;
  Manual manual;
  bool operator==(const Rich&) const = default;
};
JSON_RECORD(Rich, i, big, ubig, small, mid, tint, f, d, b, s, leaf, maybeLeaf, maybe, ints, leaves, holes,
            grid, counts, byName, tags, manual)

struct Tree {
  // Holding a list of its own type lets one record type be nested to whatever depth a test needs.
  int v = 0;
  std::vector<Tree> kids;
  bool operator==(const Tree&) const = default;
};
JSON_RECORD(Tree, v, kids)

}  // namespace textsample

namespace {

using textsample::Leaf;
using textsample::Rich;
using textsample::Tree;

// What reading through a JSON value gives: the record, or the error's message.
template <class T>
std::pair<std::optional<T>, std::string> ThroughValue(const std::string& text) {
  JsonValue j;
  try {
    // Parsing has its own try block because the parser raises its own exception type. Wrapping its
    // message in a JsonRecordError gives the same text that GetOjb is expected to raise.
    j = JsonValue::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return {std::nullopt, JsonRecordError(e.what()).what()};
  }
  // Null is accepted for a field inside a record, but as the whole text it is an error, so it is
  // stopped before ReadValue.
  if (j.is_null()) return {std::nullopt, JsonRecordError("no record in null").what()};
  try {
    T record{};
    json_record::ReadValue(j, record);
    return {record, ""};
  } catch (const JsonRecordError& e) {
    return {std::nullopt, e.what()};
  }
}

// Both readers give the same for the text; true when the text reader took it itself.
template <class T>
bool SameBothWays(const std::string& text) {
  const auto [expected, message] = ThroughValue<T>(text);
  T direct{};
  // False means that the text reader left the text alone, whether it was bad or merely odd, such
  // as one with a repeated key. It says nothing about the expected result, and direct is not
  // looked at then because it may be partly filled.
  const bool taken = json_record::ReadText(text, direct);
  if (taken) {
    EXPECT_TRUE(expected) << text;
    if (expected) {
      EXPECT_EQ(direct, *expected) << text;
    }
  }
  // Compared whether or not the text was taken, so this also covers the way back to the JSON value
  // after the text reader has declined.
  EXPECT_EQ(JsonParser::Convert2Type<T>(text), expected) << text;
  try {
    const T strict = JsonAnalysis::GetOjb<T>(text);
    EXPECT_TRUE(expected) << text;
    if (expected) {
      EXPECT_EQ(strict, *expected) << text;
    }
  } catch (const JsonRecordError& e) {
    EXPECT_FALSE(expected) << text;
    // The messages must match too, so callers see the same error whichever reader met the text
    // first.
    EXPECT_EQ(e.what(), message) << text;
  }
  // Returned so that callers can check who did the reading; a text reader that declined everything
  // would pass all the comparisons above.
  return taken;
}

// Gives all the openings followed by all the closings, with nothing between. For objects the cases
// insert the innermost value themselves: 30 openings of 5 characters end at position 150, where
// the "1" goes in.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int k = 0; k < depth; ++k) text += open;
  for (int k = 0; k < depth; ++k) text += close;
  return text;
}

TEST(JsonRecordText, ReadsAsTheJsonValueDoes) {
  struct Case {
    std::string text;
    bool taken;  // by the text reader, for Rich
  };
  // Limits come in pairs: -32768 is read for mid and -32769 refused, 255 is read for small and 256
  // refused. Whole numbers may be written with a fraction or exponent, so 2.0e2 gives 200 for
  // small, while 1.5 for i is an error. A repeated key is declined when it names a field or map
  // entry, but not when it belongs to no field.
  const std::vector<Case> cases = {
      // Good texts.
      {R"({"i":-5,"big":-9223372036854775808,"ubig":18446744073709551615,"small":255,"mid":-32768,"tint":2,)"
       R"("f":0.1,"d":-2.5e-3,"b":true,"s":"a\"b\u00e9\ud83d\ude00","leaf":{"id":3,"name":"x"},)"
       R"("maybeLeaf":{"id":4},"maybe":0,"ints":[1,2,3],"leaves":[{"id":1},{"name":"n"}],"holes":[1,null,3],)"
       R"("grid":[[1],[],[2,3]],"counts":{"a":1,"b":-2},"byName":{"x":{"id":5}},"tags":["t",""]})",
       true},
      {"{}", true},
      {" \n\t{ \"i\" : 1 , \"s\" : \"\" } \r\n", true},
      {R"({"zz":{"a":[1,{"b":[[]]}],"c":null},"i":3,"yy":[[[{"q":1}]]],"ww":"x","vv":1.5,"uu":true,"tt":null})",
       true},
      {R"({"zz":1,"zz":{"i":2},"i":4})", true},  // a key of no field given twice
      {R"({"i":null,"s":null,"leaf":null,"maybe":null,"maybeLeaf":null,"ints":null,"counts":null,"tags":null})",
       true},
      {R"({"ints":[null,1],"holes":[null,2],"leaves":[null],"byName":{"a":null},"counts":{"z":null}})", true},
      {R"({"i":5.0,"big":-9e3,"small":2.0e2,"tint":1.0,"mid":-0.0})", true},
      {R"({"f":3,"d":-4,"d":null})", false},  // a field given twice
      {R"({"f":-3.4028234e38,"d":1e308})", true},
      {R"({"ints":[],"leaves":[],"grid":[[]],"counts":{},"byName":{},"tags":[]})", true},
      {R"({"leaf":{"id":1,"other":[1,2],"name":"y"},"s":"\u0000"})", true},
      {R"({"zz":)" + Nested("[", "]", 40) + R"(,"i":2})", true},
      {R"({"zz":)" + Nested(R"({"a":)", "}", 30).replace(30 * 5, 0, "1") + "}", true},
      // Odd texts: the JSON value decides.
      {R"({"i":1,"i":2})", false},
      {R"({"i":1,"i":null})", false},
      {R"({"leaf":{"id":1},"leaf":{"name":"x"}})", false},
      {R"({"leaves":[{"id":1,"id":2}]})", false},
      {R"({"counts":{"a":1,"a":2}})", false},
      {R"({"counts":{"a":1,"a":null}})", false},
      {R"({"manual":{"v":2}})", false},
      {R"({"manual":null,"i":1})", true},
      // Bad texts.
      {"", false},
      {"null", false},
      {"5", false},
      {R"("x")", false},
      {"[]", false},
      {"true", false},
      {"{", false},
      {R"({"i":1}})", false},
      {R"({"i":1} x)", false},
      {R"({"i":1}{})", false},
      {"/* c */{}", false},
      {"{\"s\":\"\xff\"}", false},
      {R"({"i":01})", false},
      {R"({"i":-})", false},
      {R"({"ints":[1,]})", false},
      {R"({"i":1,})", false},
      {R"({"i":"1"})", false},
      {R"({"i":1.5})", false},
      {R"({"i":1e300})", false},
      {R"({"i":2147483648})", false},
      {R"({"big":9223372036854775808})", false},
      {R"({"ubig":-1})", false},
      {R"({"small":256})", false},
      {R"({"mid":-32769})", false},
      {R"({"tint":256})", false},
      {R"({"tint":-1})", false},
      {R"({"f":1e39})", false},
      {R"({"d":"1"})", false},
      {R"({"b":1})", false},
      {R"({"b":"true"})", false},
      {R"({"s":1})", false},
      {R"({"s":["x"]})", false},
      {R"({"leaf":[]})", false},
      {R"({"leaf":1})", false},
      {R"({"maybeLeaf":5})", false},
      {R"({"maybe":"5"})", false},
      {R"({"ints":{}})", false},
      {R"({"ints":[1.5]})", false},
      {R"({"ints":[[1]]})", false},
      {R"({"leaves":[1]})", false},
      {R"({"grid":[[1],[2,"x"]]})", false},
      {R"({"counts":[]})", false},
      {R"({"counts":{"a":true}})", false},
      {R"({"byName":{"a":{"id":"x"}}})", false},
      {R"({"tags":"t"})", false},
      {R"({"zz":[1,2})", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameBothWays<Rich>(c.text), c.taken) << c.text;
    // The same texts are read as other types for agreement alone, without saying who takes them.
    // "[]", for instance, is an error for Rich but an empty list of leaves.
    SameBothWays<Leaf>(c.text);
    SameBothWays<std::vector<Leaf>>(c.text);
    SameBothWays<Tree>(c.text);
  }
}

TEST(JsonRecordText, ListsAndDeepRecords) {
  const std::vector<std::string> lists = {
      R"([{"id":1},null,{"name":"x","id":2}])",
      "[]",
      "[1]",
      "{}",
      "[[]]",
      R"([{"id":1,"id":1}])",
      R"([{"id":1}] [])",
      R"([{"id":1,"name":"a"},{"name":null}])",
  };
  for (const std::string& text : lists) {
    SameBothWays<std::vector<Leaf>>(text);
    // The null in the first text becomes a default Leaf in the list above but an empty optional
    // here, so both meanings are compared.
    SameBothWays<std::vector<std::optional<Leaf>>>(text);
    SameBothWays<std::map<std::string, Leaf>>(text);
  }
  // The loop ignores who did the reading; this checks that a plain list with a null element is
  // taken by the text reader.
  EXPECT_TRUE(SameBothWays<std::vector<Leaf>>(R"([{"id":1},null,{"name":"x","id":2}])"));

  // Records nested deeper than the text reader keeps: the JSON value reads them.
  const auto tree = [](int depth) {
    std::string text;
    // Each level's v is its depth, counted from 0 at the outside, so tree(3) holds 0, 1 and 2,
    // with an empty list in the innermost record.
    for (int k = 0; k < depth; ++k) text += R"({"v":)" + std::to_string(k) + R"(,"kids":[)";
    for (int k = 0; k < depth; ++k) text += "]}";
    return text;
  };
  EXPECT_TRUE(SameBothWays<Tree>(tree(3)));
  // The depth limit lies between these two trees. It concerns nested records: the cases above have
  // an unknown key holding 40 nested lists, and that text is still taken.
  EXPECT_FALSE(SameBothWays<Tree>(tree(20)));
  const auto deep = JsonParser::Convert2Type<Tree>(tree(20));
  ASSERT_TRUE(deep);
  // Two steps down from the outermost record, whose v is 0, must give 2; at raises an exception if
  // a level is missing.
  EXPECT_EQ(deep->kids.at(0).kids.at(0).v, 2);
}

}  // namespace
