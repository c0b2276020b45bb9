// Time helpers shared by the client-side properties of the wire records. Server time fields are
// int32 seconds since 1970; as dates they are local date-times (the epoch in local time plus the
// seconds), compared with GlobalData::GetServerDateTime. Durations are signed and never clamped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/WallClock.h"

namespace records {

using DateTime = engine::WallClock::TimePoint;  // a local date-time
using TimeSpan = DateTime::duration;            // a signed duration

// Looks up the localised text of a key (the text table's lookup).
using TextLookup = std::function<std::string(const std::string& key)>;

// The epoch converted to local time plus `seconds` seconds.
DateTime DateOf(int64_t seconds);
// The greatest date that DateTime holds.
DateTime MaxDate();
// The server-corrected now (GlobalData::GetServerDateTime).
DateTime ServerNow();
// A span of whole seconds.
TimeSpan Seconds(int64_t seconds);
// The span in seconds, with its fraction.
double TotalSeconds(TimeSpan span);
// The ceiling of a single-precision value as an int32. Values beyond the int32 range saturate and
// NaN gives 0, as the float-to-integer conversion of the target devices does.
int32_t CeilToInt(float value);
// int32 subtraction that wraps around as the runtime's unchecked arithmetic does.
int32_t WrappingSub(int32_t a, int32_t b);
// The default date-and-time text of a date, "MM/dd/yyyy HH:mm:ss" (diagnostic texts).
std::string DateText(DateTime date);

}  // namespace records
