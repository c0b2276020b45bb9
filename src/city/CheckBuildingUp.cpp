/*
 * Answers from the tables and the player's current data whether a level may be started, reading
 * both anew on each call. BuildEnableUp chains the separate checks and stops at the first that
 * fails, so a caller that needs the reason has to ask them one by one.
 */
#include "city/CheckBuildingUp.h"

#include <map>

#include "city/BuildingDataExtend.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/ListText.h"
#include "net/proto/common.pb.h"
#include "player/CItemManage.h"
#include "player/QueueListManage.h"

namespace {

std::shared_ptr<BuildingData> RowOf(int buildID) {
  return TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, buildID);
}

}  // namespace

bool CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE process_type) {
  // A running item is one with time left: no test beyond the kind's running.
  return !QueueListManage::AnyRunning(process_type);
}

bool CheckBuildingUp::ResIsEnableUp(int buildID) {
  const auto row = RowOf(buildID);
  if (!row) return false;
  const auto& resource = GlobalData::Resource();
  // Stands in when there is no resource record: its amounts are 0, so only a row that costs
  // nothing passes.
  const common::UserResource none;
  const common::UserResource& have = resource ? *resource : none;
  return have.wood() >= row->wood && have.stone() >= row->stone && have.ore() >= row->iron &&
         have.food() >= row->food;
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(int buildID) {
  // Tested before the lookup, so a level past the limit is refused even if the table has a row for
  // it.
  if (BuildingId::LevelIndexOf(buildID) >= BuildingDataExtend::MaxLevel) return false;
  const auto row = RowOf(buildID);
  if (!row) return false;
  if (row->pre_build.empty()) return true;
  return PreBuildLevelIsEnableUp(std::string_view(row->pre_build));
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(std::string_view preBuild) {
  if (preBuild.empty()) return true;
  std::map<int, int> needed;  // type -> level; a later id of a type replaces an earlier one
  for (const auto piece : SplitListText(preBuild, '|')) {
    const int id = ListPieceInt(piece, "pre_build");
    needed[BuildingId::TypeOf(id)] = BuildingId::LevelOf(id);
  }
  for (const CBuilding* building : CBuildingManage::GetAllBuilding()) {
    if (!building->GetBuildingData()) continue;
    const auto it = needed.find(BuildingId::TypeOf(building->m_buildID));
    // One building high enough strikes out the demand for its type. If type 3 at level 5 and type
    // 4 at level 2 are asked for, a type 3 at level 6 removes the first, and the check passes once
    // a type 4 of level 2 or more is met.
    if (it != needed.end() && BuildingId::LevelOf(building->m_buildID) >= it->second) needed.erase(it);
  }
  return needed.empty();
}

bool CheckBuildingUp::PreItemIsEnableUp(int buildID) {
  const auto row = RowOf(buildID);
  if (!row) return false;
  if (row->item.empty()) return true;
  for (const auto entry : SplitListText(row->item, ',')) {
    // Skips the empty piece that a trailing comma leaves.
    if (entry.empty()) continue;
    const auto parts = SplitListText(entry, '|');
    const int itemId = ListPieceInt(parts[0], "item");
    // The text "2001|3,2002" asks for three of item 2001 and one of item 2002.
    const int count = parts.size() > 1 ? ListPieceInt(parts[1], "item") : 1;
    if (CItemManage::GetItemCount(itemId) < count) return false;
  }
  return true;
}

bool CheckBuildingUp::GoldIsEnough(int64_t p_gold) {
  const auto& resource = GlobalData::Resource();
  // Without a resource record the player counts as having 0, which still covers a price of 0.
  return (resource ? resource->gold() : 0) >= p_gold;
}

bool CheckBuildingUp::BuildEnableUp(int buildID) {
  return QueueIsEnableUp(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding) && ResIsEnableUp(buildID) &&
         PreBuildLevelIsEnableUp(buildID) && PreItemIsEnableUp(buildID);
}

int CheckBuildingUp::MaxLevelBuildType(CObjectType type, CBuilding*& f_cbuilding) {
  int best = 0;
  f_cbuilding = nullptr;
  for (CBuilding* building : CBuildingManage::GetAllBuilding()) {
    if (!building->GetBuildingData() || BuildingId::TypeOf(building->m_buildID) != type) continue;
    const int level = BuildingId::LevelOf(building->m_buildID);
    // As best starts at 0, a building at level 0 is not picked, and a result of 0 comes with a
    // null building.
    if (level > best) {
      best = level;
      f_cbuilding = building;
    }
  }
  return best;
}

bool CheckBuildingUp::HasBuildReachCondition(CObjectType type, int level) {
  CBuilding* building = nullptr;
  // A required level of 0 or less is met even without a building of the type.
  return MaxLevelBuildType(type, building) >= level;
}
