// The research windows' world: the logged-in client of the login tests (UI root, fake game
// server on loopback answering the research request) with research tables of its own.
//
// Category 1 (open from college level 1): A 1100 (3 levels, at (2, 4), lines to (3, 4), (2, 2)
// and (3, 5)), C 1300 at (2, 2), B 1200 at (3, 4) needing A 1 with a line to (3, 5), D 1400 at
// (3, 5) needing a barracks at level 6,
// and two rows placed outside the grid (2, 9) and nowhere. Category 2 (college level 3): E 2100, ten levels
// of a percentage buff. Category 3 (college level 4): F 3100, a flat buff. The player has a college at level
// 3, A at level 1 and C at its highest level 2. G, silver and huge (no category) carry a named buff, a silver
// cost and a wood cost far beyond 32 bits.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "city/CScienceManage.h"
#include "data/LoadTableData.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "tests/data/TableFixture.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/ResearchAnswers.h"

namespace researchtest {

using namespace logintest;

constexpr int kA = 1100, kB = 1200, kC = 1300, kD = 1400, kE = 2100, kF = 3100;
constexpr int kG = 4100;             // a named buff
constexpr int kSilver = 4200;        // needs 5,000 silver (the player has 900)
constexpr int kHuge = 4300;          // needs 50,000,000,000,000 wood
constexpr int kCollegeAt3 = 101102;  // a college (type 11) at level 3
constexpr int kPercentBuff = 501, kFlatBuff = 502, kNamedBuff = 800001;

struct Tech {
  int group;
  int type;
  int lvMax;
  std::string pos, posNext, conditionScience, conditionBuilding;
  int effect = kPercentBuff;
  int64_t wood = 100, silver = 0;
};

// The rows of a technology: level L has id group + L and para 50 x L (E: 150 at level 3, 200 at 4).
inline std::string TechRows(const Tech& t) {
  std::string rows;
  for (int level = 1; level <= t.lvMax; ++level) {
    rows += "<Data id=\"" + std::to_string(t.group + level) + "\" group_id=\"" + std::to_string(t.group) +
            "\" type_science=\"" + std::to_string(t.type) + "\" lv_science=\"" + std::to_string(level) +
            "\" lv_max=\"" + std::to_string(t.lvMax) + "\" condition_science=\"" +
            (level == 1 ? t.conditionScience : std::to_string(t.group + level - 1)) +
            "\" condition_building=\"" + t.conditionBuilding + "\" wood=\"" + std::to_string(t.wood) +
            "\" stone=\"0\" iron=\"0\" food=\"100\" silver=\"" + std::to_string(t.silver) +
            "\" time=\"600\" effect_type=\"" + std::to_string(t.effect) + "\" para=\"" +
            std::to_string(50 * level) + "\" power=\"" + std::to_string(10 * level) + "\" name=\"tech_" +
            std::to_string(t.group) + "\" icon=\"icon_" + std::to_string(t.group) + "\" desc=\"desc_" +
            std::to_string(t.group) + "\" pos=\"" + t.pos + "\" pos_next=\"" + t.posNext + "\"/>";
  }
  return rows;
}

inline std::string BuildingRow(int id) {
  return "<Data id=\"" + std::to_string(id) + "\" level=\"" + std::to_string(id % 100 + 1) + "\" type=\"" +
         std::to_string(id / 100 % 1000) +
         "\" pre_build=\"\" item=\"\" food=\"0\" stone=\"0\" wood=\"0\" iron=\"0\" time=\"60\" power=\"1\" "
         "exp=\"0\" "
         "num=\"1\" destroy_time=\"0\" para1=\"\" para2=\"\" para3=\"\" para4=\"\" para5=\"\" para6=\"\" "
         "para_extra=\"\" reward=\"0\"/>";
}

inline std::string CategoryRow(int id, int order, int unlock) {
  return "<Data id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(id) + "\" name=\"category_" +
         std::to_string(id) + "\" icon=\"cat_" + std::to_string(id) + "\" order=\"" + std::to_string(order) +
         "\" unlock_science_level=\"" + std::to_string(unlock) + "\"/>";
}

inline response::UserScience Science(int group, int level, int state = 0) {
  response::UserScience record;
  record.set_scienceid(group);
  record.set_level(level);
  record.set_state(state);
  return record;
}

class ResearchFixture : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    tables = tabletest::UseSampleTablesInMemory();
    std::string rows =
        TechRows({kA, 1, 3, "2|4", "3|4,2|2,3|5", "", "101100"}) + TechRows({kC, 1, 2, "2|2", "", "", ""}) +
        TechRows({kB, 1, 2, "3|4", "3|5", "1101", ""}) + TechRows({kD, 1, 2, "3|5", "", "", "100405"}) +
        TechRows({1500, 1, 1, "2|9", "", "", ""}) + TechRows({1600, 1, 1, "", "", "", ""});
    rows += TechRows({kE, 2, 10, "1|4", "", "", ""});
    rows += TechRows({kF, 3, 2, "1|1", "", "", "", kFlatBuff});
    rows += TechRows({kG, 4, 1, "1|1", "", "", "", kNamedBuff});
    rows += TechRows({kSilver, 4, 1, "1|1", "", "", "", kPercentBuff, 100, 5000});
    rows += TechRows({kHuge, 4, 1, "1|1", "", "", "", kPercentBuff, 50'000'000'000'000});
    tables->SetTable("science_client", rows);
    tables->SetTable("science_type_client",
                     CategoryRow(1, 1, 1) + CategoryRow(2, 2, 3) + CategoryRow(3, 3, 4));
    tables->SetTable("building", BuildingRow(101100) + BuildingRow(101101) + BuildingRow(101102) +
                                     BuildingRow(101103) + BuildingRow(100405));
    tables->SetTable("effect_buff_client",
                     "<Data id=\"501\" value_type=\"10000\" icon=\"b\" name=\"buff_501\" special_name=\"\" "
                     "type_client=\"1\"/>"
                     "<Data id=\"502\" value_type=\"1\" icon=\"b\" name=\"buff_502\" special_name=\"\" "
                     "type_client=\"1\"/>"
                     "<Data id=\"800001\" value_type=\"1\" icon=\"b\" name=\"buff_named\" "
                     "special_name=\"special_a|special_b\" type_client=\"0\"/>");
    tables->SetTable("message", "<Data id=\"7\" text=\"Research {1} {0}\"/>");
    LoadTableData::Instance().LoadAllTable();
    reply = SampleReply();
    auto* college = reply.add_buildings();
    college->set_position(5);
    college->set_itemid(kCollegeAt3);
    college->set_level(3);
    *reply.add_sciencelist() = Science(kA, 1);
    *reply.add_sciencelist() = Science(kC, 2);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::AddResearchAnswers(server);
    ASSERT_TRUE(LogIn());
  }

  // Pushes a research record and waits until the store holds its level and state.
  bool PushScience(const response::UserScience& record) {
    server.Push(ServerPacket::Of(10009, record));
    return StepUntil([&] {
      const CScienceCell* cell = CScienceManage::SearchScienceCell(record.scienceid());
      return cell && cell->Level() == record.level() && cell->State() == record.state();
    });
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) {
    return label ? label->text() : "<none>";
  }
  static bool Shown(const engine::Ref<engine::Transform>& mark) {
    return mark && mark->gameObject().activeSelf();
  }
  template <class W>
  static bool Shown(const engine::Ref<W>& widget) {
    return widget && widget->gameObject().activeSelf();
  }

  std::shared_ptr<tabletest::MemoryTableSource> tables;
  response::LoginResponse reply;
};

}  // namespace researchtest
