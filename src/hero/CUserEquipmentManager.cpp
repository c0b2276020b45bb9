#include "hero/CUserEquipmentManager.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct EquipmentState {
  std::vector<response::UserEquipment> equipments;
  int equipSpace = 0;
};
}  // namespace

std::vector<response::UserEquipment>& CUserEquipmentManager::m_equipments() {
  return ClientState<EquipmentState>().equipments;
}

int& CUserEquipmentManager::m_equipSpace() {
  return ClientState<EquipmentState>().equipSpace;
}

void CUserEquipmentManager::LoginReceive(const response::LoginResponse& reply) {
  auto& equipments = m_equipments();
  equipments.assign(reply.userequipment().begin(), reply.userequipment().end());
  m_equipSpace() = reply.equipspace();
  for (int i = 0; i < kPlaceholders; ++i) {
    response::UserEquipment placeholder;
    placeholder.set_equipid(i + 1);
    placeholder.set_itemid(kPlaceholderItemId + i);
    equipments.push_back(placeholder);
  }
}
