/*
 * Converts between a count of 100 ns ticks and calendar dates, and formats and parses them. The
 * calendar helpers work on whole days since 0001-01-01, while the time of day is the remainder of
 * the ticks by a day. ToString turns a one-letter format into a pattern and hands that, or the
 * caller's own, to FormatCustom. Parse and TryParse share ParseDateTime, which reports bad text as
 * an empty optional, so that Parse alone turns it into an exception. The wall clock supplies the
 * current time and the local offset.
 */
#include "platform/text/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/WallClock.h"
#include "platform/text/FormatException.h"
#include "platform/text/FormatParts.h"
#include "platform/text/NumberFormat.h"

namespace text {
namespace {

using detail::AppendPadded;
using detail::AppendQuoted;
using detail::RepeatCount;

// [SECTION] Calendar

bool IsLeap(int year) {
  // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table unchecked, so callers must have tested it for 1 to 12 first.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end of the year; January and
  // February belong to the year before.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;  // y >= 0 for the years 1 to 9999
  const int yoe = y - era * 400;
  const int mp = (month + 9) % 12;
  // Days before month mp, with March as 0: mp 1 gives 155 / 5 = 31 and mp 2 gives 308 / 5 = 61,
  // the lengths of March and of March plus April.
  const int doy = (153 * mp + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080; less 306
  // that makes 719162, the day number behind UnixEpochTicks.
  const int64_t daysFrom0000Mar1 = static_cast<int64_t>(era) * 146097 + doe;
  return daysFrom0000Mar1 - 306;  // 0000-03-01 lies 306 days before 0001-01-01
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil. Day 0 gives z 306, yoe 0, doy 306 and mp 10, hence day 1, month 1
// and, with the January step, year 1.
Civil CivilFromDays(int64_t days) {
  const int64_t z = days + 306;
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: doe 146096 gives 145999 / 365 = 399, where without it the year would come out as 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// The range rule for ticks in one place. Callers that have already found a result out of range
// pass -1 to raise the same exception.
int64_t CheckedTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  }
  return ticks;
}

// Milliseconds of `value` units of `scale` ms, rounded half away from zero.
int64_t RoundedMilliseconds(double value, double scale) {
  // The cast below cuts toward zero, so the half is added away from zero first: 1.5 becomes 2 and
  // -1.5 becomes -2.
  const double ms = value * scale + (value >= 0 ? 0.5 : -0.5);
  constexpr double kLimit = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
  // Written as a negated test so that NaN, which fails both comparisons, throws too. The limit
  // also keeps the callers' multiplication back to ticks within int64.
  if (!(ms > -kLimit && ms < kLimit)) throw std::out_of_range("Value to add was out of range.");
  return static_cast<int64_t>(ms);
}

int64_t LocalOffsetTicks() {
  // The offset is asked for without a date, so a conversion uses the clock's answer at the time of
  // the call, whatever date is being converted.
  return static_cast<int64_t>(engine::WallClock::LocalOffsetSeconds()) * TimeSpan::TicksPerSecond;
}

// [SECTION] Formatting

constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void AppendOffset(std::string& out, int64_t offsetTicks, int length) {
  out.push_back(offsetTicks < 0 ? '-' : '+');
  // The sign is already written, so the magnitude is split: minus five and a half hours is 330
  // minutes, giving "-5", "-05" or "-05:30" for lengths 1, 2 and 3.
  const int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  const int64_t hours = minutesTotal / 60;
  const int64_t minutes = minutesTotal % 60;
  if (length == 1) {
    out += std::to_string(hours);
  } else {
    AppendPadded(out, hours, 2);
    if (length >= 3) {
      out.push_back(':');
      AppendPadded(out, minutes, 2);
    }
  }
}

// Walks the format with `used` as the step: the count from RepeatCount by default, 1 where a
// character stands for itself or repeats have no meaning, or what the quote and escape helpers
// return.
std::string FormatCustom(const DateTime& t, std::string_view format) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const int count = RepeatCount(format, i);
    int used = count;
    switch (c) {
      case 'g': out += "A.D."; break;
      case 'h': {
        const int hour = t.Hour() % 12;
        // Hours 0 and 12 both leave 0 here and are shown as 12.
        AppendPadded(out, hour == 0 ? 12 : hour, count >= 2 ? 2 : 1);
        break;
      }
      case 'H': AppendPadded(out, t.Hour(), count >= 2 ? 2 : 1); break;
      case 'm': AppendPadded(out, t.Minute(), count >= 2 ? 2 : 1); break;
      case 's': AppendPadded(out, t.Second(), count >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        if (count > 7) throw FormatException();
        std::string digits = detail::FractionDigits(t.Ticks(), count, c == 'F');
        // When F has no digits to show, the point written just before it goes as well, so that
        // "ss.FFF" does not end in a bare point.
        if (c == 'F' && digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += digits;
        break;
      }
      case 't': {
        const char* designator = t.Hour() < 12 ? "AM" : "PM";
        if (count == 1)
          out.push_back(designator[0]);
        else
          out += designator;
        break;
      }
      case 'd':
        if (count <= 2)
          AppendPadded(out, t.Day(), count);
        else
          out += (count == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(t.DayOfWeek())];
        break;
      case 'M':
        if (count <= 2)
          AppendPadded(out, t.Month(), count);
        else
          out += (count == 3 ? kMonthAbbrev : kMonthNames)[t.Month() - 1];
        break;
      case 'y':
        if (count <= 2)
          AppendPadded(out, t.Year() % 100, count);
        else
          AppendPadded(out, t.Year(), count);
        break;
      case 'z': {
        // An unspecified time gets the local offset here, whereas K below writes nothing for it.
        const int64_t offset = t.Kind() == DateTimeKind::Utc ? 0 : LocalOffsetTicks();
        AppendOffset(out, offset, count);
        break;
      }
      case 'K':
        used = 1;
        if (t.Kind() == DateTimeKind::Local)
          AppendOffset(out, LocalOffsetTicks(), 3);
        else if (t.Kind() == DateTimeKind::Utc)
          out.push_back('Z');
        break;
      case ':':
      case '/':
        used = 1;
        out.push_back(c);
        break;
      case '\'':
      case '"': used = static_cast<int>(AppendQuoted(out, format, i)); break;
      case '%':
      case '\\':
        // A single specifier comes back through FormatCustom, not ToString, where one letter would
        // select a standard pattern: "%d" is the day number, "d" the whole date.
        used = static_cast<int>(detail::AppendLoneOrEscaped(
            out, format, i, [&](std::string_view one) { return FormatCustom(t, one); }));
        break;
      default:
        used = 1;
        out.push_back(c);
        break;
    }
    i += static_cast<size_t>(used);
  }
  return out;
}

// The invariant culture's pattern of a one-letter standard format; empty when unknown.
std::string_view StandardPattern(char c) {
  switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // Shares the pattern of F; ToString converts the time to UTC before applying it.
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    // GMT is a quoted literal, as is the Z of u below: neither format converts the time.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
  }
}

// [SECTION] Parsing

struct Reader {
  std::string_view s;
  size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  // Gives a null character at the end, so Take and the digit tests simply fail there without a
  // bounds check of their own.
  char Peek() const { return i < s.size() ? s[i] : '\0'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  void SkipBlanks() {
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  }
  // 1 to maxDigits decimal digits.
  std::optional<int> Number(int maxDigits) {
    int value = 0;
    int n = 0;
    while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
      // Callers ask for at most four digits, so the int cannot overflow. Digits beyond the maximum
      // stay unread for the next step.
      value = value * 10 + (s[i++] - '0');
      ++n;
    }
    if (n == 0) return std::nullopt;
    return value;
  }
};

std::optional<DateTime> ParseDateTime(std::string_view text) {
  Reader r{text};
  r.SkipBlanks();
  const size_t start = r.i;
  auto first = r.Number(4);
  if (!first) return std::nullopt;
  int year = 0;
  int month = 0;
  int day = 0;
  // The length of the first number picks the layout: four digits are a year, one or two a month,
  // three are refused.
  if (r.i - start == 4) {  // yyyy-MM-dd or yyyy/MM/dd
    const char sep = r.Peek();
    if (sep != '-' && sep != '/') return std::nullopt;
    ++r.i;
    auto m = r.Number(2);
    // The second separator must match the first, so "2024-05/06" is refused.
    if (!m || !r.Take(sep)) return std::nullopt;
    auto d = r.Number(2);
    if (!d) return std::nullopt;
    year = *first;
    month = *m;
    day = *d;
  } else {  // MM/dd/yyyy
    if (r.i - start > 2 || !r.Take('/')) return std::nullopt;
    auto d = r.Number(2);
    if (!d || !r.Take('/')) return std::nullopt;
    const size_t yearStart = r.i;
    auto y = r.Number(4);
    if (!y || r.i - yearStart != 4) return std::nullopt;
    month = *first;
    day = *d;
    year = *y;
  }
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t fraction = 0;
  std::optional<int64_t> offsetTicks;
  const size_t beforeTime = r.i;
  const bool isoTime = r.Take('T');
  if (!isoTime) r.SkipBlanks();
  if (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
    auto h = r.Number(2);
    if (!h || !r.Take(':')) return std::nullopt;
    auto mi = r.Number(2);
    if (!mi) return std::nullopt;
    hour = *h;
    minute = *mi;
    if (r.Take(':')) {
      auto se = r.Number(2);
      if (!se) return std::nullopt;
      second = *se;
      if (r.Take('.')) {
        int digits = 0;
        while (r.Peek() >= '0' && r.Peek() <= '9') {
          // Digits after the seventh are read but dropped, since a tick is the smallest unit; the
          // fraction is cut, not rounded.
          if (digits < 7) {
            fraction = fraction * 10 + (r.s[r.i] - '0');
            ++digits;
          }
          ++r.i;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" becomes 5000000, half a second.
        for (; digits < 7; ++digits) fraction *= 10;
      }
    }
    r.SkipBlanks();
    if (r.Peek() == 'A' || r.Peek() == 'P') {
      const bool pm = r.Peek() == 'P';
      ++r.i;
      if (!r.Take('M') || hour < 1 || hour > 12) return std::nullopt;
      // 12 AM becomes 0 and 12 PM stays 12, while 5 PM becomes 17.
      hour = hour % 12 + (pm ? 12 : 0);
    }
    if (r.Take('Z')) {
      offsetTicks = 0;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
      const bool negative = r.s[r.i++] == '-';
      auto oh = r.Number(2);
      if (!oh) return std::nullopt;
      int om = 0;
      if (r.Take(':')) {
        auto m = r.Number(2);
        if (!m) return std::nullopt;
        om = *m;
      }
      offsetTicks = (static_cast<int64_t>(*oh) * 60 + om) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
    }
  } else if (isoTime) {
    return std::nullopt;
  } else {
    r.i = beforeTime;
  }
  r.SkipBlanks();
  if (!r.AtEnd()) return std::nullopt;
  // The reader takes no signs, so the time parts need just an upper bound. The month is tested
  // before DaysInMonth uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                        hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + fraction;
  if (!offsetTicks) return DateTime(ticks);
  // An offset says how far the written time is ahead of UTC, so it is subtracted: 10:00+02:00 is
  // 08:00 UTC.
  const int64_t utc = ticks - *offsetTicks;
  // Tested here because the constructor would throw, and TryParse must answer with an empty
  // optional instead.
  if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

// [SECTION] DateTime

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(CheckedTicks(ticks)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  // No further range check is needed: with the parts in range, the largest sum is 9999-12-31
  // 23:59:59.999, still below MaxTicks.
  m_ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  // The clock counts milliseconds, so the ticks below a millisecond are zero.
  return DateTime(UnixEpochTicks + engine::WallClock::NowMilliseconds() * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
  return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
  return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
  return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
  const int64_t days = m_ticks / TimeSpan::TicksPerDay;
  // Counts from 1: for February 1 the difference is 31 and the result 32.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

text::DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<text::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

DateTime DateTime::Date() const {
  return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares before adding, so that the sum itself cannot overflow.
  if ((ticks > 0 && m_ticks > MaxTicks - ticks) || (ticks < 0 && m_ticks < -ticks)) CheckedTicks(-1);
  return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
  // This and the other double forms go through whole milliseconds, so a smaller part of the value
  // is lost; AddTicks is the exact way.
  return AddTicks(RoundedMilliseconds(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(RoundedMilliseconds(value, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(RoundedMilliseconds(value, 60'000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(RoundedMilliseconds(value, 3'600'000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(RoundedMilliseconds(value, 86'400'000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
  const Civil c = CivilFromDays(m_ticks / TimeSpan::TicksPerDay);
  // Months on one scale from year 0, so carries over the year end need no special case: January
  // 2023 plus 1 is 24277, which splits into year 2023 and month 2.
  const int index = c.year * 12 + (c.month - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  // An index below 12 lies before year 1. This must come before DaysInMonth, as a negative index
  // can give a month below 1.
  if (index < 12 || year > 9999) CheckedTicks(-1);
  const int day = c.day > DaysInMonth(year, month) ? DaysInMonth(year, month) : c.day;
  // The time of day is carried over unchanged; January 31 plus one month is February 28 or 29 at
  // the same time.
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + m_ticks % TimeSpan::TicksPerDay,
                  m_kind);
}

DateTime DateTime::ToLocalTime() const {
  if (m_kind == DateTimeKind::Local) return *this;
  int64_t ticks = m_ticks + LocalOffsetTicks();
  // Clamps at either end of the range instead of throwing, so the first and last representable
  // times can still be converted.
  ticks = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
  return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  int64_t ticks = m_ticks - LocalOffsetTicks();
  ticks = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
  return DateTime(ticks, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  // A single character is always looked up as a standard format; custom specifiers begin at two
  // characters.
  if (format.size() == 1) {
    const std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) throw FormatException();
    if (format[0] == 'U') return FormatCustom(ToUniversalTime(), pattern);
    return FormatCustom(*this, pattern);
  }
  return FormatCustom(*this, format);
}

DateTime DateTime::Parse(std::string_view text) {
  auto parsed = ParseDateTime(text);
  if (!parsed) throw FormatException("String was not recognized as a valid DateTime.");
  return *parsed;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  return ParseDateTime(text);
}

}  // namespace text
