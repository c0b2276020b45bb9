// Strict reading of a record (see JsonRecord.h) from JSON text: a failure reaches the caller.
#pragma once

#include <string>
#include <string_view>

#include "core/JsonRecordText.h"

class JsonAnalysis {
 public:
  // The record read from the text. Throws JsonRecordError (an engine exception, so a frame-loop
  // boundary logs it) when the text is not JSON, is JSON null, or does not fit the record.
  template <class T>
  static T GetOjb(std::string_view jsonString) {
    // Straight from the text; what that reader leaves, the JSON value decides.
    if (T record{}; json_record::ReadText(jsonString, record)) return record;
    JsonValue j;
    try {
      j = JsonValue::parse(jsonString);
    } catch (const nlohmann::json::exception& e) {
      throw JsonRecordError(e.what());
    }
    if (j.is_null()) throw JsonRecordError("no record in null");
    T record{};
    json_record::ReadValue(j, record);
    return record;
  }
};
