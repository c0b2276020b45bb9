// The player's marches: the march queue and its requests join it with the marches subsystem.
#pragma once

#include <cstdint>

class CMarchManage {
 public:
  CMarchManage() = delete;

  // The slot limit: the flat value of the player's MARCH_SLOTS buffs (0 without any).
  static int64_t MarchUpperLimit();
  // Whether the march slots are full: the marches in the player's queue reach the limit.
  static bool IsMarchUpperLimit();
  // The marches in the player's march queue (none until the queue is kept).
  static int64_t MarchQueueCount() { return 0; }
  // Speeds a march up with an item (command 145): owned (buyAndUse false, gold 0) or bought with
  // that many diamonds and used at once.
  static void UpSpeedMarchItem(int itemID, int64_t marchID, bool buyAndUse, int gold);
};
