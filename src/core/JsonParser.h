// Forgiving conversions between records (see JsonRecord.h) and JSON text: every failure of
// reading or writing becomes an empty result, which callers test for.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonAnalysis.h"

class JsonParser {
 public:
  // The record read from the text; empty when the text is not JSON, is JSON null, or does not
  // fit the record.
  template <class T>
  static std::optional<T> Convert2Type(std::string_view json) {
    try {
      return JsonAnalysis::GetOjb<T>(json);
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
