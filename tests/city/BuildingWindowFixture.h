// The building windows' world: a logged-in client (UI root, registry, fake game server), building
// rows made in the test, and buildings in the store with a scene node each, as the city scene
// links them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "data/BuildingTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "player/QueueListManage.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"

namespace buildwindows {

using namespace logintest;

// One level row of a kind: id 100000 + type * 100 + level - 1.
inline std::shared_ptr<BuildingData> Level(int type, int level, std::string para1 = "",
                                           int destroyTime = 60) {
  auto row = std::make_shared<BuildingData>();
  row->id = BuildingId::Of(type, level);
  row->level = level;
  row->type = type;
  row->num = 1;
  row->power = 10 * level;
  row->destroy_time = destroyTime;
  row->para1 = std::move(para1);
  return row;
}

// The description row of a kind.
inline std::shared_ptr<BuildingDesData> Description(int type, std::string desData = "") {
  auto row = std::make_shared<BuildingDesData>();
  row->id = BuildingId::DesIdOf(BuildingId::Of(type, 1));
  row->name = "name_" + std::to_string(type);
  row->icon = "icon_" + std::to_string(type);
  row->des_data = std::move(desData);
  row->des_new = "new_" + std::to_string(type);
  row->des_fuction = "function_" + std::to_string(type);
  return row;
}

class BuildingWindowFixture : public LoginFixture {
 public:
  // Logs in (a reply without buildings), then sets the tables.
  void Start(std::vector<std::shared_ptr<BuildingData>> levels,
             std::vector<std::shared_ptr<BuildingDesData>> kinds) {
    auto reply = SampleReply();
    reply.clear_buildings();
    reply.clear_queues();
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    testsupport::SetTableRows(TableDefine::building, levels);
    testsupport::SetTableRows(TableDefine::building_des, kinds);
  }

  // A building at a position, with its scene node.
  // Makes the position one of the city's (the store keeps buildings of the city's positions
  // only), keeping the rows the test set.
  static void AddCityPosition(int position) {
    if (TableTool<CityDefaultData>::GetTableDataRow(TableType::CityDefault, position)) return;
    auto rows = TableTool<CityDefaultData>::GetTableData(TableType::CityDefault);
    auto row = std::make_shared<CityDefaultData>();
    row->id = position;
    rows.push_back(std::move(row));
    testsupport::SetTableRows(TableDefine::city_default, rows);
  }

  CSLGObject* Place(int position, int buildId, int state = 0, int finishTime = 0) {
    response::UserBuilding record;
    record.set_position(position);
    record.set_itemid(buildId);
    record.set_level(buildId ? BuildingId::LevelOf(buildId) : 0);
    record.set_state(state);
    record.set_finishtime(finishTime);
    AddCityPosition(position);
    CBuildingManage::UpdateAddBuilding(record);
    auto node = engine::GameObject::Create(std::to_string(position));
    auto slg = node->AddComponent<CSLGObject>();
    slg->SetBuilding(CBuildingManage::SearchBuilding(position));
    nodes.push_back(node);
    return slg.Get();
  }

  // A running building queue of the item id, ending at `finish` (server seconds).
  void Queue(int qid, int itemId, int finish) {
    response::UserQueue queue;
    queue.set_qid(qid);
    queue.set_type(1);
    queue.set_itemid(itemId);
    queue.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
    queue.set_finishtime(finish);
    queue.set_endtime(finish);
    QueueListManage::UpdateAddQueue(queue);
  }
  static int Later(int seconds) { return static_cast<int>(GlobalData::GetServerTimeSecond() + seconds); }

  template <class T>
  engine::Ref<T> Window(UIMANAGE_MUTEX id) const {
    return registry->GetUINode<T>(id);
  }
  // The window of the slot exists and is shown.
  bool Shown(UIMANAGE_MUTEX id) const {
    auto window = registry->GetUINode<PopupPanel>(id);
    return window && window->gameObject().activeSelf();
  }

  std::vector<engine::Ref<engine::GameObject>> nodes;
};

// The text of a label below a root, or "<none>".
inline std::string TextAt(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  auto label = child ? child->gameObject().GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
  return label ? label->text() : "<none>";
}

inline bool ActiveAt(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  return child && child->gameObject().activeSelf();
}

}  // namespace buildwindows
