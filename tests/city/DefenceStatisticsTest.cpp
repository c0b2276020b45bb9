// The defence statistics window: its sections from the building description, the summary
// values against their limits, the trap bonus rows, the owned and damaged traps, and the
// placeholder rows where there is nothing to list.
#include <gtest/gtest.h>

#include "army/CUserTrapManage.h"
#include "city/CUserWallManage.h"
#include "city/ViewCityDefenceStatistics.h"
#include "data/SoldierTables.h"
#include "data/TextTables.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "tests/city/WallRecords.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/TsTools.h"

namespace {

using walltest::Trap;
using walltest::TrapRow;

// A description row serves a hundred ids: the openings below of 100104, 100205 and 100310 show the
// layouts of rows 100100, 100200 and 100300, while 100999 finds none.
constexpr int kWallId = 100104;  // the wall at level 5: description 100100
constexpr int kTrapSpeed = 9301;
constexpr int kTrapCapacity = 9302;
constexpr int kWallHealth = 9303;
constexpr int kSlots = 9304;

// In a layout, commas part the sections, a bar parts a section's title from its cells, and percent
// signs part the cells. "sec_repair|repair_none%repair_more" is thus one title with two cells.
std::shared_ptr<BuildingDesData> Description(int id, const std::string& layout) {
  auto row = std::make_shared<BuildingDesData>();
  row->id = id;
  row->des_static = layout;
  return row;
}

class DefenceStatisticsTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  DefenceStatisticsTest() {
    tabletest::LoadSampleTables();
    using testsupport::EffectBuff;
    // Three layouts: a full one, one with four titles but no cells, and one with a single title.
    // They go in after the sample tables so that the window reads these rows.
    testsupport::SetTableRows(
        TableDefine::building_des,
        std::vector{Description(100100,
                                "sec_summary|cap_health%cap_traps%cap_heroes%cap_damaged%cap_fifth,"
                                "sec_bonus,sec_traps|trap_none,sec_repair|repair_none%repair_more"),
                    Description(100200, "t0,t1,t2,t3"), Description(100300, "only_title")});
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{TrapRow(6001), TrapRow(6002)});
    // The third argument scales the granted amount: 2500 of the speed buff over 10000 counts as
    // 0.25, while the others, with 1, count as given.
    testsupport::SetEffectBuffs(
        {EffectBuff(kTrapSpeed, static_cast<int>(BufferType::TRAIN_SPEED), 10000, "ArmyType", 9),
         EffectBuff(kTrapCapacity, static_cast<int>(BufferType::TRAP_CAPACITY), 1),
         EffectBuff(kWallHealth, static_cast<int>(BufferType::HEALTH_BOOST), 1, "ArmyType", 8),
         EffectBuff(kSlots, static_cast<int>(BufferType::HERO_SLOTS), 1)});
    StartUIRoot();
  }
  // Every row's text: a title row's label, a content row's two labels joined by " = ".
  std::vector<std::string> Open(int buildId = kWallId) {
    BuildTempData data;
    data.m_buildID = buildId;
    ViewCityDefenceStatistics::ShowCityWallStatistics(data);
    Frame();
    view = registry->GetUINode<ViewCityDefenceStatistics>(UIMANAGE_MUTEX::UIMANAGE_ViewCityDefenceStatistics);
    std::vector<std::string> rows;
    // A missing window and a window without rows both come back as an empty list, so a test that
    // needs the window itself has to look at the view.
    if (!view) return rows;
    for (const auto& row : view->itemTrList) {
      // The kind of row is told by its children: one without a "Label" is taken for a content row
      // and must have both "Des1" and "Des2", which are read unchecked.
      if (auto title = TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Label")) {
        rows.push_back(title->text());
      } else {
        rows.push_back(TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Des1")->text() + " = " +
                       TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Des2")->text());
      }
    }
    return rows;
  }
  static void Close() { ViewCityDefenceStatistics::CloseCityWallStatistics(); }

  // Kept from the latest Open so that a test can still look at the window's row list after Close.
  engine::Ref<ViewCityDefenceStatistics> view;
};

using Rows = std::vector<std::string>;

