// The store of the server's timed activities: fetched on demand (901), kept for the whole run in
// order of first arrival, a later reply replacing the record of an activity already stored.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/SList.h"
#include "platform/engine/Delegate.h"

namespace activity {
class ActivityInfo;
}
namespace Network {
struct SocketConnectEventArgs;
}

class CActivityManage {
 public:
  using Element = SSList::Element<std::shared_ptr<activity::ActivityInfo>>;

  CActivityManage() = delete;

  // Asks for the activity list (901 with value 1); the reply is stored, then CallBack runs. Each
  // send waits for its own reply with its own callback.
  static void SendActivity(std::function<void()> CallBack);
  // Stores every activity of the reply in list order.
  static void OnReceiveBuildCmd(Network::SocketConnectEventArgs& e);
  // Replaces the stored record of the same activityId, or stores a new one and then raises
  // ActivityCallBack. Nothing for none.
  static void UpdateAddItem(const activity::ActivityInfo* info);
  static void IntsertNewItem(const activity::ActivityInfo& info);
  // The stored activities in order of first arrival.
  static std::vector<std::shared_ptr<activity::ActivityInfo>> GetAllActivityInfo();
  static std::shared_ptr<activity::ActivityInfo> SearchItemCell(int activityID);   // by the dictionary
  static std::shared_ptr<activity::ActivityInfo> GetActivityInfo(int activityID);  // by the list

  static SSList::SList<std::shared_ptr<activity::ActivityInfo>>& m_itemListPool();
  static std::map<int, Element*>& m_itemElementDic();
  // Raised after a new activity was stored (not after a replacement).
  static engine::Delegate<void()>& ActivityCallBack();

 private:
  static Element* GetItemCell();
};
