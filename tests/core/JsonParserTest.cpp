/*
 * Checks how records declared with JSON_RECORD are written to JSON text and read back. JsonParser
 * reports failure by an empty optional or empty text, while JsonAnalysis::GetOjb raises a
 * JsonRecordError, so bad texts are run through both. Two sample records cover numbers, text,
 * enums, nested records, lists, maps and optionals. The defaulted comparisons let a test compare a
 * whole record at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonAnalysis.h"
#include "core/JsonParser.h"

namespace sample {

enum class EmKind : int { None = 0, Gold = 2 };

struct Item {
  int id = 0;
  std::string name;
  bool operator==(const Item&) const = default;
};
// The order of the names here is the order of the fields in the written text, which the tests
// compare literally.
JSON_RECORD(Item, id, name)

struct Order {
  int64_t uid = 0;
  float price = 0;
  double total = 0;
  bool paid = false;
  // A default other than empty text shows whether null leaves a field alone or clears it.
  std::string note = "none";
  EmKind kind = EmKind::None;
  uint8_t small = 0;
  std::vector<Item> items;
  std::map<std::string, int> counts;
  std::optional<int> extra;
  std::vector<std::string> tags;
  bool operator==(const Order&) const = default;
};
JSON_RECORD(Order, uid, price, total, paid, note, kind, small, items, counts, extra, tags)

}  // namespace sample

namespace {

using sample::Item;
using sample::Order;

Order FullOrder() {
  Order o;
  o.uid = 9007199254740993;  // beyond a double's exact integers: must stay an integer
  // Must be written as 0.1; going through double would give the longer 0.10000000149011612.
  o.price = 0.1f;
  o.total = 12.5;
  o.paid = true;
  o.note = "say \"hi\"\n ключ 😀";
  o.kind = sample::EmKind::Gold;
  // The largest uint8_t, which must be written as a number and not as a character.
  o.small = 255;
  o.items = {{1, "a"}, {2, "b"}};
  o.counts = {{"x", 1}, {"y", -2}};
  o.extra = 7;
  o.tags = {"t1", ""};
  return o;
}

TEST(JsonRecord, WritesFieldsInOrderAndReadsThemBack) {
  const Order o = FullOrder();
  const std::string text = JsonParser::Conver2Json(o);
  EXPECT_EQ(
      text,
      R"({"uid":9007199254740993,"price":0.1,"total":12.5,"paid":true,"note":"say \"hi\"\n ключ 😀",)"
      R"("kind":2,"small":255,"items":[{"id":1,"name":"a"},{"id":2,"name":"b"}],"counts":{"x":1,"y":-2},)"
      R"("extra":7,"tags":["t1",""]})");
  const auto back = JsonParser::Convert2Type<Order>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, o);
  EXPECT_EQ(JsonAnalysis::GetOjb<Order>(text), o);
  EXPECT_EQ(JsonParser::Conver2Json(Order{}).find("extra"), std::string::npos);  // absent optional left out
}

TEST(JsonRecord, MissingNullAndUnknownKeysAreForgiven) {
  const auto o = JsonParser::Convert2Type<Order>(
      R"({"uid":5,"note":null,"extra":null,"unknown":{"deep":[1,2]},"items":[null,{"id":3}],"price":5})");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->uid, 5);
  EXPECT_EQ(o->note, "none");  // null keeps the field's value
  EXPECT_FALSE(o->extra);
  // A null element is not skipped: it becomes a default Item, so the list keeps its length and
  // positions.
  EXPECT_EQ(o->items, (std::vector<Item>{{0, ""}, {3, ""}}));
  EXPECT_EQ(o->price, 5.0f);
  EXPECT_EQ(o->kind, sample::EmKind::None);

  const auto whole = JsonParser::Convert2Type<Item>(R"({"id":5.0})");  // a whole number with a fraction part
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->id, 5);
  EXPECT_EQ(JsonParser::Convert2Type<Item>("{}"), Item{});
}

TEST(JsonRecord, BadTextGivesEmptyResultOrRaises) {
  struct Case {
    const char* text;
    const char* named;  // what the raised message names
  };
  // The message depends on how the number is written: 18446744073709551615 is an integer that
  // int64_t can't hold and gives "range", while 1e20 is read as floating point and gives "whole
  // number". In nested data the field names run from the outside in, as in the last case.
  const std::vector<Case> cases = {
      {"not json", "parse"},
      {"", "parse"},
      {R"({"id":1)", "parse"},
      {"{} trailing", "parse"},
      {"null", "null"},
      {"[1]", "object"},
      {"5", "object"},
      {R"({"uid":"5"})", "\"uid\""},
      {R"({"uid":1.5})", "whole number"},
      {R"({"uid":1e20})", "whole number"},
      {R"({"uid":18446744073709551615})", "range"},
      {R"({"small":256})", "range"},
      {R"({"small":-1})", "range"},
      {R"({"price":1e300})", "range"},
      {R"({"paid":1})", "boolean"},
      {R"({"note":5})", "text"},
      {R"({"items":{}})", "array"},
      {R"({"counts":[1]})", "object"},
      {R"({"counts":{"x":"1"}})", "\"counts\""},
      {R"({"items":[{"id":"x"}]})", "field \"items\": field \"id\": expected a number"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(JsonParser::Convert2Type<Order>(c.text)) << c.text;
    try {
      JsonAnalysis::GetOjb<Order>(c.text);
      // Reached when nothing was raised; without it a bad text that is accepted would pass
      // silently.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonRecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.text << " -> " << e.what();
    }
  }
  // The raised error is the engine's exception, caught at frame-loop boundaries.
  EXPECT_THROW(JsonAnalysis::GetOjb<Item>("{"), engine::EngineException);
}

TEST(JsonRecord, Lists) {
  const std::vector<Item> items = {{1, "a"}, {2, "b"}};
  const std::string text = JsonParser::ConverList2Json(items);
  EXPECT_EQ(text, R"([{"id":1,"name":"a"},{"id":2,"name":"b"}])");
  EXPECT_EQ(JsonParser::Convert2ListType<Item>(text), items);
  EXPECT_EQ(JsonParser::ConverList2Json(std::vector<Item>{}), "[]");

  // An empty list is a result, so the optional is set; the bad texts below leave it unset. One bad
  // element is enough to refuse the whole list.
  const auto empty = JsonParser::Convert2ListType<Item>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  for (const char* bad : {"{}", "null", "[{\"id\":true}]", "[1]", "oops"}) {
    EXPECT_FALSE(JsonParser::Convert2ListType<Item>(bad)) << bad;
  }
}

TEST(JsonRecord, WritingFailureGivesEmptyText) {
  Item bad{1, std::string("\xff\xfe", 2)};  // not UTF-8: no JSON text can hold it
  EXPECT_EQ(JsonParser::Conver2Json(bad), "");
  // One record that can't be written empties the whole text, which stays distinct from the "[]" of
  // an empty list.
  EXPECT_EQ(JsonParser::ConverList2Json(std::vector<Item>{bad}), "");
}

}  // namespace
