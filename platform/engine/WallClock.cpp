#include "platform/engine/WallClock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

// Pinned time in milliseconds since 1970; INT64_MIN when not pinned.
std::atomic<int64_t> g_pinnedMs{INT64_MIN};

int32_t ProcessLocalOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}

std::atomic<int32_t>& Offset() {
  static std::atomic<int32_t> offset{ProcessLocalOffset()};
  return offset;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
  const int64_t pinned = g_pinnedMs.load(std::memory_order_relaxed);
  if (pinned != INT64_MIN) return TimePoint(std::chrono::milliseconds(pinned));
  return std::chrono::system_clock::now();
}

int64_t WallClock::NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

int64_t WallClock::NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

void WallClock::Pin(TimePoint at) {
  g_pinnedMs.store(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}

void WallClock::PinSeconds(int64_t secondsSince1970) {
  g_pinnedMs.store(secondsSince1970 * 1000);
}

void WallClock::Advance(std::chrono::milliseconds by) {
  if (g_pinnedMs.load() == INT64_MIN) Pin(std::chrono::system_clock::now());
  g_pinnedMs.fetch_add(by.count());
}

void WallClock::Unpin() {
  g_pinnedMs.store(INT64_MIN);
}

int32_t WallClock::LocalOffsetSeconds() {
  return Offset().load(std::memory_order_relaxed);
}

void WallClock::SetLocalOffsetSeconds(int32_t offset) {
  Offset().store(offset, std::memory_order_relaxed);
}

WallClock::TimePoint WallClock::LocalNow() {
  return Now() + std::chrono::seconds(LocalOffsetSeconds());
}

}  // namespace engine
