#include "core/TimeUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "platform/text/NumberFormat.h"

namespace {

// Writes the decimal text padded on the left with '0' to two characters at `at` (a negative
// number keeps its sign in front of the padding it may not need: -5 stays "-5") and returns its
// end. Written from the integer's plain decimal digits, which are what the general number format
// gives for an integer without a pattern, into the caller's buffer, since the countdowns are
// drawn many times a second.
char* PutPad2(char* at, char* end, int64_t n) {
  char* stop = std::to_chars(at, end, n).ptr;
  if (stop - at >= 2) return stop;
  at[1] = at[0];
  at[0] = '0';
  return at + 2;
}

text::DateTime LocalEpoch() {
  return text::DateTime::UnixEpoch().ToLocalTime();
}

// Cut towards zero, and held to the int32 range: a moment more than 68 years away (a far-off
// "never ends" time in milliseconds) would otherwise wrap to a large negative count.
int32_t WholeSeconds(double seconds) {
  return static_cast<int32_t>(std::clamp(std::trunc(seconds),
                                         static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

// [SECTION] TimeTransition

std::string TimeTransition::GetTime(int64_t totalSecond) {
  const int64_t days = totalSecond / 86400;
  const int64_t rest = totalSecond % 86400;
  const int64_t hours = rest / 3600;
  const int64_t minutes = rest % 3600 / 60;
  const int64_t seconds = rest % 60;
  // At most 20 characters of days, "d ", three parts of three characters and two colons.
  char out[40];
  char* const end = out + sizeof out;
  char* at = out;
  if (days >= 1) {
    at = std::to_chars(at, end, days).ptr;
    *at++ = 'd';
    *at++ = ' ';
  }
  if (hours > 0) {
    at = PutPad2(at, end, hours);
    *at++ = ':';
  }
  at = PutPad2(at, end, minutes);
  *at++ = ':';
  at = PutPad2(at, end, seconds);
  return std::string(out, at);
}

// [SECTION] TimeData

std::string TimeData::GetTime(int32_t second) {
  return TimeUtil::ConverIntToDateTime(second).ToString("MM/dd/yy HH:mm:ss");
}

std::string TimeData::GetTime(int64_t second) {
  return GetTime(static_cast<int32_t>(second / 1000));
}

// [SECTION] TimeUtil

namespace {

struct TimeUtilState {
  std::string _timeStr;
};

}  // namespace

std::string& TimeUtil::_timeStr() {
  return ClientState<TimeUtilState>()._timeStr;
}

std::string TimeUtil::GetDDHHMMSS(text::TimeSpan span, char separator) {
  std::string& out = _timeStr();
  out.clear();
  if (span.Days() >= 1) out += text::ToString(span.Days(), "00") + separator;
  if (span.Hours() >= 1) out += text::ToString(span.Hours(), "00") + separator;
  out += text::ToString(span.Minutes(), "00") + separator;
  out += text::ToString(span.Seconds(), "00");
  return out;
}

std::string TimeUtil::GetDDHHMMSS(int32_t seconds) {
  return text::TimeSpan(0, 0, seconds).ToString();
}

std::string TimeUtil::GetTimeDesc(int32_t seconds) {
  const text::TimeSpan span(0, 0, seconds);
  const int64_t hours = static_cast<int64_t>(span.Days()) * 24 + span.Hours();
  std::string out;
  if (hours != 0) out += text::ToString(hours) + LanguageString::GetLang("Hour");
  if (span.Minutes() != 0) out += text::ToString(span.Minutes()) + LanguageString::GetLang("Min");
  if (span.Seconds() != 0) out += text::ToString(span.Seconds()) + LanguageString::GetLang("Sec");
  return out;
}

text::DateTime TimeUtil::ConverIntToDateTime(int32_t seconds) {
  return LocalEpoch().AddSeconds(seconds);
}

text::DateTime TimeUtil::ConverLongToDateTime(int64_t milliseconds) {
  return LocalEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int32_t TimeUtil::GetLeftSeconds(int32_t seconds) {
  return WholeSeconds((ConverIntToDateTime(seconds) - text::DateTime::Now()).TotalSeconds());
}

int32_t TimeUtil::GetLeftSeconds(int64_t milliseconds) {
  // From the milliseconds themselves: a moment beyond the calendar's range has no date-time,
  // yet its distance from now is still held to the int32 range.
  const double nowMilliseconds = (text::DateTime::Now() - LocalEpoch()).TotalMilliseconds();
  return WholeSeconds((static_cast<double>(milliseconds) - nowMilliseconds) / 1000);
}
