#include "city/CBuildingManage.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace {

void SendBuilding(int cmd, const response::UserBuilding& record, bool isImmediately, int64_t gold) {
  request::BuildingReq req;
  req.set_position(record.position());
  req.mutable_item1()->set_itemid(record.itemid());
  req.set_isimmediately(isImmediately);
  auto* cost = req.mutable_costres();
  cost->set_gold(gold);
  if (isImmediately) {
    if (const auto& owned = GlobalData::Resource()) {
      cost->set_wood(owned->wood());
      cost->set_stone(owned->stone());
      cost->set_ore(owned->ore());
      cost->set_food(owned->food());
    }
  }
  Global::SendData(req, cmd);
}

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

void CBuildingManage::SendBuildCreate(const response::UserBuilding& p_userBuilding, bool isImmediately,
                                      int64_t gold) {
  SendBuilding(100, p_userBuilding, isImmediately, gold);
}

void CBuildingManage::SendBuildUp(const response::UserBuilding& p_userBuilding, bool isImmediately,
                                  int64_t gold) {
  SendBuilding(101, p_userBuilding, isImmediately, gold);
}

int CBuildingManage::GetBuildCountByType(int objectType) {
  int count = 0;
  for (const auto& building : m_buildings())
    if (building.itemid() >= 1 && (building.itemid() / 100) % 1000 == objectType) ++count;
  return count;
}
