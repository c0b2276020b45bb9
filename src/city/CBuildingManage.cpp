#include "city/CBuildingManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct BuildingState {
  std::vector<response::UserBuilding> buildings;
  engine::Delegate<void(int position)> buildChange;
};
}  // namespace

engine::Delegate<void(int position)>& CBuildingManage::BuildChangeCallBack() {
  return ClientState<BuildingState>().buildChange;
}

std::vector<response::UserBuilding>& CBuildingManage::m_buildings() {
  return ClientState<BuildingState>().buildings;
}

void CBuildingManage::LoginReceive(const response::LoginResponse& reply) {
  auto& buildings = m_buildings();
  buildings.clear();
  for (const auto& building : reply.buildings()) {
    buildings.push_back(building);
    BuildChangeCallBack().Invoke(building.position());
  }
}

const response::UserBuilding* CBuildingManage::GetUserCBuildingByType(int objectType) {
  for (const auto& building : m_buildings()) {
    if (building.itemid() != 0 && (building.itemid() / 100) % 1000 == objectType) return &building;
  }
  return nullptr;
}

int CBuildingManage::GetBuildState(const response::UserQueue* queue) {
  if (queue == nullptr) return 0;
  for (const auto& building : m_buildings()) {
    if (building.finishtime() == queue->finishtime()) return building.state();
  }
  return 0;
}
