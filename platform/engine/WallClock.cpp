/*
 * Every reading first looks at one atomic pin: a value there is the time, and INT64_MIN sends the
 * reading to the system clock. Local time adds an offset that is looked up once and kept, so a
 * later daylight saving change does not move it.
 */
#include "platform/engine/WallClock.h"

#include <ctime>

namespace engine {

int32_t WallClock::ProcessLocalOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}

WallClock::TimePoint WallClock::Now() {
  const int64_t pinned = s_pinnedMs.load(std::memory_order_relaxed);
  if (pinned != INT64_MIN) return TimePoint(std::chrono::milliseconds(pinned));
  return std::chrono::system_clock::now();
}

int64_t WallClock::NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::Pin(TimePoint at) {
  s_pinnedMs.store(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}

void WallClock::PinSeconds(int64_t secondsSince1970) {
  s_pinnedMs.store(secondsSince1970 * 1000);
}

void WallClock::Advance(std::chrono::milliseconds by) {
  // A running clock is frozen at the present first: advancing it by 500 ms leaves it standing half
  // a second ahead.
  if (s_pinnedMs.load() == INT64_MIN) Pin(std::chrono::system_clock::now());
  s_pinnedMs.fetch_add(by.count());
}

void WallClock::Unpin() {
  s_pinnedMs.store(INT64_MIN);
}

int32_t WallClock::FirstOffset() {
  int32_t expected = kOffsetUnread;
  const int32_t process = ProcessLocalOffset();
  // If another thread set an offset meanwhile, the failed exchange loads it into expected, and
  // that one stands.
  if (s_offset.compare_exchange_strong(expected, process, std::memory_order_relaxed)) return process;
  return expected;
}

void WallClock::SetLocalOffsetSeconds(int32_t offset) {
  s_offset.store(offset, std::memory_order_relaxed);
}

WallClock::TimePoint WallClock::LocalNow() {
  return Now() + std::chrono::seconds(LocalOffsetSeconds());
}

}  // namespace engine