TEST_F(DefenceStatisticsTest, TheSectionsShowTheDefenceAgainstItsLimits) {
  response::UserWall wall;
  wall.set_health(700);
  // Heroes are counted by filled places, not by the values in them: 3 and 9 in two of the places
  // give 2, shown against the 3 slots granted below.
  wall.set_hero1(3);
  wall.set_hero4(9);
  CUserWallManage::UpdateUserWall(wall);
  testsupport::GiveBuff(kWallHealth, 1000);
  testsupport::GiveBuff(kSlots, 3);
  testsupport::GiveBuff(kTrapCapacity, 60);
  testsupport::GiveBuff(kTrapSpeed, 2500);  // f = 1.25
  // Trap takes the id, the number owned and the number damaged. The totals are 30 + 10 = 40 owned
  // and 0 + 9 = 9 damaged; the 5 and 5 of trap 7777 enter neither.
  CUserTrapManage::UpdateAddTrap(Trap(6002, 30, 0));
  CUserTrapManage::UpdateAddTrap(Trap(7777, 5, 5));  // no soldier row: left out
  CUserTrapManage::UpdateAddTrap(Trap(6001, 10, 9));
  // With f = 1.25 the first bonus is f - 1 = 25% and the second 1 - 1/f = 20%, shown as a
  // reduction. The fifth summary cell has no value but keeps its row, and trap 6002, with no
  // damage, is absent from the repair section.
  EXPECT_EQ(Open(), (Rows{"sec_summary", "cap_health = 700/1000", "cap_traps = 40/60", "cap_heroes = 2/3",
                          "cap_damaged = 9/60", "cap_fifth = ", "sec_bonus", "stat_defence_trap_01 = 25%",
                          "stat_defence_trap_02 = -20.0%", "sec_traps", "trap_6001 = 10", "trap_6002 = 30",
                          "sec_repair", "trap_6001 = 9"}));  // the store's order: newest first
}

TEST_F(DefenceStatisticsTest, WithNothingToListTheSectionsShowTheirPlaceholders) {
  // Without buffs f is 1, so both bonuses are zero, and the second still shows its minus sign and
  // decimal. Each cell of an empty trap or repair section becomes a row with no value.
  EXPECT_EQ(Open(), (Rows{"sec_summary", "cap_health = 0/0", "cap_traps = 0/0", "cap_heroes = 0/0",
                          "cap_damaged = 0/0", "cap_fifth = ", "sec_bonus", "stat_defence_trap_01 = 0%",
                          "stat_defence_trap_02 = -0.0%", "sec_traps", "trap_none = ", "sec_repair",
                          "repair_none = ", "repair_more = "}));
  Close();
  EXPECT_TRUE(view->itemTrList.empty());  // closing destroys the rows

  CUserTrapManage::UpdateAddTrap(Trap(6001, 0, 0));  // a record, but nothing owned or damaged
  const Rows rows = Open();
  // Guards the iterator below: the summary's six rows and the bonus section's three make the nine
  // skipped, and four more are compared.
  ASSERT_GE(rows.size(), 13u);
  EXPECT_EQ(Rows(rows.begin() + 9, rows.end()),
            (Rows{"sec_traps", "sec_repair", "repair_none = ", "repair_more = "}));
}

TEST_F(DefenceStatisticsTest, ADescriptionWithoutCellsShowsDashesWhereItsCellsAreUsed) {
  // The bonus section never uses its cells, so it alone gets no dashes.
  EXPECT_EQ(Open(100205), (Rows{"t0", "- = -", "t1", "stat_defence_trap_01 = 0%",
                                "stat_defence_trap_02 = -0.0%", "t2", "- = -", "t3", "- = -"}));
  Close();
  // Fewer titles: the further title rows keep the template's text, and missing sections add no
  // placeholder.
  EXPECT_EQ(Open(100310), (Rows{"only_title", "- = -", "", "stat_defence_trap_01 = 0%",
                                "stat_defence_trap_02 = -0.0%", "", ""}));
}

TEST_F(DefenceStatisticsTest, ABuildingWithoutDescriptionKeepsThePreviousLayout) {
  // This has to come before the opening of the known wall, which gives the window a layout to
  // keep.
  EXPECT_TRUE(Open(100999).empty());  // nothing the first time
  Close();
  Open();
  Close();
  // The layout survives Close: the unknown building is shown with the sections of the wall opened
  // before it.
  const Rows again = Open(100999);
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again.front(), "sec_summary");
}

}  // namespace
