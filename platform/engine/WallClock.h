// The wall clock (UTC now) and the local time zone offset: injectable, so tests pin both.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Current UTC time: the system clock unless a test pinned it.
  static TimePoint Now();
  // Current UTC time in whole seconds since 1970.
  static int64_t NowSeconds();
  // Current UTC time in milliseconds since 1970.
  static int64_t NowMilliseconds();

  // Pins Now() to a fixed instant (tests). Advance moves a pinned clock forward.
  static void Pin(TimePoint at);
  static void PinSeconds(int64_t secondsSince1970);
  static void Advance(std::chrono::milliseconds by);
  // Back to the system clock.
  static void Unpin();

  // Offset of local time from UTC, in seconds. Defaults to the process's time zone at start
  // (TZ); a setting of the clock so results do not depend on the machine.
  static int32_t LocalOffsetSeconds();
  static void SetLocalOffsetSeconds(int32_t offset);
  // Now() as local time.
  static TimePoint LocalNow();
};

}  // namespace engine
