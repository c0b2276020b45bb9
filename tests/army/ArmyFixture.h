// The army windows' world: a logged-in client against the fake server with its army answers,
// soldier rows made in the test, buffs of the kinds the army reads, and the toasts shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SoldierTables.h"
#include "data/TextTables.h"
#include "tests/city/BuildingWindowFixture.h"
#include "tests/support/ArmyAnswers.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/ViewMessagePanel.h"

namespace armytest {

using namespace buildwindows;

// A soldier kind: its id's army type, training costs of food (and wood), heal costs of food and
// silver, power and the two times.
struct Kind {
  int id = 11;
  int food = 0;
  int wood = 0;
  int64_t healFood = 0;
  int64_t healSilver = 0;
  int power = 1;
  int timeTrain = 10;
  int64_t timeHeal = 10;
};

inline std::shared_ptr<SoldierClientData> SoldierRow(const Kind& kind) {
  auto row = std::make_shared<SoldierClientData>();
  row->id = kind.id;
  row->type = kind.id / 10;
  row->name = "name_" + std::to_string(kind.id);
  row->food = kind.food;
  row->wood = kind.wood;
  row->heal_food = kind.healFood;
  row->heal_silver = kind.healSilver;
  row->power = kind.power;
  row->time_train = kind.timeTrain;
  row->time_heal = kind.timeHeal;
  return row;
}

// The sixteen kinds 11 to 44, each with the given costs.
inline std::vector<std::shared_ptr<SoldierClientData>> SixteenKinds(Kind kind) {
  std::vector<std::shared_ptr<SoldierClientData>> rows;
  for (int type = 1; type <= 4; ++type)
    for (int level = 1; level <= 4; ++level) {
      kind.id = type * 10 + level;
      rows.push_back(SoldierRow(kind));
    }
  return rows;
}

inline std::shared_ptr<TextData> Text(const std::string& id, const std::string& us) {
  auto row = std::make_shared<TextData>();
  row->id = id;
  row->US = us;
  return row;
}

inline response::UserArmy Army(int id, int64_t free, int64_t wounded = 0, int hiding = 0) {
  response::UserArmy army;
  army.set_armyid(id);
  army.set_freecount(free);
  army.set_wounded(wounded);
  army.set_hiding(hiding);
  return army;
}

// Buff ids of the kinds the army windows read: flat values unless said otherwise.
constexpr int kTrainCapacity = 2201;
constexpr int kHospitalCapacity = 2801;
constexpr int kHealSpeed = 2901;  // ten-thousandths
constexpr int kUnlockInfantry1 = 4711;
constexpr int kUnlockInfantry2 = 4712;

class ArmyFixture : public BuildingWindowFixture {
 public:
  // Logs in with the reply's armies and resources (the fake server answering the army and the
  // queue commands), then sets the soldier rows, the texts and the buff rows.
  void StartArmy(response::LoginResponse reply, std::vector<std::shared_ptr<SoldierClientData>> kinds) {
    reply.clear_buildings();
    reply.clear_queues();
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    const auto armies = support::ArmyBook::From(reply);
    queues.emplace(server, std::nullopt, support::QueueAnswers::SampleItems(), armies);
    armyAnswers.emplace(server, reply, armies, &*queues);
    ASSERT_TRUE(LogIn());
    testsupport::SetTableRows(TableDefine::building, std::vector{Level(4, 1), Level(5, 1)});
    testsupport::SetTableRows(TableDefine::building_des, std::vector{Description(4), Description(5)});
    testsupport::SetTableRows(TableDefine::soldier_client, kinds);
    testsupport::SetTableRows(
        TableDefine::text,
        std::vector{Text("trap_017", "Research {0} first"), Text("name_31", "Archer"),
                    Text("name_11", "Footman"), Text("trap_020", "Dismiss {0} {1}: -{2} power"),
                    Text("message_train_solider", "{0} trained{1}"),
                    Text("message_cure_solider", "Healing started{0}")});
    testsupport::SetEffectBuffs({testsupport::EffectBuff(kTrainCapacity, 22, 1, "ArmyType", 0),
                                 testsupport::EffectBuff(kHospitalCapacity, 28, 1),
                                 testsupport::EffectBuff(kHealSpeed, 29, 10000),
                                 testsupport::EffectBuff(kUnlockInfantry1, 47, 1, "ArmyType", 1),
                                 testsupport::EffectBuff(kUnlockInfantry2, 47, 1, "ArmyType", 1)});
    ViewMessagePanel::Show();
    Frame();
  }

  // The toasts shown so far.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    for (int i = 0; panel && panel->m_gridTr && i < panel->m_gridTr->childCount(); ++i)
      if (auto item = panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>())
        texts.push_back(item->m_messageLabel->text());
    return texts;
  }

  // Waits until the client's army record of the id satisfies the test.
  bool ArmyBecomes(int id, const std::function<bool(const response::UserArmy&)>& test) {
    return StepUntil([&] {
      for (const auto& stack : GlobalData::LstArmy())
        if (stack.armyid() == id && test(stack)) return true;
      return false;
    });
  }

  std::optional<support::QueueAnswers> queues;  // made first, gone last: the army answers use it
  std::optional<support::ArmyAnswers> armyAnswers;
};

}  // namespace armytest
