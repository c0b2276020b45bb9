#include "army/CUserTrapManage.h"

#include <cstddef>
#include <unordered_map>

#include "core/ClientContext.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace {
struct TrapState {
  std::vector<response::UserTrap> traps;
  engine::Delegate<void()> trapChange;
};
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
