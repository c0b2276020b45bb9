#include "army/CUserTrapManage.h"

#include "net/proto/DataHelper.h"
#include "platform/engine/Debug.h"

void CUserTrapManage::LoginReceive(const response::LoginResponse& reply) {
  for (const auto& trap : reply.usertraplist()) UpdateAddTrap(trap);
}

void CUserTrapManage::OnReceiveUserTrap(const response::UserTrap& trap) {
  engine::Debug::Log("OnReceiveUserTrap");
  UpdateAddTrap(trap);
}

void CUserTrapManage::UpdateAddTrap(const response::UserTrap& record) {
  bool found = false;
  for (auto& trap : s_traps) {
    if (trap.trapid() == record.trapid()) {
      trap = record;
      found = true;
      break;
    }
  }
  if (!found) s_traps.push_back(record);
  TrapChangeCallBack.Invoke();
}

const response::UserTrap* CUserTrapManage::GetTrap(int trapId) {
  for (const auto& trap : s_traps) {
    if (trap.trapid() == trapId) return &trap;
  }
  return nullptr;
}
