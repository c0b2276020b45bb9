#include "army/CUserTrapManage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"

namespace {
struct TrapState {
  std::vector<response::UserTrap> traps;
  engine::Delegate<void()> trapChange;
  Network::OnReceiveServerMsgHandler listReply;  // the reply handler of the trap requests, made once
};

bool IsTrapRecord(const response::UserTrap& record) {
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, record.trapid());
  return row && SoldierClientDataExtend::IsTrap(*row);
}
}  // namespace

engine::Delegate<void()>& CUserTrapManage::TrapChangeCallBack() {
  return ClientState<TrapState>().trapChange;
}

std::vector<response::UserTrap>& CUserTrapManage::s_traps() {
  return ClientState<TrapState>().traps;
}

void CUserTrapManage::LoginReceive(const response::LoginResponse& reply) {
  // As UpdateAddTrap for each trap in turn, with the store's positions by id looked up in a map:
  // a reply's list costs linear time, however many traps it holds.
  auto& traps = s_traps();
  std::unordered_map<int, std::size_t> positions;
  for (std::size_t i = traps.size(); i-- > 0;) positions[traps[i].trapid()] = i;  // the first of an id
  for (const auto& record : reply.usertraplist()) {
    if (const auto found = positions.find(record.trapid()); found != positions.end()) {
      traps[found->second] = record;
    } else {
      positions.emplace(record.trapid(), traps.size());
      traps.push_back(record);
    }
    TrapChangeCallBack().Invoke();
  }
}

void CUserTrapManage::OnReceiveUserTrap(const response::UserTrap& trap) {
  engine::Debug::Log("OnReceiveUserTrap");
  UpdateAddTrap(trap);
}

void CUserTrapManage::UpdateAddTrap(const response::UserTrap& record) {
  auto& traps = s_traps();
  bool found = false;
  for (auto& trap : traps) {
    if (trap.trapid() == record.trapid()) {
      trap = record;
      found = true;
      break;
    }
  }
  if (!found) traps.push_back(record);
  TrapChangeCallBack().Invoke();
}

const response::UserTrap* CUserTrapManage::GetTrap(int trapId) {
  for (const auto& trap : s_traps()) {
    if (trap.trapid() == trapId) return &trap;
  }
  return nullptr;
}

std::vector<response::UserTrap> CUserTrapManage::GetAllUserTrap() {
  return s_traps();
}

int64_t CUserTrapManage::GetTrapCapacity() {
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::TRAP_CAPACITY, "", 0, percent, flat);
  return SaturatedInt64(std::trunc(static_cast<float>(flat) * percent));
}

int64_t CUserTrapManage::GetTrapCount() {
  int64_t count = 0;
  for (const auto& trap : s_traps())
    if (IsTrapRecord(trap)) count += trap.trapamount();
  return count;
}

int64_t CUserTrapManage::GetTrapInjuredCount() {
  int64_t count = 0;
  for (const auto& trap : s_traps())
    if (IsTrapRecord(trap)) count += trap.wounded();
  return count;
}

void CUserTrapManage::SendTrapRepaire(const std::vector<std::pair<int, int64_t>>& traps, bool immediately,
                                      int64_t diamonds) {
  request::ArmyListReq req;
  for (const auto& [trapId, count] : traps) {
    auto* item = req.add_armylist()->mutable_item();
    item->set_itemid(trapId);
    // The wire count is an int32; a choice never exceeds a damaged count, which is one.
    item->set_itemcount(static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max())));
  }
  req.set_isimmediately(immediately);
  if (immediately) {
    auto* cost = req.mutable_costres();
    if (const auto& own = GlobalData::Resource()) *cost = *own;
    cost->set_gold(diamonds);
  }
  auto& handler = ClientState<TrapState>().listReply;
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserTrapList>("OnReceiveUserTrapList",
                                                                      &OnReceiveUserTrapList);
  Global::SendData(req, Network::TCPGameServerCmds::TRAP_REPAIRE, handler);
}

void CUserTrapManage::OnReceiveUserTrapList(const response::UserTrapList& list) {
  for (const auto& record : list.usertraplist()) UpdateAddTrap(record);
}
