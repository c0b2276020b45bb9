// Yes-or-no checks of whether a building level may be started: a free queue, enough resources,
// the prerequisite buildings and items, enough diamonds, the highest level of a building type.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ProcessTypes.h"

class CheckBuildingUp {
 public:
  CheckBuildingUp() = delete;

  // False when a running queue entry of the kind has more than 0 seconds left.
  static bool QueueIsEnableUp(PROCESS_TYPE process_type);
  // The row's wood, stone, iron and food against the player's amounts; false without a row.
  static bool ResIsEnableUp(int buildID);
  // The prerequisite buildings of the row; false at level index 25 or more or without a row.
  static bool PreBuildLevelIsEnableUp(int buildID);
  // A prerequisite text ("|"-joined building ids): met when the player has each type at its level.
  static bool PreBuildLevelIsEnableUp(std::string_view preBuild);
  // The prerequisite items of the row ("," entries of an id and an optional "|count").
  static bool PreItemIsEnableUp(int buildID);
  // The diamond balance covers the price.
  static bool GoldIsEnough(int64_t p_gold);
  // The highest level among the player's buildings of the type (0 when none).
  static int MaxLevelBuildType(int type);
  static bool HasBuildReachCondition(int type, int level);
};
