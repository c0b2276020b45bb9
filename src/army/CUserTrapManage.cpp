#include "army/CUserTrapManage.h"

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
  for (const auto& trap : reply.usertraplist()) UpdateAddTrap(trap);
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
