// Arbitrary text into the JSON record reader. A record the reader takes straight from the text
// must be the record that reading the text through a JSON value gives; where it leaves the text,
// the JSON value decides. Records of every field kind are read, the chat plug-in's lines among
// them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonParser.h"
#include "player/DataModel.h"

namespace fuzzjson {

enum class Kind : uint8_t { A = 1 };

struct Leaf {
  int id = 0;
  std::string name = "leaf";
};
JSON_RECORD(Leaf, id, name)

struct Node {
  int32_t i = 7;
  int64_t big = 0;
  uint64_t ubig = 0;
  uint8_t small = 0;
  Kind kind = Kind::A;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s = "keep";
  Leaf leaf;
  std::optional<Leaf> maybeLeaf;
  std::optional<int> maybe;
  std::vector<int> ints = {9};
  std::vector<std::optional<int>> holes;
  std::vector<std::vector<int>> grid;
  std::map<std::string, int> counts;
  std::map<std::string, Leaf> byName;
  std::vector<Node> kids;
};
JSON_RECORD(Node, i, big, ubig, small, kind, f, d, b, s, leaf, maybeLeaf, maybe, ints, holes, grid, counts,
            byName, kids)

}  // namespace fuzzjson

namespace {

// Records compared by their written text (no text of a parsed record fails to write).
template <class T>
std::string Written(const T& record) {
  return json_record::WriteValue(record).dump();
}

template <class T>
void Check(std::string_view text) {
  T direct{};
  const bool taken = json_record::ReadText(text, direct);
  const std::optional<T> result = JsonParser::Convert2Type<T>(text);
  if (!taken) return;
  if (!result) std::abort();
  const JsonValue value = JsonValue::parse(text, nullptr, false);
  if (value.is_discarded() || value.is_null()) std::abort();
  T viaValue{};
  try {
    json_record::ReadValue(value, viaValue);
  } catch (const JsonRecordError&) {
    std::abort();
  }
  if (Written(direct) != Written(viaValue) || Written(*result) != Written(viaValue)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<fuzzjson::Node>(text);
  Check<std::vector<DataModel::QyrWorldChatJson>>(text);
  Check<std::map<std::string, fuzzjson::Leaf>>(text);
  return 0;
}
