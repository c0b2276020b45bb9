#include "hero/CUserEquipmentManager.h"

void CUserEquipmentManager::LoginReceive(const response::LoginResponse& reply) {
  m_equipments.assign(reply.userequipment().begin(), reply.userequipment().end());
  m_equipSpace = reply.equipspace();
  for (int i = 0; i < kPlaceholders; ++i) {
    response::UserEquipment placeholder;
    placeholder.set_equipid(i + 1);
    placeholder.set_itemid(kPlaceholderItemId + i);
    m_equipments.push_back(placeholder);
  }
}
