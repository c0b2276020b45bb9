#include "core/Common_Base/TimeManager.h"

#include "core/ClientContext.h"
#include "core/Common_Base/MyDateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Rounding.h"

namespace Common_Base {
namespace {

struct TimeManagerState {
  int64_t LocalTimeSubServerTime = 0;
};

}  // namespace

int64_t& TimeManager::LocalTimeSubServerTime() {
  return ClientState<TimeManagerState>().LocalTimeSubServerTime;
}

int64_t TimeManager::GetTimeStamp() {
  static const int64_t kStart2000 = text::DateTime::Parse("2000-01-01 00:00:00").Ticks();
  return (MyDateTime::Now().Ticks() - LocalTimeSubServerTime() - kStart2000) / 10000;
}

int64_t TimeManager::GetCorrectLocalTime() {
  return (MyDateTime::Now().Ticks() - LocalTimeSubServerTime()) / 10000;
}

text::DateTime TimeManager::GetCorrectDateTime() {
  return text::DateTime(MyDateTime::Now().Ticks() - LocalTimeSubServerTime());
}

int64_t TimeManager::GetTimeStampByStr(std::string_view time) {
  return (text::DateTime::Parse(time).Ticks() - LocalTimeSubServerTime()) / 10000;
}

std::string TimeManager::GetTimeSeconds1970() {
  const text::TimeSpan since = text::DateTime::UtcNow() - text::DateTime(1970, 1, 1, 1, 0, 0);
  return text::ToString(static_cast<int64_t>(text::Round(since.TotalSeconds())));
}

std::string TimeManager::GetTimeStrBySecondsSince1970(int64_t seconds) {
  return text::DateTime::UnixEpoch()
      .ToLocalTime()
      .AddSeconds(static_cast<double>(seconds))
      .ToString("yyyy-MM-dd  HH:mm");
}

}  // namespace Common_Base
