// A calendar date and time in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic
// Gregorian), with the runtime's kind flag. Local time is UTC plus the clock's local offset
// (engine::WallClock::LocalOffsetSeconds), so tests pin the time zone with the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/TimeSpan.h"

namespace text {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

  // 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // Throws std::out_of_range for ticks outside 0..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a part outside its range (month 1-12, day within the month...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  // The clock's current time: UTC, and local (UTC plus the local offset).
  static DateTime UtcNow();
  static DateTime Now();

  constexpr int64_t Ticks() const { return m_ticks; }
  constexpr DateTimeKind Kind() const { return m_kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  text::DayOfWeek DayOfWeek() const;
  int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

  // Arithmetic keeps the kind. Results outside 0..MaxTicks throw std::out_of_range. The double
  // forms round to the nearest millisecond (half away from zero), as the runtime does.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Calendar months and years; the day is clipped to the target month's length.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // A local time stays; a UTC or unspecified time is taken as UTC and shifted by the offset.
  DateTime ToLocalTime() const;
  // A UTC time stays; a local or unspecified time is taken as local and shifted back.
  DateTime ToUniversalTime() const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  // Difference of the ticks; the kinds are not looked at (as the runtime does).
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
  bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
  auto operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

  // Invariant-culture date format. The empty format is "G" (MM/dd/yyyy HH:mm:ss). One-letter
  // standard formats: d D f F g G m M o O r R s t T u U y Y. Custom specifiers: d dd ddd dddd,
  // M MM MMM MMMM, y yy yyy yyyy.., h hh H HH, m mm, s ss, f.. and F.. (up to 7), t tt, z zz
  // zzz, K, g (era), ':' '/', quoted literals, '\' escape and '%' for a lone specifier.
  // An unknown one-letter format, an unclosed quote or more than 7 f's throws
  // text::FormatException.
  std::string ToString(std::string_view format = {}) const;

  // Reads "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy", optionally followed by a blank (or 'T')
  // and "HH:mm", "HH:mm:ss" or "HH:mm:ss.fff...", optionally followed by " AM"/" PM", with
  // blanks around; the result is unspecified. A trailing 'Z' or "+hh:mm"/"-hh:mm" makes it a
  // local time converted from that offset. Anything else throws text::FormatException.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace text
