// The resource building window (42). This holds what the upgrade window uses of it: closing it.
#pragma once

class ViewCastleResBuild {
 public:
  // Hides window 42 with remove time 5.
  static void CloseCastleResBuild();
};
