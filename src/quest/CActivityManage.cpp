/*
 * Keeps the server's activity records in a pooled list, with a map by activity id that points at
 * the list's elements. A request's reply is decoded and each record goes through UpdateAddItem,
 * which swaps the record inside an existing element or inserts a new one. Readers get shared
 * pointers to the records, through the map or by walking the list. The accessors all reach one
 * ActivityStore through State.
 */
#include "quest/CActivityManage.h"

#include <algorithm>
#include <utility>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/MessageHandlers.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/activity.pb.h"
#include "net/proto/common.pb.h"

namespace {

struct ActivityStore {
  SSList::SList<std::shared_ptr<activity::ActivityInfo>> pool;
  // Plain pointers to elements handed out by pool: an entry is good only while its element stays
  // in use there.
  std::map<int, CActivityManage::Element*> elements;
  engine::Delegate<void()> callBack;
};

ActivityStore& State() {
  return ClientState<ActivityStore>();
}

}  // namespace

SSList::SList<std::shared_ptr<activity::ActivityInfo>>& CActivityManage::m_itemListPool() {
  return State().pool;
}

std::map<int, CActivityManage::Element*>& CActivityManage::m_itemElementDic() {
  return State().elements;
}

engine::Delegate<void()>& CActivityManage::ActivityCallBack() {
  return State().callBack;
}

void CActivityManage::SendActivity(std::function<void()> CallBack) {
  common::LongInfo request;
  request.set_value(1);
  Global::SendData(request, Network::TCPGameServerCmds::ACTIVITY_MESSAGE,
                   [CallBack = std::move(CallBack)](Network::SocketConnectEventArgs* e) {
                     if (e) OnReceiveBuildCmd(*e);
                     // CallBack also runs when e is null and nothing was stored, so a caller
                     // cannot take it as proof of fresh data.
                     if (CallBack) CallBack();
                   });
}

void CActivityManage::OnReceiveBuildCmd(Network::SocketConnectEventArgs& e) {
  const auto list = Network::MessageHandlers::Decode<activity::ActivityListInfo>(e, "OnReceiveBuildCmd");
  for (const auto& info : list.activity()) UpdateAddItem(&info);
}

void CActivityManage::UpdateAddItem(const activity::ActivityInfo* info) {
  if (info == nullptr) return;
  auto& seek = m_itemListPool().GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (element->baseElement && element->baseElement->activityid() == info->activityid()) {
      // A new object replaces the old one instead of overwriting it, so code that holds the
      // earlier pointer keeps an unchanged record and must ask again for the new one. The element
      // stays the same, which keeps the map entry valid.
      element->baseElement = std::make_shared<activity::ActivityInfo>(*info);
      return;
    }
  }
  IntsertNewItem(*info);
  // Raised after the insert, so that a listener which reads the store finds the new activity
  // there.
  ActivityCallBack()();
}

CActivityManage::Element* CActivityManage::GetItemCell() {
  return m_itemListPool().Pop();
}

void CActivityManage::IntsertNewItem(const activity::ActivityInfo& info) {
  Element* element = GetItemCell();
  // Without an element from the pool, neither the list nor the map changes.
  if (element == nullptr) return;
  element->baseElement = std::make_shared<activity::ActivityInfo>(info);
  m_itemElementDic()[info.activityid()] = element;
}

std::vector<std::shared_ptr<activity::ActivityInfo>> CActivityManage::GetAllActivityInfo() {
  std::vector<std::shared_ptr<activity::ActivityInfo>> out;
  auto seek = m_itemListPool().GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) out.push_back(element->baseElement);
  // The pool keeps the element taken last at the head: the first arrival comes first here.
  std::reverse(out.begin(), out.end());
  return out;
}

std::shared_ptr<activity::ActivityInfo> CActivityManage::SearchItemCell(int activityID) {
  // find is used because operator[] would add a null element for an unknown id, which the next
  // search would then dereference.
  const auto found = m_itemElementDic().find(activityID);
  return found == m_itemElementDic().end() ? nullptr : found->second->baseElement;
}

std::shared_ptr<activity::ActivityInfo> CActivityManage::GetActivityInfo(int activityID) {
  auto seek = m_itemListPool().GetBusyListSeek();
  while (auto* element = seek.GetNextElement())
    if (element->baseElement && element->baseElement->activityid() == activityID) return element->baseElement;
  return nullptr;
}
