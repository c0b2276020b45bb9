// Yes-or-no checks of whether a building or research level may be started: a free queue, the
// prerequisite buildings, enough diamonds and the highest level a building type has reached.
// They change nothing and send nothing.
#pragma once

#include <cstdint>
#include <string>

#include "ui/ProcessTypes.h"

class CheckBuildingUp {
 public:
  CheckBuildingUp() = delete;

  static constexpr int kMaxLevel = 25;  // the highest building level

  // False while any running queue item of that kind has time left.
  static bool QueueIsEnableUp(PROCESS_TYPE process_type);
  // The prerequisite buildings of a building level: false for a level past the highest or an id
  // without a row; true for an empty prerequisite text; else the text check.
  static bool PreBuildLevelIsEnableUp(int buildID);
  // A prerequisite text of building ids joined by "|": each asks for a building of its type at
  // its level or higher; an empty text is met.
  static bool PreBuildLevelIsEnableUp(const std::string& preBuild);
  // Whether the diamond balance covers the price.
  static bool GoldIsEnough(int64_t p_gold);
  // The highest level among the player's buildings of that type; 0 when there is none.
  static int MaxLevelBuildType(int type);
};
