#include "city/CBuildingManage.h"

#include <algorithm>

#include "city/CBuilding.h"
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

struct BuildingStore {
  std::vector<response::UserBuilding> buildings;
  std::vector<std::unique_ptr<CBuilding>> objects;  // one per position, the newest first
  engine::Delegate<void(int position)> buildChange;
};
}  // namespace

engine::Delegate<void(int position)>& CBuildingManage::BuildChangeCallBack() {
  return ClientState<BuildingStore>().buildChange;
}

std::vector<response::UserBuilding>& CBuildingManage::m_buildings() {
  return ClientState<BuildingStore>().buildings;
}

void CBuildingManage::LoginReceive(const response::LoginResponse& reply) {
  m_buildings().clear();
  ClientState<BuildingStore>().objects.clear();
  for (const auto& building : reply.buildings()) {
    UpdateAddBuilding(building);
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

CBuildingManage& CBuildingManage::Instance() {
  static CBuildingManage instance;  // holds nothing: the store is the context's
  return instance;
}

CBuilding* CBuildingManage::SearchBuilding(int p_buildingPosId) {
  for (const auto& building : ClientState<BuildingStore>().objects)
    if (building->m_positionID == p_buildingPosId) return building.get();
  return nullptr;
}

CBuilding* CBuildingManage::InsertNewBuilding(const response::UserBuilding& p_userBuilding) {
  auto& objects = ClientState<BuildingStore>().objects;
  objects.insert(objects.begin(), std::make_unique<CBuilding>());
  objects.front()->InitBuilding(p_userBuilding);
  return objects.front().get();
}

void CBuildingManage::UpdateAddBuilding(const response::UserBuilding& p_userBuilding) {
  auto& buildings = m_buildings();
  const auto kept = std::find_if(buildings.begin(), buildings.end(), [&](const response::UserBuilding& b) {
    return b.position() == p_userBuilding.position();
  });
  if (kept != buildings.end())
    *kept = p_userBuilding;
  else
    buildings.push_back(p_userBuilding);
  if (auto* building = SearchBuilding(p_userBuilding.position()))
    building->InitBuilding(p_userBuilding);
  else
    InsertNewBuilding(p_userBuilding);
}

void CBuildingManage::SendBuildingRemove(const response::UserBuilding& p_userBuilding, int itemID,
                                         bool isImmediately) {
  request::BuildingReq req;
  req.set_position(p_userBuilding.position());
  req.mutable_item1()->set_itemid(itemID);
  req.mutable_item1()->set_itemcount(1);
  req.set_isimmediately(isImmediately);
  Global::SendData(req, 102);
}
