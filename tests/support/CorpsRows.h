// Soldier rows for city-area battles of the tests and benchmarks: every corps type with the
// formation, ranges, speeds and pacing the corps battle reads.
#pragma once

#include <memory>
#include <string>

#include "citybattle/CityBattleEnums.h"
#include "data/SoldierTables.h"

namespace testsupport {

// Soldier row `type * 10` of each corps type 1 to 8 (row 80 the wall), formations of `legion`.
inline std::shared_ptr<SoldierClientData> SoldierRow(int type, int legion = 12) {
  auto row = std::make_shared<SoldierClientData>();
  row->id = type * 10;
  row->type = type;
  row->model = "soldier" + std::to_string(type);
  row->legion_num = legion;
  row->legion_range = 3;
  row->unit_range = type == CORP_TYPE_BOWMAN ? 6.0f : type == CORP_TYPE_CATAPULT ? 8.0f : 1.0f;
  row->legion_speed = 2;
  row->unit_speed = 2;
  row->posPriority = 1;
  row->speedRotio = 1;
  row->moveType = Soldier_MoveType_Delay;
  row->effectDelay = 0.2f;
  row->attackInterval = 0.3f;
  return row;
}

}  // namespace testsupport
