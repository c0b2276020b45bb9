// GlobalData: the static hub of the player's current state as the server last reported it.
// This part holds the server clock: the offset between the device's clock and the server's,
// and the server-corrected current time that every timed value of the game is compared with.
#pragma once

#include <cstdint>

#include "platform/text/DateTime.h"

class GlobalData {
 public:
  GlobalData() = delete;

  // Seconds to add to the device's clock to get the server's; set from the login reply and the
  // time-synchronisation reply. The value before the first synchronisation is the historical one.
  static inline double ServerDeltaTime = -14392.0;

  // The server's current time as a local date-time: the local now plus ServerDeltaTime seconds.
  static text::DateTime GetServerDateTime();

  // The server's current time in whole seconds since 1970-01-01 00:00:00 UTC, fraction cut off.
  // Server time fields are seconds since 1970 and are compared with this number.
  static int64_t GetServerTimeSecond();
};
