// Time stamps of the shared helper library, based on MyDateTime::Now.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace Common_Base {

class TimeManager {
 public:
  TimeManager() = delete;

  // Ticks subtracted from the local clock; 0, and nothing sets it (one per client context).
  static int64_t& LocalTimeSubServerTime();

  // Milliseconds since the local 2000-01-01 00:00:00.
  static int64_t GetTimeStamp();
  // Milliseconds since 0001-01-01 of the corrected local time.
  static int64_t GetCorrectLocalTime();
  static text::DateTime GetCorrectDateTime();
  // Milliseconds since 0001-01-01 of a date-time text (DateTime::Parse; a bad text throws
  // text::FormatException).
  static int64_t GetTimeStampByStr(std::string_view time);
  // Seconds from 1970-01-01 01:00:00 to the current UTC time, rounded (half to even), as text.
  static std::string GetTimeSeconds1970();
  // The local date-time `seconds` after 1970-01-01 UTC as "yyyy-MM-dd  HH:mm" (two blanks).
  static std::string GetTimeStrBySecondsSince1970(int64_t seconds);
};

}  // namespace Common_Base
