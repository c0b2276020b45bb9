#include "city/CBuildingManage.h"

#include <algorithm>

#include "city/CBuilding.h"
#include "city/CObjectType.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace {
struct BuildingStore {
  std::vector<response::UserBuilding> buildings;
  std::vector<std::unique_ptr<CBuilding>> objects;  // the building objects, the newest first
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
  auto& buildings = m_buildings();
  buildings.clear();
  ClientState<BuildingStore>().objects.clear();
  for (const auto& building : reply.buildings()) {
    buildings.push_back(building);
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
  if (auto* building = SearchBuilding(p_userBuilding.position()))
    building->InitBuilding(p_userBuilding);
  else
    InsertNewBuilding(p_userBuilding);
}

int CBuildingManage::GetBuildCountByType(CObjectType bulidType) {
  const auto& objects = ClientState<BuildingStore>().objects;
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), [bulidType](const auto& building) {
    return building->m_buildID >= 1 && BuildingId::TypeOf(building->m_buildID) == bulidType;
  }));
}

CBuildingManage& CBuildingManage::Instance() {
  static CBuildingManage instance;  // stateless: the store lives in the client context
  return instance;
}

void CBuildingManage::SendBuildingRemove(const response::UserBuilding& p_userBuilding, int itemID,
                                         bool isImmediately) {
  request::BuildingReq req;
  req.set_position(p_userBuilding.position());
  req.mutable_item1()->set_itemid(itemID);
  req.mutable_item1()->set_itemcount(1);
  req.set_isimmediately(isImmediately);
  Global::SendData(req, Network::TCPGameServerCmds::BUILDING_REMOVE);
}
