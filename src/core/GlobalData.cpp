#include "core/GlobalData.h"

#include <chrono>
#include <cmath>

namespace {

// Seconds as the runtime adds them to a date: rounded half away from zero to whole milliseconds.
std::chrono::milliseconds RoundedMilliseconds(double seconds) {
  return std::chrono::milliseconds(std::llround(seconds * 1000.0));
}

}  // namespace

engine::WallClock::TimePoint GlobalData::GetServerDateTime() {
  return engine::WallClock::LocalNow() + RoundedMilliseconds(ServerDeltaTime);
}

int64_t GlobalData::GetServerTimeSecond() {
  // Measured from the epoch in the same (local) reckoning as GetServerDateTime, so the local
  // offset cancels and the result is on the server's clock whatever the device's time zone.
  const auto localEpoch =
      engine::WallClock::TimePoint() + std::chrono::seconds(engine::WallClock::LocalOffsetSeconds());
  return std::chrono::duration_cast<std::chrono::seconds>(GetServerDateTime() - localEpoch).count();
}
