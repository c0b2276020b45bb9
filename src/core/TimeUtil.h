// Durations and dates as the windows show them: remaining times ("1d 01:01:01"), span texts
// ("01:02:03:04", "1.01:01:01"), localised hour/minute/second texts, and server time fields
// (seconds or milliseconds since 1970) as local date-times.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

class TimeTransition {
 public:
  TimeTransition() = delete;

  // ["{days}d "] [hh ":"] mm ":" ss, the day part only from one day on and the hour part only
  // when above 0: 59 -> 00:59, 3600 -> 01:00:00, 86400 -> 1d 00:00, 90061 -> 1d 01:01:01.
  static std::string GetTime(int64_t totalSecond);
  static std::string GetTime(int32_t totalSecond) { return GetTime(static_cast<int64_t>(totalSecond)); }
};

class TimeData {
 public:
  TimeData() = delete;

  // The local date-time `second` seconds after 1970-01-01 UTC as "MM/dd/yy HH:mm:ss".
  static std::string GetTime(int32_t second);
  // `second` is in milliseconds: GetTime of the whole seconds (cut to 32 bits).
  static std::string GetTime(int64_t second);
};

class TimeUtil {
 public:
  TimeUtil() = delete;

  // The text GetDDHHMMSS(span, separator) built last (in this client context).
  static std::string& _timeStr();

  // [dd sep][hh sep]mm sep ss, the day part only from one whole day on and the hour part only
  // when at least 1: 1 d 2 h 3 min 4 s with ':' -> 01:02:03:04, 65 s -> 01:05.
  static std::string GetDDHHMMSS(text::TimeSpan span, char separator);
  // The span of `seconds` in its default text: [-][d.]hh:mm:ss (59 -> 00:00:59,
  // 90061 -> 1.01:01:01).
  static std::string GetDDHHMMSS(int32_t seconds);
  // Each non-zero part directly followed by its localised unit text: whole hours (may pass 23)
  // with "Hour", minutes with "Min", seconds with "Sec"; 0 gives the empty text.
  static std::string GetTimeDesc(int32_t seconds);
  // The epoch as local time plus the seconds or milliseconds.
  static text::DateTime ConverIntToDateTime(int32_t seconds);
  static text::DateTime ConverLongToDateTime(int64_t milliseconds);
  // Whole seconds (towards zero) from the device's local now to that moment; negative once past;
  // held to the int32 range for moments further away.
  static int32_t GetLeftSeconds(int32_t seconds);
  static int32_t GetLeftSeconds(int64_t milliseconds);
};
