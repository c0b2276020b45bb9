// What caps a rally's or a reinforcement's march below the march maximum: the rally's capacity
// and the free room of the reinforced target, given by the rally and reinforcement windows.
// Empty: 0. State of the client context.
#pragma once

#include <cstdint>
#include <functional>

#include "core/ClientContext.h"

struct MarchRoom {
  static MarchRoom& Current() { return ClientState<MarchRoom>(); }

  std::function<int64_t()> RallCapacity;  // UserRallyManager::GetRallCapacity
  std::function<int64_t()> ReinforceNum;  // ViewReinforceTips::ReinforceNum
};
