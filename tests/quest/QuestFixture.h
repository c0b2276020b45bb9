// The quest tests' world: the building world (logged in over the loopback fake server with a
// headquarters at level 4 and a barracks at level 1), quest, reward and item rows made here, the
// quest answers of the fake server, and award targets that count the icons flying to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "data/QuestTables.h"
#include "data/TextTables.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UISprite.h"
#include "player/AwardResTarget.h"
#include "player/ResourceItemMove.h"
#include "quest/CMissionManage.h"
#include "quest/MissionFiltration.h"
#include "quest/ViewResMove.h"
#include "tests/city/BuildingFixture.h"
#include "tests/support/QuestAnswers.h"

namespace questtest {

using namespace buildingtest;

constexpr int kQuestPush = 10140;
constexpr int kClaim = 450;

inline std::shared_ptr<QuestClientData> QuestRow(int id, int order, int recommend, int reward = 0,
                                                 int category = 1, int type = 53, int para1 = 0,
                                                 int para2 = 0, std::string des = "quest_des") {
  auto row = std::make_shared<QuestClientData>();
  row->id = id;
  row->order = order;
  row->recommend_order = recommend;
  row->reward = reward;
  row->category = category;
  row->type = type;
  row->para1 = para1;
  row->para2 = para2;
  row->des = std::move(des);
  return row;
}

inline std::shared_ptr<RewardClientData> RewardRow(int id, int wood, std::string items = "",
                                                   std::string num = "", int exp = 0) {
  auto row = std::make_shared<RewardClientData>();
  row->id = id;
  row->wood = wood;
  row->exp = exp;
  row->item = std::move(items);
  row->num = std::move(num);
  return row;
}

inline std::shared_ptr<ItemClientData> ItemRow(int id, int quality, std::string icon) {
  auto row = std::make_shared<ItemClientData>();
  row->id = id;
  row->quality = quality;
  row->icon = std::move(icon);
  row->icon_num = "n" + std::to_string(id);
  return row;
}

inline response::UserQuest QuestRecord(int id, int state, int amount = 0) {
  response::UserQuest record;
  record.set_questid(id);
  record.set_state(state);
  record.set_amount(amount);
  return record;
}

inline void SetQuestRows(const std::vector<std::shared_ptr<QuestClientData>>& rows) {
  testsupport::SetTableRows(TableDefine::quest_client, rows);
  MissionFiltration::isRead() = false;
}

class QuestFixture : public BuildingFixture {
 public:
  QuestFixture() {
    testsupport::SetTableRows(
        TableDefine::reward_client,
        std::vector{RewardRow(1, 100, "200001|200002", "2|5"), RewardRow(2, 0), RewardRow(3, 0, "", "", 50),
                    RewardRow(4, 0, "200001|junk|200002", "1|1|1")});
    testsupport::SetTableRows(TableDefine::item_client,
                              std::vector{ItemRow(200001, 3, "item_a"), ItemRow(200002, 1, "item_b")});
  }

  // Logs in with a headquarters at level 4, a barracks at level 1 and these quest records.
  bool LogInWithQuests(const std::vector<response::UserQuest>& quests) {
    SetCityTables();
    auto reply = SampleReply();
    reply.clear_buildings();
    reply.clear_queues();
    reply.clear_userquestlist();
    *reply.add_buildings() = Record(1, kHeadquarters1 + 3);
    *reply.add_buildings() = Record(2, kBarracks1);
    for (const auto& quest : quests) *reply.mutable_userquestlist()->add_userquest() = quest;
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    return LogIn();
  }

  // An enabled award target of that kind under the UI root: the icons that reach it are counted.
  engine::Ref<AwardResTarget> Target(AwardType type) {
    auto object = engine::GameObject::Create("Target");
    object->transform().SetParent(&root->transform(), false);
    auto target = object->AddComponent<AwardResTarget>();
    target->awardType = type;
    object->SetActive(true);
    return target;
  }

  // The icons flying now, by kind, with their sprite names.
  std::vector<engine::Ref<ResourceItemMove>> Flying() const {
    std::vector<engine::Ref<ResourceItemMove>> out;
    auto window = ViewResMove::Instance();
    if (!window || !window->m_parent) return out;
    for (int i = 0; i < window->m_parent->childCount(); ++i)
      if (auto move = window->m_parent->GetChild(i)->gameObject().GetComponent<ResourceItemMove>())
        if (move->gameObject().activeSelf()) out.push_back(move);
    return out;
  }
  std::map<AwardType, int> FlyingKinds() const {
    std::map<AwardType, int> kinds;
    for (const auto& move : Flying()) ++kinds[move->m_AwardType];
    return kinds;
  }

  // Counts the store's change events.
  int missionEvents = 0;
  engine::Subscription missionCounter =
      CMissionManage::ReceiveMissionCallBack().Add([this] { ++missionEvents; });
};

}  // namespace questtest
