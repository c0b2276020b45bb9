// The player's researched technologies as the server last reported them: one cell per
// technology, filled by the login reply and kept in step with the research push and the reply
// to a research request. It sends the research request, shows the finished-research message,
// posts the research analytics event and raises ScienceChangeCallBack after every push or reply.
//
// Row ids: the row of level L of a technology is its group id + L (L from 1 to lv_max).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "city/CScienceCell.h"
#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserScience;
}  // namespace response
namespace Network {
struct SocketConnectEventArgs;
}
class ScienceClientData;

class CScienceManage {
 public:
  CScienceManage() = delete;

  using ScienceChangeHandler = engine::Delegate<void()>;
  // Raised after every research record received through the push or the reply.
  static ScienceChangeHandler& ScienceChangeCallBack();

  // Login reply: Clear(), then every record of `scienceList` in order; no message, no event.
  static void LoginReceive(const response::LoginResponse& loginResponse);
  // Push 10009 and the reply to 181: applies the record, announces a finished research (state
  // 0), raises the change event and posts the research analytics event.
  static void OnReceiveResearchScience(const response::UserScience& record);
  // A handler registered for no command: applies the record and raises the event only.
  static void OnReceiveUserScience(const Network::SocketConnectEventArgs& e);

  // Command 181 for the row of the level to research; when immediate, `gold` diamonds and the
  // player's own resource amounts go as its cost. A null row sends nothing.
  static void SendResearchScience(const ScienceClientData* scienceData, int64_t gold, bool isImmediately);

  // The cell of the record's technology takes the record; a new technology gets a cell.
  static void UpdateAddItem(const response::UserScience* record);
  // The cell of a technology from the index, or null.
  static CScienceCell* SearchScienceCell(int groupID);
  // The first cell of the walk whose group id is groupID, or null.
  static CScienceCell* GetScienceWityGroupID(int groupID);
  // The cells whose current row is of that research category, in walk order.
  static std::vector<CScienceCell*> GetScienceWityType(int type);
  // All cells in walk order (the most recently added first).
  static std::vector<CScienceCell*> GetAllItemData();
  // True when the row exists and the player has its technology at the row's level or higher.
  static bool HasScienceReachCondition(int scienceID);
  static void RemoveScienceCell(int groupID);
  // Empties the index and gives every cell back to the pool.
  static void Clear();
  static void ClearAllList() { Clear(); }

  // The finished-research message of a record (throttled to one per 0.05 s of real time).
  static void AnalysicScience(const response::UserScience& record);
  // The real time at which the last finished-research message passed the throttle; 0 at start.
  static float& lastTime();
};
