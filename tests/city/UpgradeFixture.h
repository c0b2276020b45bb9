// The upgrade windows' world: the logged-in client of the login tests (UI root, fake game server on
// loopback) with building rows of its own: a headquarters, a barracks whose next level needs a
// headquarters level, an item and three resources, a farm, and a diamond curve that prices one
// diamond per missing unit and per second.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/BuildingTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/MoneyCalculate.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"

namespace citytest {

using namespace logintest;

constexpr int kHeadquarters4 = 100003;  // type 0, level 4
constexpr int kHeadquarters5 = 100004;
constexpr int kBarracks5 = 100404;    // type 4, level 5: the player's
constexpr int kBarracks6 = 100405;    // its next level
constexpr int kBarracksTop = 100425;  // level index 25: beyond the highest level
constexpr int kFarm1 = 100900;        // type 9, a creation
constexpr int kPermit = 220112;       // the barracks' prerequisite item
constexpr int kBarracksPosition = 7;
constexpr int kFreePosition = 12;

inline std::shared_ptr<BuildingData> Building(int id, int64_t food, int64_t stone, int64_t wood, int64_t iron,
                                              int time, std::string preBuild = "", std::string item = "",
                                              int power = 0, std::string para1 = "", std::string para2 = "") {
  auto row = std::make_shared<BuildingData>();
  row->id = id;
  row->level = id % 100 + 1;
  row->type = (id / 100) % 1000;
  row->food = food;
  row->stone = stone;
  row->wood = wood;
  row->iron = iron;
  row->time = time;
  row->pre_build = std::move(preBuild);
  row->item = std::move(item);
  row->power = power;
  row->para1 = std::move(para1);
  row->para2 = std::move(para2);
  return row;
}

inline std::shared_ptr<BuildingDesData> Description(int id, std::string name, std::string effects = "") {
  auto row = std::make_shared<BuildingDesData>();
  row->id = id;
  row->name = std::move(name);
  row->icon = "icon_" + row->name;
  row->des_upgrade_effect = std::move(effects);
  return row;
}

class UpgradeFixture : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    SetBuildingRows(
        {Building(kHeadquarters4, 0, 0, 0, 0, 60), Building(kHeadquarters5, 0, 0, 0, 0, 120),
         Building(kBarracks5, 0, 0, 0, 0, 60, "", "", 100, "7001|500", "7002|10"),
         Building(kBarracks6, 1000, 0, 2000, 300, 600, "100004", "220112|3", 160, "7001|700", "7002|10"),
         Building(kBarracksTop, 0, 0, 0, 0, 60), Building(kFarm1, 500, 0, 0, 0, 30)});
    testsupport::SetTableRows(TableDefine::building_des,
                              std::vector<std::shared_ptr<BuildingDesData>>{
                                  Description(100000, "name_hq"),
                                  Description(100400, "name_barracks", "0|cap_might,1|cap_train,2|cap_none"),
                                  Description(100900, "name_farm", "1|cap_food")});
    auto item = std::make_shared<ItemClientData>();
    item->id = kPermit;
    item->name = "item_permit";
    testsupport::SetTableRows(TableDefine::item_client, std::vector<std::shared_ptr<ItemClientData>>{item});
    auto percent = std::make_shared<EffectBuffClientData>();
    percent->id = 7001;
    percent->value_type = 100;
    testsupport::SetTableRows(TableDefine::effect_buff_client,
                              std::vector<std::shared_ptr<EffectBuffClientData>>{percent});
    // One diamond per missing unit and per second of waiting.
    for (auto kind : {ItemSpeedType::Time, ItemSpeedType::Wood, ItemSpeedType::Stone, ItemSpeedType::Iron,
                      ItemSpeedType::Food, ItemSpeedType::Silver})
      MoneyCalculate::Instance().GoldCalculateDic[kind] = {1.0f, 1.0f};
    server.ReplyTo(1, ServerPacket::Of(1, Reply()));
    ASSERT_TRUE(LogIn());
  }

  static void SetBuildingRows(const std::vector<std::shared_ptr<BuildingData>>& rows) {
    testsupport::SetTableRows(TableDefine::building, rows);
  }

  // The login reply: a headquarters at level 4 and the barracks at level 5; food 12,000, wood
  // 8,000, stone 3,000, ore 1,500, 50 diamonds.
  virtual response::LoginResponse Reply() {
    auto reply = SampleReply();
    reply.clear_buildings();
    reply.clear_queues();
    auto* hq = reply.add_buildings();
    hq->set_position(1);
    hq->set_itemid(kHeadquarters4);
    auto* barracks = reply.add_buildings();
    barracks->set_position(kBarracksPosition);
    barracks->set_itemid(kBarracks5);
    return reply;
  }

  template <class T>
  bool Pushed(int cmd, const T& record, const std::function<bool()>& applied) {
    server.Push(ServerPacket::Of(cmd, record));
    return StepUntil(applied);
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) {
    return label ? label->text() : "<none>";
  }
};

}  // namespace citytest
