#include "city/CBuildingManage.h"

#include <optional>
#include <string>

#include "city/CBuilding.h"
#include "city/CheckBuildingUp.h"
#include "city/CityAreaManager.h"
#include "core/ClientContext.h"
#include "core/FlatIdMap.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/SList.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableData.h"
#include "net/MessageHandlers.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/text/Format.h"
#include "quest/CMissionManage.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr int kBuildUpMessageType = 1;  // Message_Type BuildUp
constexpr int kInitialPool = 64;        // a city has a few dozen positions

struct BuildingStore {
  BuildingStore() { pool.InitPool(kInitialPool, true); }

  SSList::SList<CBuilding> pool;  // owns every building
  // m_buildingDic by position: one flat array kept from one login's fill to the next, so that
  // the login's rebuild allocates and frees nothing for the positions.
  FlatIdMap<SSList::Element<CBuilding>*> buildingDic;
  std::vector<CBuilding*> dicOrder;                // in the order positions entered
  std::optional<response::UserBuilding> deleting;  // UpDeleteBuildDic[Delete]
  engine::Delegate<void(int position)> buildChange;
  std::uint64_t recordChanges = 0;  // see RecordChanges
};

BuildingStore& Store() {
  return ClientState<BuildingStore>();
}

template <class F>
void ForEachBuilding(F&& visit) {
  auto seek = Store().pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) visit(element->baseElement);
}

request::BuildingReq TargetRequest(const response::UserBuilding& record, bool isImmediately, int64_t gold) {
  request::BuildingReq req;
  req.set_position(record.position());
  req.mutable_item1()->set_itemid(record.itemid());
  req.set_isimmediately(isImmediately);
  auto* cost = req.mutable_costres();
  cost->set_gold(gold);
  if (isImmediately) {
    if (const auto& resource = GlobalData::Resource()) {
      cost->set_wood(resource->wood());
      cost->set_stone(resource->stone());
      cost->set_ore(resource->ore());
      cost->set_food(resource->food());
    }
  }
  return req;
}

}  // namespace

CBuildingManage& CBuildingManage::Instance() {
  struct Slot {
    CBuildingManage instance;
  };
  return ClientState<Slot>().instance;
}

engine::Delegate<void(int position)>& CBuildingManage::BuildChangeCallBack() {
  return Store().buildChange;
}

void CBuildingManage::SendBuildCreate(const response::UserBuilding& p_userBuilding, bool isImmediately,
                                      int64_t gold) {
  Global::SendData(TargetRequest(p_userBuilding, isImmediately, gold),
                   Network::TCPGameServerCmds::BUILDING_CREATE);
}

void CBuildingManage::SendBuildUp(const response::UserBuilding& p_userBuilding, bool isImmediately,
                                  int64_t gold) {
  Global::SendData(TargetRequest(p_userBuilding, isImmediately, gold),
                   Network::TCPGameServerCmds::BUILDING_UPGRADE);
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

void CBuildingManage::OnReceiveBuildCmd(Network::SocketConnectEventArgs* e) {
  if (e == nullptr || e->bytesSize <= 0) return;  // no record: nothing to apply
  const auto record = Network::MessageHandlers::Decode<response::UserBuilding>(*e, "OnReceiveBuildCmd");
  AnalysisMessage(&record);
  if (!UpdateAddBuilding(record)) return;  // refused: nothing changed
  GlobalData::onChangeMight().Invoke(MightType::Build);
  BuildChangeCallBack().Invoke(record.position());
  CMissionManage::ReceiveMissionCallBack().Invoke();
}

void CBuildingManage::AnalysisMessage(const response::UserBuilding* p_userBuilding) {
  if (p_userBuilding == nullptr ||
      p_userBuilding->state() != static_cast<int>(BuildingState::BuildingState_Normal))
    return;
  const CBuilding* building = SearchBuilding(p_userBuilding->position());
  if (building == nullptr) return;
  const int oldId = building->m_buildID;
  const int newId = p_userBuilding->itemid();
  // A level gained, a new building (level 1) or a building on an empty position; a record that
  // repeats the building's own id gained nothing, also at level 1.
  if (newId == oldId) return;
  if (newId - oldId != 1 && BuildingId::LevelIndexOf(newId) != 0 && oldId > 0) return;
  const auto des =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(newId));
  if (!des) return;
  const auto panel = ViewMessagePanel::Instance();
  if (!panel) return;
  const std::string level = text::Format("Lv {0}", BuildingId::LevelOf(newId));
  panel->ShowMessage(text::Format(ViewMessagePanel::GetMessageType(kBuildUpMessageType), level,
                                  LanguageString::GetLang(des->name)));
}

void CBuildingManage::LoginReceive(const response::LoginResponse& loginResponse) {
  ClearStore();
  for (const auto& record : loginResponse.buildings()) {
    if (UpdateAddBuilding(record)) BuildChangeCallBack().Invoke(record.position());
  }
}

void CBuildingManage::ClearStore() {
  auto& store = Store();
  store.buildingDic.Clear();
  store.dicOrder.clear();
  store.pool.ClearAllBusy();
  store.deleting.reset();
  ++store.recordChanges;
}

std::uint64_t CBuildingManage::RecordChanges() {
  return Store().recordChanges;
}

void CBuildingManage::CountRecordChange() {
  // Without a store no building is walked, and none is made for the count.
  if (BuildingStore* store = ClientContext::Current().Find<BuildingStore>()) ++store->recordChanges;
}

CBuilding* CBuildingManage::SearchBuilding(int p_buildingPosId) {
  SSList::Element<CBuilding>* const* found = Store().buildingDic.Find(p_buildingPosId);
  return found == nullptr ? nullptr : &(*found)->baseElement;
}

