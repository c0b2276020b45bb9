// The foundry's world for the tests: a logged-in client whose login reply carries pieces, the
// equipment space and a bag with materials, the fake server's equipment answers, and helpers
// that make equipment rows and look at the windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EquipmentTables.h"
#include "data/TableDefine.h"
#include "hero/CUserEquipmentManager.h"
#include "tests/city/BuildingWindowFixture.h"
#include "tests/support/EquipmentAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace equiptest {

using namespace buildwindows;

constexpr int kIronOre = 3101;  // materials of the sample tables
constexpr int kLeather = 3106;

inline std::shared_ptr<EquipmentData> Row(int id, int group, int type, int quality, int lordLevel = 1,
                                          std::string createCost = "", std::string buff = "") {
  auto row = std::make_shared<EquipmentData>();
  row->id = id;
  row->group_id = group;
  row->name = "equip_name_" + std::to_string(id);
  row->type = type;
  row->quality = quality;
  row->lord_level = lordLevel;
  row->coin_cost = 100;
  row->create_cost = std::move(createCost);
  row->time_cost = 600;
  row->buff = std::move(buff);
  row->icon = "equip_" + std::to_string(id);
  return row;
}

inline void SetEquipmentRows(const std::vector<std::shared_ptr<EquipmentData>>& rows) {
  testsupport::SetTableRows(TableDefine::equipment, rows);
}

// The equipIds of the store, in its order.
inline std::vector<int> StoreIds() {
  std::vector<int> ids;
  for (const EquipMentCell* cell : CUserEquipmentManager::GetAllEquip()) ids.push_back(cell->EquipID());
  return ids;
}

class EquipmentFixture : public BuildingWindowFixture {
 public:
  // Logs in with the pieces (equipId, itemId), the space and the bag's extra stacks.
  bool LogInWith(const std::vector<std::pair<int, int>>& pieces, int space,
                 const std::vector<std::pair<int, int>>& bag = {{kIronOre, 5}, {kLeather, 1}}) {
    reply = SampleReply();
    reply.mutable_items()->clear_items();
    for (const auto& [id, count] : bag) {
      auto* item = reply.mutable_items()->add_items();
      item->set_itemid(id);
      item->set_itemcount(count);
    }
    support::EquipmentAnswers::WithEquipment(reply, pieces, space);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    answers.emplace(server, reply, 600);
    return LogIn();
  }

  // The toast lines shown so far.
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }

  response::LoginResponse reply;
  std::optional<support::EquipmentAnswers> answers;
};

// Whether the node below the root is active with all its parents.
inline bool VisibleAt(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  return child && child->gameObject().activeInHierarchy();
}

}  // namespace equiptest
