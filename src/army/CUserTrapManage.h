// The player's traps as the server last reported them (the login reply, the trap push and the
// trap replies), and the trap training, trap repair and dismissal requests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "army/TrainType.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"

namespace request {
class BuildingReq;
}  // namespace request

// One pooled entry of the trap store: the current record of one trap id, replaced whole.
class TrapItem {
 public:
  void Init(const response::UserTrap& record);
  // The record's trap id, or -1 while the entry holds none.
  int TrapID() const { return m_held ? m_userTrap.trapid() : -1; }
  const response::UserTrap& UserTrap() const { return m_userTrap; }
  void Clear() {}

 private:
  response::UserTrap m_userTrap;
  bool m_held = false;
};

class CUserTrapManage {
 public:
  // The login reply's traps replace the store: a trap the server no longer lists is dropped.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10022 and the replies of 241 and 244: one response::UserTrap.
  static void OnReceiveUserTrap(const response::UserTrap& trap);
  // Replaces the record of the entry of the same trap id in its place, or adds an entry at the
  // head of the store; then raises TrapChangeCallBack.
  static void UpdateAddTrap(const response::UserTrap& record);
  // The entry of the trap id, or null (two names for one lookup).
  static const TrapItem* SearchTrapByID(int trapId);
  static const TrapItem* GetUserTrap(int trapId);
  // The record of the trap, or null.
  static const response::UserTrap* GetTrap(int trapId);
  // A copy of every trap record, in store order: newest trap id first.
  static std::vector<response::UserTrap> GetAllUserTrap();
  // The TRAP_CAPACITY buffs (no parameter): flat sum times percent factor, truncated.
  static int64_t GetTrapCapacity();
  // The sum of trapAmount / wounded over the records whose soldier row is a trap.
  static int64_t GetTrapCount();
  static int64_t GetTrapInjuredCount();
  // Clears every entry, then gives them all back to the pool.
  static void ClearAllData();
  // Gives every entry back to the pool.
  static void Clear();

  // Command 241 with the request as filled by the caller; the reply's trap updates the store.
  static void SendTrainMessage(const request::BuildingReq& req);
  // Command 242: each (trap id, count) as an item, the immediate flag and, for an immediate
  // repair, the diamonds with the player's food, wood, stone and ore; the reply's traps update
  // the store.
  static void SendTrapRepaire(const std::vector<std::pair<int, int64_t>>& traps, bool immediately,
                              int64_t diamonds);
  // Nothing for a count of 0 or less. Else the id and count as item1, sent as 244 for traps
  // (the reply's trap updates the store) or as 161 for soldiers (the reply's army updates the
  // army list).
  static void SendDismissArmy(int soliderID, int64_t count, TrainType trainType);
  // The reply of the trap repair: every record of the list, as UpdateAddTrap.
  static void OnReceiveUserTrapList(const response::UserTrapList& list);

  static engine::Delegate<void()>& TrapChangeCallBack();  // after each change of one trap record
};
