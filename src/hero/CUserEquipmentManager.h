// The player's forged equipment as the server last reported it (the login reply and the replies
// to the forge, upgrade and dismantle requests), the collection ark's equipment space, and those
// three requests.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"

// One pooled cell of the equipment store: the server's record of one piece.
class EquipMentCell {
 public:
  void Init(const response::UserEquipment& record);
  // The record's equipId / itemId, or -1 while the cell holds none.
  int EquipID() const { return m_held ? m_userEquipMent.equipid() : -1; }
  int ItemID() const { return m_held ? m_userEquipMent.itemid() : -1; }
  // The record, or null while the cell holds none.
  const response::UserEquipment* UserEquipment() const { return m_held ? &m_userEquipMent : nullptr; }
  void Clear() {}  // the record stays until the cell is taken again

 private:
  response::UserEquipment m_userEquipMent;
  bool m_held = false;
};

class CUserEquipmentManager {
 public:
  CUserEquipmentManager() = delete;

  // The collection ark's places. Writing raises EquipSpaceCallBack, also for an unchanged value.
  static int EquipSpace();
  static void SetEquipSpace(int value);

  // Login reply: the store holds exactly the reply's pieces (a repeated id keeps one cell, its
  // last record), newest first; then the equipment space.
  static void LoginReceive(const response::LoginResponse& reply);
  // The cell of the record's equipId takes it in its place, or a new cell at the head of the
  // store does; then EquipChangeCallBack.
  static void UpdateAddEquip(const response::UserEquipment& record);
  // Takes the piece out of the store; then EquipChangeCallBack. Nothing for an id no cell holds.
  static void RemoveEquip(int equipID);
  // The cell of the piece, or null.
  static EquipMentCell* GetEquipMent(int equipID);
  // The cells of that equipment row, newest first; count is their number.
  static std::vector<EquipMentCell*> GetEquipMentWithItemID(int itemID, int& count);
  static std::vector<EquipMentCell*> GetAllEquip();  // newest first
  // Clears every cell and gives all back to the pool, then EquipChangeCallBack.
  static void ClearAllEquipList();
  // Gives every cell back to the pool; raises nothing.
  static void Clear();

  // Command 401 forging the equipment row: at once, with the diamonds as the cost's gold; in the
  // equipment queue, with no cost record at all.
  static void SendForgeEquipment(int itemID, int gold, bool isImmediately);
  // Command 401 turning the owned piece into the next quality of its line, paid the same way.
  static void SendUpEquipment(int equipID, int gold, bool isImmediately);
  // Command 405 dismantling the piece; its reply takes the piece out of the store.
  static void SendDismantleEquipment(int equipID);
  // The reply to 401: the forged or upgraded piece.
  static void OnReceiveEquip(const response::UserEquipment& record);
  // The reply to 405 for the piece `equipID` named: the piece the reply names (that one when the
  // reply names none) leaves the store.
  static void OnReceiveDismantle(int equipID, const response::UserEquipment& record);

  static engine::Delegate<void()>& EquipChangeCallBack();  // after every change of the list
  static engine::Delegate<void()>& EquipSpaceCallBack();   // after every write of the space
};
