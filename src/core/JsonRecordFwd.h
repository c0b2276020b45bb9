// The JSON value of the client and the declaration of a record's JSON mapping, for headers that
// should not pull in the JSON library. The mapping itself: core/JsonRecord.h.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

// The JSON value of the client: objects keep their keys in the order written.
using JsonValue = nlohmann::ordered_json;

namespace json_record {
struct Slot;
}

// Declares Type's JSON reader and writer (defined by JSON_RECORD_DEFINE in one .cpp file), and
// its fields by key for the reader of JSON text.
#define JSON_RECORD_DECLARE(Type)                      \
  void to_json(JsonValue& json, const Type& record);   \
  void from_json(const JsonValue& json, Type& record); \
  ::json_record::Slot json_record_field(Type& record, std::string_view key, int& index);
