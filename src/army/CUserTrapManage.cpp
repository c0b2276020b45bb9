/*
 * Holds the player's traps in a per-client store and sends the requests that train, repair or
 * dismiss them. A login reply rebuilds the store; pushes and later replies go through
 * UpdateAddTrap, which overwrites the entry with the same id or inserts a new one and then calls
 * the change listeners. Lookups and totals walk the busy entries with a cursor of their own, so
 * one walk can run inside another. Dismissing camp soldiers also starts here, but its reply goes
 * to PlayerNetwork.
 */
#include "army/CUserTrapManage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "army/ArmyViewHelpers.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "core/SList.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"

namespace {

struct TrapState {
  SSList::SList<TrapItem> m_TrapListPool;  // busy entries: the player's traps, newest first
  engine::Delegate<void()> trapChange;
  // The reply handlers of the trap requests and of the soldier dismissal, each made once.
  Network::OnReceiveServerMsgHandler trapReply;
  Network::OnReceiveServerMsgHandler listReply;
  Network::OnReceiveServerMsgHandler armyReply;
};

TrapState& State() {
  return ClientState<TrapState>();
}

// Calls visit with every busy entry, head first, on a cursor of its own.
template <class F>
void EachEntry(F&& visit) {
  auto seek = State().m_TrapListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) visit(element->baseElement);
}

// A linear search that returns a pointer into the store, or null for an unknown id. Callers may
// write through it, as UpdateAddTrap does.
TrapItem* FindEntry(int trapId) {
  TrapItem* found = nullptr;
  auto seek = State().m_TrapListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (element->baseElement.TrapID() == trapId) {
      found = &element->baseElement;
      break;
    }
  }
  return found;
}

// A new entry at the head of the store, holding the record.
TrapItem& IntsertNewTrap(const response::UserTrap& record) {
  TrapItem& entry = State().m_TrapListPool.Pop()->baseElement;
  entry.Init(record);
  return entry;
}

void RaiseTrapChange() {
  State().trapChange.Invoke();
}

// An id without a SoldierClient row does not count as a trap, so its record stays in the store but
// is left out of both totals.
bool IsTrapRecord(const response::UserTrap& record) {
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, record.trapid());
  return row && SoldierClientDataExtend::IsTrap(*row);
}

using army::WireCount;

const Network::OnReceiveServerMsgHandler& TrapReply() {
  auto& handler = State().trapReply;
  // Built on the first request and kept in the client state, so later requests pass the same
  // handler object.
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserTrap>("OnReceiveUserTrap",
                                                                  &CUserTrapManage::OnReceiveUserTrap);
  return handler;
}

}  // namespace

void TrapItem::Init(const response::UserTrap& record) {
  m_userTrap = record;
  m_held = true;
}

engine::Delegate<void()>& CUserTrapManage::TrapChangeCallBack() {
  return State().trapChange;
}

void CUserTrapManage::LoginReceive(const response::LoginResponse& reply) {
  // As UpdateAddTrap for each trap in turn on an emptied store, with the entries by id kept in a
  // map: a reply's list costs linear time, however many traps it holds.
  Clear();
  std::unordered_map<int, TrapItem*> entries;
  for (const auto& record : reply.usertraplist()) {
    // A repeated id overwrites its entry and keeps its place: ids 7, 9, 7 leave two entries, 9 at
    // the head and 7 with the later record. The map holds pointers into the store, so no entry may
    // be released before the loop ends.
    if (const auto found = entries.find(record.trapid()); found != entries.end()) {
      found->second->Init(record);
    } else {
      entries.emplace(record.trapid(), &IntsertNewTrap(record));
    }
    // Listeners run once per record and see a partly filled store until the last one. An empty
    // list calls none of them, although the store was emptied.
    RaiseTrapChange();
  }
}

void CUserTrapManage::OnReceiveUserTrap(const response::UserTrap& trap) {
  engine::Debug::Log("OnReceiveUserTrap");
  UpdateAddTrap(trap);
}

void CUserTrapManage::UpdateAddTrap(const response::UserTrap& record) {
  if (TrapItem* entry = FindEntry(record.trapid())) {
    entry->Init(record);
  } else {
    IntsertNewTrap(record);
  }
  RaiseTrapChange();  // after the walk: listeners may walk the store
}

const TrapItem* CUserTrapManage::SearchTrapByID(int trapId) {
  return FindEntry(trapId);
}

const TrapItem* CUserTrapManage::GetUserTrap(int trapId) {
  return SearchTrapByID(trapId);
}

