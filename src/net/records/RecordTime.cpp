#include "net/records/RecordTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "core/GlobalData.h"

namespace records {

DateTime DateOf(int64_t seconds) {
  return DateTime() + std::chrono::seconds(engine::WallClock::LocalOffsetSeconds()) +
         std::chrono::seconds(seconds);
}

DateTime MaxDate() {
  return DateTime::max();
}

DateTime ServerNow() {
  return GlobalData::GetServerDateTime();
}

TimeSpan Seconds(int64_t seconds) {
  return std::chrono::seconds(seconds);
}

double TotalSeconds(TimeSpan span) {
  return std::chrono::duration<double>(span).count();
}

int32_t CeilToInt(float value) {
  const float c = std::ceil(value);
  if (std::isnan(c)) return 0;
  if (c >= 2147483648.0f) return INT32_MAX;
  if (c <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(c);
}

int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

std::string DateText(DateTime date) {
  const auto day = std::chrono::floor<std::chrono::days>(date);
  const std::chrono::year_month_day ymd(day);
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(date - day));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

}  // namespace records
