// The building tests' world: the login world of the connection tests (UI root, sample tables, Game,
// PlayerNetwork and a fake game server on loopback) with a small building table of its own:
// headquarters, barracks and lumber yard levels, their descriptions, three positions in the
// home area and one in a locked area, and the level-up message.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "data/BuildingTables.h"
#include "data/TableDefine.h"
#include "data/TextTables.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "ui/ViewMessagePanel.h"

namespace buildingtest {

using namespace logintest;

constexpr int kBuildingPush = 10000;
constexpr int kHeadquarters1 = BuildingId::Of(CObjectType_Citadel, 1);   // 100000
constexpr int kBarracks1 = BuildingId::Of(CObjectType_Barracks, 1);      // 100400
constexpr int kLumberYard1 = BuildingId::Of(CObjectType_LumberYard, 1);  // 100600

inline response::UserBuilding Record(int position, int itemId, int state = 0, int finishTime = 0) {
  response::UserBuilding record;
  record.set_position(position);
  record.set_itemid(itemId);
  record.set_level(BuildingId::LevelOf(itemId));
  record.set_state(state);
  record.set_finishtime(finishTime);
  return record;
}

inline std::shared_ptr<BuildingData> Level(int id, int wood = 0, int stone = 0, int iron = 0, int food = 0,
                                           std::string preBuild = "", std::string item = "") {
  auto row = std::make_shared<BuildingData>();
  row->id = id;
  row->level = BuildingId::LevelOf(id);
  row->type = BuildingId::TypeOf(id);
  row->wood = wood;
  row->stone = stone;
  row->iron = iron;
  row->food = food;
  row->pre_build = std::move(preBuild);
  row->item = std::move(item);
  return row;
}

inline std::shared_ptr<BuildingDesData> Description(int id, std::string name, std::string shape) {
  auto row = std::make_shared<BuildingDesData>();
  row->id = id;
  row->name = std::move(name);
  row->shape = std::move(shape);
  return row;
}

inline std::shared_ptr<CityDefaultData> Position(int id, std::string list, int area, std::string plot) {
  auto row = std::make_shared<CityDefaultData>();
  row->id = id;
  row->building_list = std::move(list);
  row->belong_area = area;
  row->plot = std::move(plot);
  return row;
}

inline std::shared_ptr<CityAreaData> Area(int id, int campaign) {
  auto row = std::make_shared<CityAreaData>();
  row->id = id;
  row->campaign_id = campaign;
  return row;
}

// Sets the city's tables: every level 1 to 25 of the three kinds (costing 100 wood each level
// above the first), their descriptions, the positions and areas, and the level-up message.
inline void SetCityTables() {
  std::vector<std::shared_ptr<BuildingData>> levels;
  for (const int first : {kHeadquarters1, kBarracks1, kLumberYard1})
    for (int index = 0; index < 25; ++index) levels.push_back(Level(first + index, index == 0 ? 0 : 100));
  testsupport::SetTableRows(TableDefine::building, levels);
  testsupport::SetTableRows(TableDefine::building_des,
                            std::vector{Description(kHeadquarters1, "Headquarters", "castle"),
                                        Description(kBarracks1, "Barracks", "barracks"),
                                        Description(kLumberYard1, "Lumber Yard", "lumberyard")});
  testsupport::SetTableRows(
      TableDefine::city_default,
      std::vector{Position(1, "100000", 1, "plot_castle"), Position(2, "100400|100600", 1, "plot_field"),
                  Position(3, "100400|100600", 1, "plot_field"),
                  Position(4, "100400|100600", 2, "plot_field")});
  testsupport::SetTableRows(TableDefine::city_area, std::vector{Area(1, -1), Area(2, 101)});
  auto message = std::make_shared<MessageData>();
  message->id = 1;
  message->text = "{1} reached {0}";
  testsupport::SetTableRows(TableDefine::message, std::vector{message});
}

class BuildingFixture : public LoginFixture {
 public:
  // Logs in with these buildings (and no queues).
  bool LogInWith(const std::vector<response::UserBuilding>& buildings) {
    SetCityTables();
    auto reply = SampleReply();
    reply.clear_buildings();
    reply.clear_queues();
    for (const auto& record : buildings) *reply.add_buildings() = record;
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    return LogIn();
  }

  // Fills the store again as a later login reply with these buildings does.
  void RefillWith(const std::vector<response::UserBuilding>& buildings) {
    response::LoginResponse reply;
    for (const auto& record : buildings) *reply.add_buildings() = record;
    CBuildingManage::LoginReceive(reply);
  }

  // Pushes the record and waits until the store raised its change.
  bool Pushed(const response::UserBuilding& record) {
    const int before = changes;
    server.Push(ServerPacket::Of(kBuildingPush, record));
    return StepUntil([&] { return changes > before; });
  }

  // The toast lines shown so far.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    if (!panel) return texts;
    for (int i = 0; i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_meg);
    return texts;
  }

  int changes = 0;
  std::vector<int> changedPositions;
  engine::Subscription counter = CBuildingManage::BuildChangeCallBack().Add([this](int position) {
    ++changes;
    changedPositions.push_back(position);
  });
};

}  // namespace buildingtest