namespace {

// A building from the pool for the record's position, mapped and initialised with the record
// and the position's row (the position table's handle of it, or null).
CBuilding* InsertWithRow(const response::UserBuilding& p_userBuilding, const RowPtr* positionRow) {
  auto& store = Store();
  auto* element = store.pool.Pop();
  ++store.recordChanges;  // the walk's set of buildings grew (its record counts again below)
  CBuilding* building = &element->baseElement;
  const std::size_t listed = store.buildingDic.Size();
  store.buildingDic[p_userBuilding.position()] = element;  // a position's element is replaced
  if (store.buildingDic.Size() != listed) store.dicOrder.push_back(building);
  building->InitBuilding(p_userBuilding, positionRow);
  return building;
}

}  // namespace

CBuilding* CBuildingManage::InsertNewBuilding(const response::UserBuilding& p_userBuilding) {
  const TableData* positions = TableDataManager::Instance().TableOf(TableType::CityDefault);
  return InsertWithRow(p_userBuilding,
                       positions ? positions->FindHandle(p_userBuilding.position()) : nullptr);
}

bool CBuildingManage::UpdateAddBuilding(const response::UserBuilding& p_userBuilding) {
  // The store holds the city's own positions only: a record for any other would make a building
  // the city cannot show, and lets the server grow the store without bound. (Without the table
  // of positions nothing can be told, and every record is kept.)
  // The position's row is found once here, and the building takes it from here.
  const TableData* positions = TableDataManager::Instance().TableOf(TableType::CityDefault);
  const RowPtr* positionRow = positions ? positions->FindHandle(p_userBuilding.position()) : nullptr;
  if (positions != nullptr &&
      (positionRow == nullptr || TableTool<CityDefaultData>::Typed(positionRow->get()) == nullptr)) {
    engine::Debug::LogWarning("CBuildingManage: a building record for position " +
                              std::to_string(p_userBuilding.position()) +
                              ", which the city does not have, is refused");
    return false;
  }
  if (p_userBuilding.state() == static_cast<int>(BuildingState::BuildingState_Delete))
    Store().deleting = p_userBuilding;
  // The map holds the position's building: the most recently added for the position, which is
  // the first of the walk with it.
  if (CBuilding* found = SearchBuilding(p_userBuilding.position())) {
    found->InitBuilding(p_userBuilding, positionRow);
  } else {
    InsertWithRow(p_userBuilding, positionRow);
  }
  return true;
}

std::vector<CBuilding*> CBuildingManage::GetAllBuilding() {
  std::vector<CBuilding*> all;
  all.reserve(static_cast<std::size_t>(Store().pool.CurrentBusyCount()));
  ForEachBuilding([&](CBuilding& building) { all.push_back(&building); });
  return all;
}

const response::UserBuilding* CBuildingManage::GetDeleteingBuild() {
  const auto& deleting = Store().deleting;
  return deleting ? &*deleting : nullptr;
}

BuildingState CBuildingManage::GetBuildState(const response::UserQueue* p_userQueue) {
  if (p_userQueue == nullptr) return BuildingState::BuildingState_Normal;
  std::optional<int> state;
  ForEachBuilding([&](CBuilding& building) {
    if (!state && building.HasRecord() && building.m_userBuilding.finishtime() == p_userQueue->finishtime())
      state = building.m_userBuilding.state();
  });
  return static_cast<BuildingState>(state.value_or(0));
}

CBuilding* CBuildingManage::GetUserCBuildingByType(CObjectType bulidType) {
  for (CBuilding* building : Store().dicOrder) {
    if (building->m_buildID > 0 && BuildingId::TypeOf(building->m_buildID) == bulidType) return building;
  }
  return nullptr;
}

const response::UserBuilding* CBuildingManage::GetUserBuildingByType(CObjectType bulidType) {
  const CBuilding* building = GetUserCBuildingByType(bulidType);
  return building ? &building->m_userBuilding : nullptr;
}

int CBuildingManage::GetBuildCountByType(CObjectType bulidType) {
  int count = 0;
  ForEachBuilding([&](CBuilding& building) {
    if (building.m_buildID >= 1 && BuildingId::TypeOf(building.m_buildID) == bulidType) ++count;
  });
  return count;
}

CBuilding* CBuildingManage::SearchBuildingWithBuildID(int buildingID, bool fuzzy) {
  const int type = BuildingId::TypeOf(buildingID);
  const auto row = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, buildingID);
  if (row && row->level >= 1) {
    CBuilding* highest = nullptr;
    CheckBuildingUp::MaxLevelBuildType(static_cast<CObjectType>(type), highest);
    if (fuzzy && highest != nullptr) return highest;
    if (highest != nullptr && highest->GetCSLGObject() != nullptr) return highest;
  }
  auto positions = TableTool<CityDefaultData>::GetTableData(TableType::CityDefault);
  std::stable_sort(positions.begin(), positions.end(),
                   [](const auto& a, const auto& b) { return a->id < b->id; });
  for (const auto& position : positions) {
    CBuilding* building = SearchBuilding(position->id);
    if (building == nullptr) continue;  // the scene made no object for it
    if (CityAreaManager::GetCityAreaState(position->belong_area) != EmCityAreaState::Unlock) continue;
    if (!row && building->m_buildID == buildingID) return building;
    if (building->m_buildID > 0 || building->GetBuildingData() || position->building_list.empty()) continue;
    for (const auto piece : SplitListText(position->building_list, '|')) {
      if (BuildingId::TypeOf(ListPieceInt(piece, "building_list")) == type) return building;
    }
  }
  return nullptr;
}

void CBuildingManage::OnFrame() {
  ForEachBuilding([](CBuilding& building) { building.OnFrame(); });
}
