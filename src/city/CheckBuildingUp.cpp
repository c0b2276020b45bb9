#include "city/CheckBuildingUp.h"

#include <algorithm>
#include <map>
#include <string>

#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/ListText.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "player/CItemManage.h"
#include "player/QueueListManage.h"

namespace {

std::shared_ptr<BuildingData> Row(int buildID) {
  return TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, buildID);
}

int ToInt(std::string_view text, std::string_view column) {
  return ListPieceInt(text, column);
}

}  // namespace

bool CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE process_type) {
  for (const auto& queue : QueueListManage::GetQueueList(process_type))
    if (queue && queue->m_leftTime() > 0.0f) return false;
  return true;
}

bool CheckBuildingUp::ResIsEnableUp(int buildID) {
  const auto row = Row(buildID);
  const auto& resource = GlobalData::Resource();
  if (!row) return false;
  const common::UserResource none;
  const common::UserResource& owned = resource ? *resource : none;
  return owned.wood() >= row->wood && owned.stone() >= row->stone && owned.ore() >= row->iron &&
         owned.food() >= row->food;
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(int buildID) {
  if (buildID % 100 >= 25) return false;
  const auto row = Row(buildID);
  if (!row) return false;
  return PreBuildLevelIsEnableUp(row->pre_build);
}

bool CheckBuildingUp::PreBuildLevelIsEnableUp(std::string_view preBuild) {
  if (preBuild.empty()) return true;
  std::map<int, int> needed;  // type -> level
  for (const auto& part : SplitListText(preBuild, '|')) {
    if (part.empty()) continue;
    const int id = ToInt(part, "pre_build");
    needed[(id / 100) % 1000] = id % 100 + 1;
  }
  for (const auto& building : CBuildingManage::Buildings()) {
    const int id = building.itemid();
    if (!Row(id)) continue;
    const auto found = needed.find((id / 100) % 1000);
    if (found != needed.end() && id % 100 + 1 >= found->second) needed.erase(found);
  }
  return needed.empty();
}

bool CheckBuildingUp::PreItemIsEnableUp(int buildID) {
  const auto row = Row(buildID);
  if (!row) return false;
  for (const auto& entry : SplitListText(row->item, ',')) {
    if (entry.empty()) continue;
    const auto parts = SplitListText(entry, '|');
    const int count = parts.size() > 1 ? ToInt(parts[1], "item") : 1;
    if (CItemManage::GetItemCount(ToInt(parts[0], "item")) < count) return false;
  }
  return true;
}

bool CheckBuildingUp::GoldIsEnough(int64_t p_gold) {
  const auto& resource = GlobalData::Resource();
  return (resource ? resource->gold() : 0) >= p_gold;
}

int CheckBuildingUp::MaxLevelBuildType(int type) {
  int best = 0;
  for (const auto& building : CBuildingManage::Buildings()) {
    const int id = building.itemid();
    if (!Row(id) || (id / 100) % 1000 != type) continue;
    best = std::max(best, id % 100 + 1);
  }
  return best;
}

bool CheckBuildingUp::HasBuildReachCondition(int type, int level) {
  return MaxLevelBuildType(type) >= level;
}
