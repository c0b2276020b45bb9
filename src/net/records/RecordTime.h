// Time helpers shared by the client-side properties of the wire records. Server time fields are
// int32 seconds since 1970; as dates they are local date-times (the epoch in local time plus the
// seconds), compared with GlobalData::GetServerDateTime. Durations are signed and never clamped.
#pragma once

#include <cstdint>

#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace records {

// The epoch converted to local time plus `seconds` seconds.
text::DateTime DateOf(int64_t seconds);
// The greatest date that a date holds.
text::DateTime MaxDate();
// The server-corrected now (GlobalData::GetServerDateTime).
text::DateTime ServerNow();
// A span of whole seconds.
text::TimeSpan Seconds(int64_t seconds);
// The ceiling of a single-precision value as an int32. Values beyond the int32 range saturate and
// NaN gives 0, as the float-to-integer conversion of the target devices does.
int32_t CeilToInt(float value);
// int32 subtraction that wraps around as the runtime's unchecked arithmetic does.
int32_t WrappingSub(int32_t a, int32_t b);

}  // namespace records
