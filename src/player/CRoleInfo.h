// The player's alliance coin, as its push last reported it.
#pragma once

#include <cstdint>

#include "platform/engine/Delegate.h"

class CRoleInfo {
 public:
  CRoleInfo() = delete;

  static int64_t AllianceCoin();
  // Stores the value and raises AllianceChange with it.
  static void SetAllianceCoin(int64_t value);

  static engine::Delegate<void(int64_t)>& AllianceChange();  // after each write, with the new value
};
