#include "city/CBaseBuildingManager.h"

#include "city/BuildInfoViewManage.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/CheckBuildingUp.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/InvariantNumber.h"
#include "data/TableData.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"

namespace {
struct InstanceSlot {
  engine::Ref<CBaseBuildingManager> instance;
};

// Whether the change from `before` to `after` crossed the cost: enough on one side, short on
// the other.
bool Crossed(int64_t before, int64_t after, int64_t cost) {
  return (before >= cost) != (after >= cost);
}
// Takes a building's objects and view from the node it drew at, and unlinks it.
void TakeAway(CBuilding& building) {
  BuildInfoViewManage::RecycleBuilding(&building);
  building.Clear();
  building.SetCSLGObject(nullptr);
}
}  // namespace

engine::Ref<CBaseBuildingManager>& CBaseBuildingManager::Instance() {
  return ClientState<InstanceSlot>().instance;
}

void CBaseBuildingManager::Awake() {
  Instance() = engine::Ref<CBaseBuildingManager>(this);
  tr = engine::Ref<engine::Transform>(&transform());
}

void CBaseBuildingManager::OnEnable() {
  GetCBuildings();
  m_buildChanged =
      CBuildingManage::BuildChangeCallBack().Add([this](int position) { BuildingChange(position); });
  m_resourceChanged = GlobalData::ResourceChangeCallBack().Add([this] { ResourceChangeCallBack(); });
  m_itemChanged = CItemManage::ItemChangeCallBack().Add([this] { m_allDirty = true; });
}

void CBaseBuildingManager::OnDisable() {
  m_buildChanged.Reset();
  m_resourceChanged.Reset();
  m_itemChanged.Reset();
}

void CBaseBuildingManager::OnDestroy() {
  if (Instance().Get() == this) Instance().Reset();
}

void CBaseBuildingManager::Init() {
  GetCBuildings();
}

void CBaseBuildingManager::GetCBuildings() {
  cSLGObjectDic.clear();
  m_allDirty = true;
  for (int i = 0; i < transform().childCount(); ++i) {
    auto child = transform().GetChild(i);
    int position = 0;
    if (ParseInvariantInt(child->name(), position) != NumberParse::Ok) {
      engine::Debug::LogError("CBaseBuildingManager: the child \"" + child->name() + "\" is no position id");
      continue;
    }
    auto node = child->gameObject().GetComponent<CSLGObject>();
    if (!node) node = child->gameObject().AddComponent<CSLGObject>();
    LinkNode(*node, position);
    node->Building()->ShowBuilding();
    // The nodes are named in order as a rule: the end is where a new position goes.
    cSLGObjectDic.insert_or_assign(cSLGObjectDic.end(), position, std::move(node));
  }
}

void CBaseBuildingManager::BuildingChange(int p_positionID) {
  m_allDirty = true;  // the prerequisites of other buildings may have changed too
  const auto it = cSLGObjectDic.find(p_positionID);
  if (it == cSLGObjectDic.end() || !it->second || it->second->Building() == nullptr) return;
  CSLGObject& node = *it->second;
  // A login fill while the city is open (a reconnect) gives each position a building object of
  // its own from the pool: the one drawn here so far takes its objects away and the new one is
  // linked and drawn, instead of the old object with its old record. The positions the fill
  // named no record for are linked again after the fill (in LateUpdate).
  if (CBuildingManage::SearchBuilding(p_positionID) != node.Building()) {
    LinkNode(node, p_positionID);
    m_relinkPending = true;
  }
  node.Building()->ShowBuilding();
}

bool CBaseBuildingManager::LinkNode(CSLGObject& node, int position) {
  CBuilding* current = CBuildingManage::SearchBuilding(position);
  if (current == nullptr) {
    response::UserBuilding empty;
    empty.set_position(position);
    current = CBuildingManage::InsertNewBuilding(empty);
  }
  CBuilding* old = node.Building();
  if (old != current) {
    // The object drawn here so far, and the new one when the pool reused it from another node,
    // take their objects away.
    if (old != nullptr && old->GetCSLGObject() == &node) TakeAway(*old);
    if (current->GetCSLGObject() != nullptr && current->GetCSLGObject() != &node) TakeAway(*current);
  }
  node.SetBuilding(current);
  return old != current;
}

void CBaseBuildingManager::RelinkAll() {
  m_relinkPending = false;
  for (const auto& [position, node] : cSLGObjectDic) {
    if (node && LinkNode(*node, position)) node->Building()->ShowBuilding();
  }
}

void CBaseBuildingManager::ResourceChangeCallBack() {
  m_resourcePending = true;
}

void CBaseBuildingManager::LateUpdate() {
  if (m_relinkPending) RelinkAll();
  RefreshArrows();
}

CBaseBuildingManager::Amounts CBaseBuildingManager::CurrentAmounts() {
  const auto& resource = GlobalData::Resource();
  if (!resource) return {};
  return {resource->wood(), resource->stone(), resource->ore(), resource->food()};
}

void CBaseBuildingManager::RefreshArrows() {
  if (!m_resourcePending) return;
  m_resourcePending = false;
  const Amounts now = CurrentAmounts();
  const bool queueFree = CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding);
  const bool all = m_allDirty || queueFree != m_lastQueueFree;
  if (!all) {
    const TableDataManager& tables = TableDataManager::Instance();
    if (tables.TableOf(TableType::BuildingData) != m_costTable.get()) {
      m_costTable = tables.SharedTable(TableType::BuildingData);
      m_nextCosts.clear();
    }
  }
  std::size_t index = 0;
  for (const auto& [position, node] : cSLGObjectDic) {
    CBuilding* building = node ? node->Building() : nullptr;
    if (building == nullptr) continue;
    if (!all) {
      // Only the resource check can have changed: it changes only when a cost was crossed.
      const NextCosts& next = NextCostsAt(index++, *building);
      if (!next.hasNext) continue;
      bool crossed = false;
      for (std::size_t i = 0; i < next.cost.size() && !crossed; ++i)
        crossed = Crossed(m_lastAmounts[i], now[i], next.cost[i]);
      if (!crossed) continue;
    }
    building->CreateBuildUpArrow();
  }
  m_allDirty = false;
  m_lastQueueFree = queueFree;
  m_lastAmounts = now;
}

const CBaseBuildingManager::NextCosts& CBaseBuildingManager::NextCostsAt(std::size_t index,
                                                                         const CBuilding& building) {
  if (index == m_nextCosts.size()) m_nextCosts.emplace_back();
  NextCosts& kept = m_nextCosts[index];
  if (kept.read && kept.buildID == building.m_buildID) return kept;
  NextCosts read{true, building.m_buildID, false, {}};
  if (const BuildingData* next =
          TableTool<BuildingData>::FindTableDataRow(TableType::BuildingData, building.m_buildID + 1)) {
    read.hasNext = true;
    read.cost = {next->wood, next->stone, next->iron, next->food};
  }
  kept = read;
  return kept;
}
