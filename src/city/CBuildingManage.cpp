#include "city/CBuildingManage.h"

void CBuildingManage::LoginReceive(const response::LoginResponse& reply) {
  m_buildings.clear();
  for (const auto& building : reply.buildings()) {
    m_buildings.push_back(building);
    BuildChangeCallBack.Invoke(building.position());
  }
}
