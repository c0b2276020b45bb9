// A clock that runs on from a start time by the system's millisecond tick counter, so it keeps
// going steadily when the device's wall clock is changed.
#pragma once

#include <cstdint>

#include "platform/text/DateTime.h"

namespace Common_Base {

class MyDateTime {
 public:
  MyDateTime() = delete;

  // Ticks of 1970-01-01 08:00:00 (nothing reads it).
  static constexpr int64_t Before1970Ticks = 621356256000000000;
  // The values of the current client context.
  static text::DateTime& StartDateTime();  // local time at Init (0001-01-01 before)
  static int32_t& StartTickCount();        // tick counter at Init, ms

  // The system's millisecond tick counter (wraps at 32 bits) when null; replaceable so tests
  // step it.
  using TickSource = int32_t (*)();
  static TickSource& TickCount();

  // Stores the current local time and the tick counter.
  static void Init();
  // StartDateTime plus the milliseconds the tick counter has run since Init.
  static text::DateTime Now();
};

}  // namespace Common_Base
