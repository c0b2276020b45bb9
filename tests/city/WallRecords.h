// The records the wall and trap tests build: trap records of the store and trap rows of the
// soldier table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/SoldierTables.h"
#include "net/proto/response.pb.h"

namespace walltest {

inline response::UserTrap Trap(int id, int amount, int wounded) {
  response::UserTrap trap;
  trap.set_trapid(id);
  trap.set_trapamount(amount);
  trap.set_wounded(wounded);
  return trap;
}

// A trap row named "trap_<id>" with its repair costs per trap.
inline std::shared_ptr<SoldierClientData> TrapRow(int id, int64_t wood = 0, int64_t stone = 0,
                                                  int64_t seconds = 0) {
  auto row = std::make_shared<SoldierClientData>();
  row->id = id;
  row->name = "trap_" + std::to_string(id);
  row->type = CORP_TYPE_ANTI_INFTRY;
  row->heal_wood = wood;
  row->heal_stone = stone;
  row->time_heal = seconds;
  return row;
}

}  // namespace walltest
