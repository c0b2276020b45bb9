/*
 * Keeps one pooled cell per material item id, reachable in list order and through a map by id.
 * Login data, pushed stacks and bag changes are filtered against the material table and end in
 * Store, which updates the cell or takes a new one. Listeners are called after the store has
 * changed, so they read the new counts.
 */
#include "hero/CMaterialManage.h"

#include <unordered_map>

#include "core/ClientContext.h"
#include "core/SList.h"
#include "data/EquipmentTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "player/CItemManage.h"

namespace {

// The map points at elements of the list, so the two must be filled and emptied together.
struct MaterialState {
  SSList::SList<MaterialCell> m_equipListPool;  // busy cells: the stacks, newest first
  std::unordered_map<int, SSList::Element<MaterialCell>*> m_equipElementDic;  // by item id
  engine::Delegate<void()> materialChange;
};

MaterialState& State() {
  return ClientState<MaterialState>();
}

bool IsMaterial(int itemId) {
  return TableTool<EquipMaterialData>::FindTableDataRow(TableType::EquipMaterialData, itemId) != nullptr;
}

// A known id keeps its cell and its place in the list, so pointers from GetMaterial show the new
// count. Callers do the material test; none is made here.
void Store(const common::ItemSpec& itemSpec) {
  MaterialState& s = State();
  if (const auto found = s.m_equipElementDic.find(itemSpec.itemid()); found != s.m_equipElementDic.end()) {
    found->second->baseElement.Init(itemSpec);
    return;
  }
  // A reused cell may still hold an earlier stack, so Init must follow before anyone reads it.
  auto* element = s.m_equipListPool.Pop();
  element->baseElement.Init(itemSpec);
  s.m_equipElementDic.emplace(itemSpec.itemid(), element);
}

}  // namespace

void MaterialCell::Init(const common::ItemSpec& itemSpec) {
  m_itemSpec = itemSpec;
  m_held = true;
}

engine::Delegate<void()>& CMaterialManage::MaterialChangeCallBack() {
  return State().materialChange;
}

// Clear runs before the test for items: a reply without them leaves the store empty and raises no
// event. Otherwise one event follows the whole list, not one per stack.
void CMaterialManage::LoginReceive(const response::LoginResponse& reply) {
  Clear();
  if (!reply.has_items()) return;
  // IsMaterial with the table found once for the whole list.
  const TableData* materials = TableDataManager::Instance().TableOf(TableType::EquipMaterialData);
  for (const auto& item : reply.items().items())
    if (TableTool<EquipMaterialData>::FindRowIn(materials, item.itemid())) Store(item);
  State().materialChange.Invoke();
}

void CMaterialManage::UpdateAddMaterial(const common::ItemSpec& itemSpec) {
  Store(itemSpec);
  State().materialChange.Invoke();
}

MaterialCell* CMaterialManage::GetMaterial(int materialID) {
  const auto& dic = State().m_equipElementDic;
  const auto found = dic.find(materialID);
  return found == dic.end() ? nullptr : &found->second->baseElement;
}

int CMaterialManage::GetMaterialCount(int materialID) {
  const MaterialCell* cell = GetMaterial(materialID);
  return cell ? cell->ItemCount() : 0;
}

std::vector<MaterialCell*> CMaterialManage::GetAllMaterial() {
  std::vector<MaterialCell*> cells;
  auto seek = State().m_equipListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) cells.push_back(&element->baseElement);
  return cells;
}

void CMaterialManage::OnReceiveMaterial(const common::ItemSpec& itemSpec) {
  if (IsMaterial(itemSpec.itemid())) UpdateAddMaterial(itemSpec);
}

void CMaterialManage::FollowBag() {
  for (const CItemCell* item : CItemManage::GetAllItemData()) {
    const int id = item->m_id;
    if (!IsMaterial(id)) continue;
    const MaterialCell* cell = GetMaterial(id);
    // Skips stacks already in step: with 5 in the bag and 5 stored nothing is raised, with 3
    // stored the cell is updated and the event raised for that stack.
    if (cell && cell->ItemCount() == item->ItemCount()) continue;
    common::ItemSpec spec;
    spec.set_itemid(id);
    spec.set_itemcount(item->ItemCount());
    UpdateAddMaterial(spec);
  }
}

// GetAllMaterial returns a separate vector of pointers, so the loop does not depend on the list
// that Clear then empties.
void CMaterialManage::ClearAllMaterialList() {
  for (MaterialCell* cell : GetAllMaterial()) cell->Clear();
  Clear();
  State().materialChange.Invoke();
}

// Dropping the map too is essential: a stale entry would lead Store to a cell already given back.
void CMaterialManage::Clear() {
  State().m_equipElementDic.clear();
  State().m_equipListPool.ClearAllBusy();
}
