// Yes-or-no checks that decide whether a building level (or a research level, for the
// prerequisite text) may be started: a free queue, resources, prerequisite buildings and items,
// diamonds, and the highest level reached by a building type. They change nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "city/CObjectType.h"
#include "ui/ProcessTypes.h"

class CBuilding;

class CheckBuildingUp {
 public:
  CheckBuildingUp() = delete;

  // buildID is the id of the level to reach (the current id + 1 for an upgrade).
  // False while a running item of the kind has more than 0 seconds left.
  static bool QueueIsEnableUp(PROCESS_TYPE process_type);
  // Wood, stone, ore and food at least the row's costs; false without a row.
  static bool ResIsEnableUp(int buildID);
  // False beyond the highest level or without a row; else the row's prerequisite buildings.
  static bool PreBuildLevelIsEnableUp(int buildID);
  // "id|id...": each id asks for a building of its type at its level or higher.
  static bool PreBuildLevelIsEnableUp(std::string_view preBuild);
  // The row's items ("id[|count],..."; a missing count is 1) are all owned; false without a row.
  static bool PreItemIsEnableUp(int buildID);
  static bool GoldIsEnough(int64_t p_gold);
  // Queue, resources, prerequisite buildings and items, in that order (diamonds are not asked).
  static bool BuildEnableUp(int buildID);
  // The highest level of the type among the player's buildings and that building (the first in
  // walk order among equals); 0 and null when there is none.
  static int MaxLevelBuildType(CObjectType type, CBuilding*& f_cbuilding);
  static bool HasBuildReachCondition(CObjectType type, int level);
};
