#include "core/GlobalData.h"

#include "world/LoadBigMapInfo.h"

const std::unique_ptr<LoadBigMapInfo> GlobalData::loadBigMapInfo = std::make_unique<LoadBigMapInfo>();

text::DateTime GlobalData::GetServerDateTime() {
  return text::DateTime::Now().AddSeconds(ServerDeltaTime);
}

int64_t GlobalData::GetServerTimeSecond() {
  // Measured from the epoch in the same (local) reckoning as GetServerDateTime, so the local
  // offset cancels and the result is on the server's clock whatever the device's time zone.
  const text::TimeSpan sinceEpoch = GetServerDateTime() - text::DateTime::UnixEpoch().ToLocalTime();
  return sinceEpoch.Ticks() / text::TimeSpan::TicksPerSecond;
}
