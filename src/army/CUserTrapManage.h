// The player's traps as the server last reported them (the login reply and the trap push).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserTrap;
class UserTrapList;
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
  // A copy of every trap record, in store order.
  static std::vector<response::UserTrap> GetAllUserTrap();
  // The TRAP_CAPACITY buffs (no parameter): flat sum times percent factor, truncated.
  static int64_t GetTrapCapacity();
  // The sum of trapAmount / wounded over the records whose soldier row is a trap.
  static int64_t GetTrapCount();
  static int64_t GetTrapInjuredCount();

  // Command 242: each (trap id, count) as an item, the immediate flag and, for an immediate
  // repair, the diamonds with the player's own resources; the reply's traps update the store.
  static void SendTrapRepaire(const std::vector<std::pair<int, int64_t>>& traps, bool immediately,
                              int64_t diamonds);
  // The reply of the trap requests: every record of the list, as UpdateAddTrap.
  static void OnReceiveUserTrapList(const response::UserTrapList& list);

  static engine::Delegate<void()>& TrapChangeCallBack();  // after each change of the store

 private:
  static std::vector<response::UserTrap>& s_traps();  // the trap store, in arrival order
};
