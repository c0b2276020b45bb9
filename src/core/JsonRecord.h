// Mapping of plain records to and from JSON, member by member, the JSON keys being the field
// names. A record type lists its fields once, in the namespace where it is declared:
//
//   struct PushData { int id = 0; std::string title; std::vector<int> days; };
//   JSON_RECORD(PushData, id, title, days)
//
// or, to keep the header light: JSON_RECORD_DECLARE(PushData) in the header (JsonRecordFwd.h)
// and JSON_RECORD_DEFINE(PushData, id, title, days) in the .cpp file.
//
// Writing gives an object with the fields in the order listed (numbers, texts, bools, nested
// records, std::vector, std::map<std::string, V>, std::optional; an absent optional field is
// left out). Reading is forgiving about
// absence and strict about kind: a key that is missing or null leaves the field as it was, keys
// of no field are ignored, and a value of the wrong kind, a number out of the field's range or
// an integer field given a fraction raises JsonRecordError. The same rules read a record straight
// from text (core/JsonRecordText.h), through each record's fields by key. Details: docs/json.md.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/JsonRecordFwd.h"
#include "core/JsonRecordTargets.h"
#include "platform/engine/EngineException.h"

// A record could not be read from (or written to) JSON.
class JsonRecordError : public engine::EngineException {
 public:
  explicit JsonRecordError(const std::string& detail)
      : engine::EngineException("JSON: " + detail), m_detail(detail) {}
  // The message without its "JSON: " prefix.
  const std::string& Detail() const { return m_detail; }

 private:
  std::string m_detail;
};

namespace json_record {

// A record: a type that JSON_RECORD gave a reader.
template <class T>
concept Record = requires(const JsonValue& j, T& t) {
  from_json(j, t);
};

[[noreturn]] inline void Mismatch(const JsonValue& j, const char* wanted) {
  std::string found = j.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
  if (found.size() > 40) found = found.substr(0, 40) + "...";
  throw JsonRecordError(std::string("expected ") + wanted + ", found " + j.type_name() + " " + found);
}

template <class T>
void ReadValue(const JsonValue& j, T& out);

template <class T>
void ReadIntegral(const JsonValue& j, T& out) {
  Fit fit = Fit::Yes;
  if (j.is_number_unsigned()) {
    fit = FitInteger(j.get<uint64_t>(), out);
  } else if (j.is_number_integer()) {
    fit = FitInteger(j.get<int64_t>(), out);
  } else if (j.is_number_float()) {
    fit = FitWhole(j.get<double>(), out);
  } else {
    Mismatch(j, "a number");
  }
  if (fit == Fit::NotWhole) Mismatch(j, "a whole number");
  if (fit == Fit::OutOfRange) Mismatch(j, "an integer in range");
}

template <class T>
void ReadFloating(const JsonValue& j, T& out) {
  if (!j.is_number()) Mismatch(j, "a number");
  if (!FitFloating(j.get<double>(), out)) Mismatch(j, "a number in range");
}

template <class T>
void ReadValue(const JsonValue& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Mismatch(j, "a boolean");
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadIntegral(j, raw);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadIntegral(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    ReadFloating(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Mismatch(j, "a text");
    out = j.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      ReadValue(j, out.emplace());
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Mismatch(j, "an array");
    T items;
    items.reserve(j.size());
    for (const auto& element : j) {
      auto& item = items.emplace_back();
      if (!element.is_null()) ReadValue(element, item);  // null: a default item
    }
    out = std::move(items);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) Mismatch(j, "an object");
    T items;
    for (const auto& [key, element] : j.items()) {
      auto& item = items[key];
      if (!element.is_null()) ReadValue(element, item);
    }
    out = std::move(items);
  } else if constexpr (Record<T>) {
    if (!j.is_object()) Mismatch(j, "an object");
    from_json(j, out);
  } else {
    static_assert(Record<T>, "not a JSON record: list its fields with JSON_RECORD");
  }
}

template <class T>
JsonValue WriteValue(const T& value);

// A float is written as its shortest text (0.1f as 0.1, not as the double nearest to it).
template <class T>
JsonValue WriteFloating(T value) {
  if constexpr (std::is_same_v<T, float>) {
    if (std::isfinite(value)) {
      char text[32];
      const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
      *result.ptr = '\0';
      return std::strtod(text, nullptr);
    }
  }
  return static_cast<double>(value);  // NaN and infinities are written as null
}

template <class T>
JsonValue WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return JsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return JsonValue(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return WriteFloating(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : JsonValue(nullptr);
  } else if constexpr (IsVector<T>::value) {
    JsonValue items = JsonValue::array();
    for (const auto& item : value) items.push_back(WriteValue(item));
    return items;
  } else if constexpr (IsStringMap<T>::value) {
    JsonValue items = JsonValue::object();
    for (const auto& [key, item] : value) items[key] = WriteValue(item);
    return items;
  } else {
    static_assert(Record<T>, "not a JSON record: list its fields with JSON_RECORD");
    JsonValue j = JsonValue::object();
    to_json(j, value);
    return j;
  }
}

// One field: an absent optional is left out.
template <class T>
void WriteField(JsonValue& j, const char* key, const T& field) {
  if constexpr (IsOptional<T>::value) {
    if (!field) return;
  }
  j[key] = WriteValue(field);
}

// One field: missing or null keeps the field's value.
template <class T>
void ReadField(const JsonValue& j, const char* key, T& field) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    ReadValue(*it, field);
  } catch (const JsonRecordError& e) {
    throw JsonRecordError(std::string("field \"") + key + "\": " + e.Detail());
  }
}

}  // namespace json_record

#define JSON_RECORD_WRITE_FIELD(field) ::json_record::WriteField(json, #field, record.field);
#define JSON_RECORD_READ_FIELD(field) ::json_record::ReadField(json, #field, record.field);
#define JSON_RECORD_FIELD_SLOT(field)                            \
  if (key == #field) return ::json_record::SlotOf(record.field); \
  ++index;

#define JSON_RECORD_FUNCTIONS(Prefix, Type, ...)                                                 \
  Prefix void to_json(JsonValue& json, const Type& record) {                                     \
    json = JsonValue::object();                                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_WRITE_FIELD, __VA_ARGS__))              \
  }                                                                                              \
  Prefix ::json_record::Slot json_record_field(Type& record, std::string_view key, int& index) { \
    index = 0;                                                                                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_FIELD_SLOT, __VA_ARGS__))               \
    return {};                                                                                   \
  }                                                                                              \
  Prefix void from_json(const JsonValue& json, Type& record) {                                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_READ_FIELD, __VA_ARGS__))               \
  }

// Gives Type its JSON reader and writer; use in Type's namespace, after its definition.
#define JSON_RECORD(Type, ...) JSON_RECORD_FUNCTIONS([[maybe_unused]] inline, Type, __VA_ARGS__)
// The same, defined in one .cpp file for a type whose header has JSON_RECORD_DECLARE(Type).
#define JSON_RECORD_DEFINE(Type, ...) JSON_RECORD_FUNCTIONS(, Type, __VA_ARGS__)
