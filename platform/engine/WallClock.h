// The wall clock (UTC now) and the local time zone offset: injectable, so tests pin both.
#pragma once

#include <time.h>

#include <atomic>
#include <chrono>
#include <climits>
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
  // Current UTC time in milliseconds since 1970. Put in place at its callers: the frame's
  // time-outs and countdowns read it dozens of times a frame, so the read is the pinned test
  // and the system clock's own call.
  static int64_t NowMilliseconds() {
    const int64_t pinned = s_pinnedMs.load(std::memory_order_relaxed);
    if (pinned != INT64_MIN) [[unlikely]]
      return pinned;
    // The reading the system clock gives, in nanoseconds, truncated to milliseconds as a
    // duration cast truncates (toward zero).
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t nanoseconds = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    return nanoseconds / 1000000;
  }

  // Pins Now() to a fixed instant (tests). Advance moves a pinned clock forward.
  static void Pin(TimePoint at);
  static void PinSeconds(int64_t secondsSince1970);
  static void Advance(std::chrono::milliseconds by);
  // Back to the system clock.
  static void Unpin();

  // Offset of local time from UTC, in seconds. Defaults to the process's time zone at start
  // (TZ); a setting of the clock so results do not depend on the machine. Read with every local
  // time, so the common read is a load and a test: the process's offset is looked up on the
  // first read.
  static int32_t LocalOffsetSeconds() {
    const int32_t offset = s_offset.load(std::memory_order_relaxed);
    if (offset == kOffsetUnread) [[unlikely]]
      return FirstOffset();
    return offset;
  }
  static void SetLocalOffsetSeconds(int32_t offset);
  // Now() as local time.
  static TimePoint LocalNow();

 private:
  // The process's time zone offset now (TZ).
  static int32_t ProcessLocalOffset();
  // Sets the process's offset unless one is set already; the offset in force.
  [[gnu::cold]] static int32_t FirstOffset();

  // The offset in force, the process's own until one is set; kOffsetUnread before the first read
  // or setting (no zone is that far from UTC).
  static constexpr int32_t kOffsetUnread = INT32_MIN;
  static inline constinit std::atomic<int32_t> s_offset{kOffsetUnread};

  // Pinned time in milliseconds since 1970; INT64_MIN when not pinned.
  static inline constinit std::atomic<int64_t> s_pinnedMs{INT64_MIN};
};

}  // namespace engine
