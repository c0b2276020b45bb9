// The player's traps as the server last reported them (the login reply and the trap push).
#pragma once

#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserTrap;
}  // namespace response

class CUserTrapManage {
 public:
  // Every trap of the login reply, in order; the store is not emptied first.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10022 and the trap request replies: one response::UserTrap.
  static void OnReceiveUserTrap(const response::UserTrap& trap);
  // Replaces the record of the same trap id, or adds it; then raises TrapChangeCallBack.
  static void UpdateAddTrap(const response::UserTrap& record);
  // The record of the trap, or null.
  static const response::UserTrap* GetTrap(int trapId);

  static engine::Delegate<void()>& TrapChangeCallBack();  // after each change of the store

 private:
  static std::vector<response::UserTrap>& s_traps();  // the trap store, in arrival order
};