const response::UserTrap* CUserTrapManage::GetTrap(int trapId) {
  const TrapItem* entry = SearchTrapByID(trapId);
  // The address of the stored record, not a copy: it must not be kept past a clearing of the
  // store. GetAllUserTrap returns copies instead.
  return entry ? &entry->UserTrap() : nullptr;
}

std::vector<response::UserTrap> CUserTrapManage::GetAllUserTrap() {
  std::vector<response::UserTrap> traps;
  EachEntry([&](const TrapItem& entry) { traps.push_back(entry.UserTrap()); });
  return traps;
}

int64_t CUserTrapManage::GetTrapCapacity() {
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAP_CAPACITY, "", 0, percent, flat);
  // The flat capacity is scaled by the factor and the fraction dropped before the conversion: 1001
  // with factor 1.25 is 1251.25 and gives 1251.
  return SaturatedInt64(std::trunc(static_cast<float>(flat) * percent));
}

int64_t CUserTrapManage::GetTrapCount() {
  int64_t count = 0;
  EachEntry([&](const TrapItem& entry) {
    if (IsTrapRecord(entry.UserTrap())) count += entry.UserTrap().trapamount();
  });
  return count;
}

int64_t CUserTrapManage::GetTrapInjuredCount() {
  int64_t count = 0;
  EachEntry([&](const TrapItem& entry) {
    if (IsTrapRecord(entry.UserTrap())) count += entry.UserTrap().wounded();
  });
  return count;
}

void CUserTrapManage::ClearAllData() {
  // The records are cleared while their entries are still busy, because after Clear this walk
  // would no longer find them. Listeners are not called here.
  EachEntry([](TrapItem& entry) { entry.Clear(); });
  Clear();
}

void CUserTrapManage::Clear() {
  State().m_TrapListPool.ClearAllBusy();
}

void CUserTrapManage::SendTrainMessage(const request::BuildingReq& req) {
  Global::SendData(req, Network::TCPGameServerCmds::TRAP_TRAIN, TrapReply());
}

void CUserTrapManage::SendTrapRepaire(const std::vector<std::pair<int, int64_t>>& traps, bool immediately,
                                      int64_t diamonds) {
  request::ArmyListReq req;
  for (const auto& [trapId, count] : traps) {
    auto* item = req.add_armylist()->mutable_item();
    item->set_itemid(trapId);
    // Held to the 32-bit range: 3000000000 is sent as 2147483647, and a negative count as 0.
    item->set_itemcount(WireCount(count));
  }
  req.set_isimmediately(immediately);
  // A cost goes along with an immediate repair alone; otherwise diamonds is ignored. Without a
  // resource record the four materials stay unset, while gold is still sent.
  if (immediately) {
    auto* cost = req.mutable_costres();
    if (const auto& own = GlobalData::Resource()) {  // silver is not a repair cost: it stays 0
      cost->set_food(own->food());
      cost->set_wood(own->wood());
      cost->set_stone(own->stone());
      cost->set_ore(own->ore());
    }
    cost->set_gold(diamonds);
  }
  auto& handler = State().listReply;
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserTrapList>("OnReceiveUserTrapList",
                                                                      &OnReceiveUserTrapList);
  Global::SendData(req, Network::TCPGameServerCmds::TRAP_REPAIRE, handler);
}

void CUserTrapManage::SendDismissArmy(int soliderID, int64_t count, TrainType trainType) {
  // Stops here because WireCount would turn a negative count into 0 and a pointless request would
  // go out.
  if (count <= 0) return;
  const request::BuildingReq req = army::OneItemRequest(soliderID, count);
  // Each value other than Camp is sent as a trap dismissal, answered with a trap record. Camp is
  // answered with an army record, hence the separate command and handler.
  if (trainType != TrainType::Camp) {
    Global::SendData(req, Network::TCPGameServerCmds::TRAP_DISMISS, TrapReply());
    return;
  }
  auto& handler = State().armyReply;
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserArmy>(
        "OnReceiveArmyUpdate", &Network::PlayerNetwork::OnReceiveArmyUpdate);
  Global::SendData(req, Network::TCPGameServerCmds::ARMY_DISMISS, handler);
}

void CUserTrapManage::OnReceiveUserTrapList(const response::UserTrapList& list) {
  // Merges into the store: traps missing from the list keep their entries, and listeners are
  // called once per record.
  for (const auto& record : list.usertraplist()) UpdateAddTrap(record);
}
