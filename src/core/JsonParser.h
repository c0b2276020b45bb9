// Forgiving conversions between records (see JsonRecord.h) and JSON text: every failure of
// reading or writing becomes an empty result, which callers test for.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonRecordText.h"

class JsonParser {
 public:
  // The record read from the text; empty when the text is not JSON, is JSON null, or does not
  // fit the record.
  template <class T>
  static std::optional<T> Convert2Type(std::string_view json) {
    try {
      // Straight from the text; what that reader leaves, the JSON value decides.
      if (T record{}; json_record::ReadText(json, record)) return record;
      const JsonValue j = JsonValue::parse(json);
      if (j.is_null()) return std::nullopt;
      T record{};
      json_record::ReadValue(j, record);
      return record;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The list read from a JSON array; empty when reading fails.
  template <class T>
  static std::optional<std::vector<T>> Convert2ListType(std::string_view json) {
    return Convert2Type<std::vector<T>>(json);
  }

  // The compact JSON text of the record; the empty text when writing fails (a text that is not
  // UTF-8, for one).
  template <class T>
  static std::string Conver2Json(const T& t) {
    try {
      return json_record::WriteValue(t).dump();
    } catch (const std::exception&) {
      return {};
    }
  }

  // The JSON array text of the list ("[]" when empty); the empty text when writing fails.
  template <class T>
  static std::string ConverList2Json(const std::vector<T>& ts) {
    return Conver2Json(ts);
  }
};
