/*
 * Holds one coin amount beside its delegate; a write stores before it notifies, so listeners
 * reading the getter see the new value, and an unchanged value is announced too.
 */
#include "player/CRoleInfo.h"

#include "core/ClientContext.h"

namespace {
struct RoleCoinState {
  int64_t allianceCoin = 0;
  engine::Delegate<void(int64_t)> allianceChange;
};
RoleCoinState& State() {
  return ClientState<RoleCoinState>();
}
}  // namespace

int64_t CRoleInfo::AllianceCoin() {
  return State().allianceCoin;
}

void CRoleInfo::SetAllianceCoin(int64_t value) {
  State().allianceCoin = value;
  State().allianceChange.Invoke(value);
}

engine::Delegate<void(int64_t)>& CRoleInfo::AllianceChange() {
  return State().allianceChange;
}
