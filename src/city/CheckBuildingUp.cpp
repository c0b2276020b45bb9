#include "city/CheckBuildingUp.h"

#include <algorithm>
#include <map>

#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"

namespace {

int TypeOf(int buildID) {
  return (buildID / 100) % 1000;
}
int LevelOf(int buildID) {
  return buildID % 100 + 1;
}
bool HasRow(int buildID) {
  return TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, buildID) != nullptr;
}

}  // namespace

bool CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE process_type) {
  for (const auto& item : QueueListManage::GetQueueList(process_type))
    if (item && item->m_leftTime() > 0.0f) return false;
  return true;
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(int buildID) {
  if (buildID % 100 >= kMaxLevel) return false;
  const auto row = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, buildID);
  if (!row) return false;
  return PreBuildLevelIsEnableUp(row->pre_build);
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(const std::string& preBuild) {
  if (preBuild.empty()) return true;
  std::map<int, int> needed;  // type -> level
  for (const std::string_view piece : SplitListText(preBuild, '|')) {
    const int id = ListPieceInt(piece, "pre_build");
    needed[TypeOf(id)] = LevelOf(id);
  }
  for (const auto& building : CBuildingManage::Buildings()) {
    if (!HasRow(building.itemid())) continue;
    const auto found = needed.find(TypeOf(building.itemid()));
    if (found != needed.end() && LevelOf(building.itemid()) >= found->second) needed.erase(found);
  }
  return needed.empty();
}

bool CheckBuildingUp::GoldIsEnough(int64_t p_gold) {
  const auto& resource = GlobalData::Resource();
  return resource && resource->gold() >= p_gold;
}

int CheckBuildingUp::MaxLevelBuildType(int type) {
  int best = 0;
  for (const auto& building : CBuildingManage::Buildings()) {
    if (!HasRow(building.itemid()) || TypeOf(building.itemid()) != type) continue;
    best = std::max(best, LevelOf(building.itemid()));
  }
  return best;
}
