#include "hero/EquipmentLines.h"

#include <unordered_map>

#include "core/ClientContext.h"
#include "data/EquipmentTables.h"
#include "data/TableTool.h"

namespace {

struct LinesState {
  int loadCount = -1;  // the table store's load count the index was built at
  bool loaded = false;
  EquipmentLines::Rows all;
  std::unordered_map<int, EquipmentLines::Rows> groups;
};

// The index, built again whenever a table was loaded since, or the equipment table went away.
const LinesState& Index() {
  LinesState& s = ClientState<LinesState>();
  const TableDataManager& tables = TableDataManager::Instance();
  const bool loaded = tables.IsLoaded(TableType::EquipMentData);
  if (s.loadCount == tables.LoadCount() && s.loaded == loaded) return s;
  s.loadCount = tables.LoadCount();
  s.loaded = loaded;
  s.all = TableTool<EquipmentData>::GetTableData(TableType::EquipMentData);
  s.groups.clear();
  for (const auto& row : s.all) s.groups[row->group_id].push_back(row);
  return s;
}

}  // namespace

namespace EquipmentLines {

const Rows& All() {
  return Index().all;
}

const Rows& Group(int groupId) {
  static const Rows kNone;
  const auto& groups = Index().groups;
  const auto found = groups.find(groupId);
  return found == groups.end() ? kNone : found->second;
}

}  // namespace EquipmentLines
