// The player's timed states (the peace shield, boosts) as the server last reported them, one per
// effect id, newest first; and the shield's remaining time.
#pragma once

#include <vector>

#include "platform/engine/Delegate.h"
#include "player/StateData.h"

namespace response {
class LoginResponse;
class UserState;
}  // namespace response

enum class StateType : int { Shield = 900000 };

class CUserStateManage {
 public:
  CUserStateManage() = delete;

  // Login reply: Clear(), then UpdateAddState for every state of `userStateList` in order.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10020: UpdateAddState with the decoded record.
  static void OnReceiveState(const response::UserState& state);

  // A known effect id takes the new record silently; a new one is added and raises
  // UserStateCallBack.
  static void UpdateAddState(const response::UserState& state);
  // Drops the state of the effect id and raises UserStateCallBack (nothing without one).
  static void RemoveState(int effectId);
  // Drops every state and raises UserStateCallBack; Clear does the same silently.
  static void ClearAllStateList();
  static void Clear();

  // The state of the effect id, or null.
  static StateData* GetState(int effectId);
  static StateData* GetState(StateType type) { return GetState(static_cast<int>(type)); }
  // Every state, newest first.
  static std::vector<StateData*> GetAllState();

  // Seconds from the server-corrected now to endTime (seconds since 1970), negative once past;
  // -1 for an endTime of 0 or less.
  static double ShieldLeftTime(double endTime);
  // Whether the Shield state exists with a record whose end is not past.
  static bool ShieldRunning();

  static engine::Delegate<void()>& UserStateCallBack();  // after a state kind appeared or went
};
