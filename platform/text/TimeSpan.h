// A signed duration in ticks of 100 ns, as the runtime keeps one.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  // Whole parts; the sum may be negative. Throws std::out_of_range beyond the tick range.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // A double count of a unit, rounded to the nearest millisecond (half away from zero), the
  // way the runtime builds spans from doubles. NaN or out of range throws std::out_of_range.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return m_ticks; }
  // Parts, each truncated towards zero and carrying the span's sign.
  constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
  // The whole span in one unit, with its fraction.
  double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "c" (also the empty format): [-][d.]hh:mm:ss[.fffffff], fraction only when not zero.
  // "g": [-][d:]h:mm:ss[.FFFFFFF]. "G": [-]d:hh:mm:ss.fffffff. Custom: d (1-8), h, hh, m, mm,
  // s, ss, f and F (1-7), literals quoted or after '\'; no sign is written. Any other letter
  // or an unclosed quote throws text::FormatException.
  std::string ToString(std::string_view format = {}) const;

 private:
  int64_t m_ticks = 0;
};

}  // namespace text
