/*
 * Builds tick counts from whole parts or from a double count of a unit, and writes spans as text.
 * Both kinds of builder work in milliseconds first and check them against the tick range before
 * multiplying, so their spans are whole milliseconds. ToString splits the unsigned magnitude into
 * parts, writes the one-letter formats itself and hands longer formats to FormatCustom.
 */
#include "platform/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text/FormatException.h"
#include "platform/text/FormatParts.h"

namespace text {
namespace {

using detail::AppendPadded;
using detail::FractionDigits;
using detail::RepeatCount;

[[noreturn]] void TooLong() {
  throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
}

TimeSpan FromUnit(double value, double millisecondsPerUnit) {
  if (std::isnan(value))
    throw std::out_of_range("TimeSpan does not accept floating point Not-a-Number values.");
  // Adding half a millisecond in the direction of the sign and truncating in the cast below rounds
  // half away from zero: 1.5 becomes 2.0 and then 2, and -1.5 becomes -2.
  const double ms = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kLimit =
      static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
  // Infinities are stopped here too. The test has to come before the cast, which is undefined for
  // a double that int64_t cannot hold.
  if (!(ms > -kLimit && ms < kLimit)) TooLong();
  return TimeSpan(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

// `t` is the span's magnitude: custom formats write no sign.
std::string FormatCustom(uint64_t t, std::string_view format) {
  const auto days = static_cast<int64_t>(t / TimeSpan::TicksPerDay);
  const auto hours = static_cast<int64_t>(t / TimeSpan::TicksPerHour % 24);
  const auto minutes = static_cast<int64_t>(t / TimeSpan::TicksPerMinute % 60);
  const auto seconds = static_cast<int64_t>(t / TimeSpan::TicksPerSecond % 60);
  const auto fractionTicks = static_cast<int64_t>(t % TimeSpan::TicksPerSecond);
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const int count = RepeatCount(format, i);
    // Letters consume their whole run; the quote and escape cases replace this with the length
    // their helper returns.
    size_t used = static_cast<size_t>(count);
    switch (c) {
      case 'd':
        if (count > 8) throw FormatException();
        AppendPadded(out, days, count);
        break;
      case 'h':
      case 'm':
      case 's':
        if (count > 2) throw FormatException();
        AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, count);
        break;
      case 'f':
      case 'F':
        if (count > 7) throw FormatException();
        out += FractionDigits(fractionTicks, count, c == 'F');
        break;
      case '\'':
      case '"': used = detail::AppendQuoted(out, format, i); break;
      case '%':
      case '\\':
        // The callback formats a piece with the same magnitude, so it goes through this same
        // switch.
        used = detail::AppendLoneOrEscaped(out, format, i,
                                           [&](std::string_view one) { return FormatCustom(t, one); });
        break;
      // A bare separator ends here as well: "hh:mm" throws at the colon, which must be quoted or
      // escaped.
      default: throw FormatException();
    }
    i += used;
  }
  return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Widening before the products keeps the sum inside int64_t: the largest int of days is about
  // 1.9e17 milliseconds, well over the limit tested below (about 9.2e14) but no overflow.
  const int64_t ms = ((static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                       static_cast<int64_t>(minutes) * 60 + seconds) *
                      1000) +
                     milliseconds;
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / TicksPerMillisecond;
  if (ms > kLimit || ms < -kLimit) TooLong();
  m_ticks = ms * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
  return FromUnit(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
  return FromUnit(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return FromUnit(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return FromUnit(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return FromUnit(value, 1.0);
}

std::string TimeSpan::ToString(std::string_view format) const {
  const bool negative = m_ticks < 0;
  // The magnitude of the most negative span does not fit; its parts are read from the sign.
  const uint64_t t =
      negative ? static_cast<uint64_t>(0) - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
  const uint64_t days = t / TicksPerDay;
  const uint64_t hours = t / TicksPerHour % 24;
  const uint64_t minutes = t / TicksPerMinute % 60;
  const uint64_t seconds = t / TicksPerSecond % 60;
  // Always below 10,000,000, so seven digits hold it exactly: a span of 1.5 seconds leaves
  // 5,000,000.
  const int64_t fractionTicks = static_cast<int64_t>(t % TicksPerSecond);
  std::string out;
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    if (negative) out.push_back('-');
    // 36 hours reads 1.12:00:00, while 12 hours has no day part and reads 12:00:00.
    if (days != 0) out += std::to_string(days) + ".";
    AppendPadded(out, static_cast<int64_t>(hours), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(minutes), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(seconds), 2);
    if (fractionTicks != 0) out += "." + FractionDigits(fractionTicks, 7, false);
    return out;
  }
  // For 1.5 seconds "g" gives 0:00:01.5 and "G" gives 0:00:00:01.5000000: the short form drops
  // zero days, the hour padding and trailing zeros of the fraction.
  if (format == "g" || format == "G") {
    const bool full = format == "G";
    if (negative) out.push_back('-');
    if (full || days != 0) out += std::to_string(days) + ":";
    AppendPadded(out, static_cast<int64_t>(hours), full ? 2 : 1);
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(minutes), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(seconds), 2);
    if (full) {
      out += "." + FractionDigits(fractionTicks, 7, false);
    } else if (fractionTicks != 0) {
      out += "." + FractionDigits(fractionTicks, 7, true);
    }
    return out;
  }
  // A single letter is never taken as a custom format, so "d" throws here while "dd" goes on to
  // FormatCustom.
  if (format.size() == 1) throw FormatException();
  return FormatCustom(t, format);
}

}  // namespace text
