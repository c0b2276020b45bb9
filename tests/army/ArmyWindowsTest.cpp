// The dismissal window (its command by kind, its count picker, no dialog for nothing chosen),
// the army statistics (totals, upkeep, training bonuses, free soldiers by kind) and the two
// window ids that two classes share, each show getting the class it asks for.
#include <gtest/gtest.h>

#include "army/ViewDismissArmy.h"
#include "army/ViewMilitaryStatistics.h"
#include "army/ViewSoldierCamp.h"
#include "army/ViewSoldierCampOld.h"
#include "army/ViewTrainSoldier.h"
#include "army/ViewTrainSoldierOld.h"
#include "tests/army/ArmyFixture.h"
#include "tests/city/WallRecords.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace armytest;

constexpr int kSoldierDismiss = 161;
constexpr int kTrapDismiss = 244;
constexpr int kTrainSpeed = 2101;  // TRAIN_SPEED of all soldiers, ten-thousandths

// Start comes first in each test: it logs the client in and sets the soldier rows, and the two
// helpers then open windows on that state.
class ArmyWindowsTest : public testing::Test, public ArmyFixture {
 protected:
  void Start(std::vector<response::UserArmy> armies) {
    auto reply = SampleReply();
    // The sample reply's own armies are dropped, so totals come only from the stacks a test passes
    // in.
    reply.clear_armylist();
    for (const auto& stack : armies) *reply.add_armylist() = stack;
    *reply.add_usertraplist() = walltest::Trap(51, 30, 0);
    std::vector<std::shared_ptr<SoldierClientData>> rows{SoldierRow({.id = 11, .power = 7}),
                                                         SoldierRow({.id = 31, .power = 2})};
    // The ids come out as 1, 51 and 81, which the dismissal test uses for the kinds outside types
    // 1 to 4.
    for (int type : {0, 5, 8}) {  // a trap, and two kinds of no army type
      auto row = SoldierRow({.id = type * 10 + 1});
      row->type = type;
      rows.push_back(row);
    }
    StartArmy(reply, rows);
  }
  engine::Ref<ViewDismissArmy> Dismissal(int id, int64_t selected, int64_t most) {
    auto window = ViewDismissArmy::ShowViewDismissArmy(id, selected, most);
    Frame();
    return window;
  }
  // The rows of the statistics window: key and value.
  std::vector<std::pair<std::string, std::string>> Statistics() {
    ViewMilitaryStatistics::ShowMilitaryStatistics();
    Frame();
    Frame();
    auto window = Window<ViewMilitaryStatistics>(UIMANAGE_MUTEX::MilitaryStatistics);
    std::vector<std::pair<std::string, std::string>> rows;
    // If the window isn't shown the list stays empty, so the caller's comparison fails instead of
    // a null window being read.
    for (int i = 0; window && i < window->_grid->childCount(); ++i) {
      const auto& row = *window->_grid->GetChild(i);
      rows.emplace_back(TextAt(row, "Lab_Key"), TextAt(row, "Lab_Value"));
    }
    return rows;
  }
};

TEST_F(ArmyWindowsTest, AKindOfArmyTypeOneToFourIsDismissedWith161AndAnyOtherWith244) {
  Start({Army(11, 50), Army(31, 20)});
  const struct {
    int id;
    int cmd;
  } cases[] = {{11, kSoldierDismiss},
               {31, kSoldierDismiss},
               {51, kTrapDismiss},
               {1, kTrapDismiss},
               {81, kTrapDismiss}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The most is the caller's number and is not looked up in the armies: ids 1 and 81 have no
    // stack at all, yet their windows open. Both labels show this 10, while the chosen 4 appears
    // only in the command sent.
    auto window = Dismissal(c.id, 4, 10);
    ASSERT_TRUE(window && window->gameObject().activeSelf());
    EXPECT_EQ(TextAt(window->transform(), "BG/Lab_OwnNum"), "10");
    EXPECT_EQ(TextAt(window->transform(), "BG/CountLabel"), "10");
    // The command goes out after two clicks, the window's button and then the dialog's
    // confirmation. A failed ASSERT inside the lambda leaves only the lambda, so the outer one on
    // Sent's result is what ends the test.
    ASSERT_TRUE(Sent(c.cmd, [&] {
      widgets::TouchDriver::Click(window->transform(), "BG/DissmissBtn");
      Frame();
      auto dialog = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
      ASSERT_TRUE(dialog);
      widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
    }));
    // The rows share command numbers, 161 twice and 244 three times, so the last packet is the one
    // belonging to this row.
    const auto sent = Decode<request::BuildingReq>(Packets(c.cmd).back());
    EXPECT_EQ(sent.item1().itemid(), c.id);
    EXPECT_EQ(sent.item1().itemcount(), 4);
    Frame();
    EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy));
  }
}

TEST_F(ArmyWindowsTest, TheDialogNamesTheCountAndPowerAndNothingChosenOpensNone) {
  Start({Army(11, 50)});
  auto window = Dismissal(11, 80, 25);  // above the most: brought down to it
  EXPECT_EQ(window->m_selectCount, 25);
  widgets::TouchDriver::Click(window->transform(), "BG/DissmissBtn");
  Frame();
  auto dialog = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog && dialog->gameObject().activeSelf());
  // The text is trap_020 filled in: the lowered count 25, the name of kind 11, and 25 soldiers of
  // power 7 making 175.
  EXPECT_EQ(TextAt(dialog->transform(), "Lab_Content"), "Dismiss 25 Footman: -175 power");
  widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Cancle");
  Frame();

  window = Dismissal(11, 0, 25);
  widgets::TouchDriver::Click(window->transform(), "BG/DissmissBtn");
  Frame();
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::SureOption));
  // Gives a stray command time to arrive, so the empty list covers both the cancelled dialog and
  // the click with nothing chosen.
  Settle();
  EXPECT_TRUE(Packets(kSoldierDismiss).empty());
}

TEST_F(ArmyWindowsTest, WithoutSoldiersTheUpkeepReadsAMinusAndZeroAndNoKindIsListed) {
  Start({});
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // The rows are compared in grid order, in which _6 and _7 come before _5. The trap from Start
  // adds nothing to the total, which stays "0". Without a bonus the training speed is a bare "-",
  // while the training capacity reads "0".
  EXPECT_EQ(Statistics(), (Rows{{"JZstatistics100400_1", ""},
                                {"JZstatistics100400_2", "0"},
                                {"JZstatistics100400_3", "-0"},
                                {"JZstatistics100400_4", ""},
                                {"JZstatistics100400_6", "-"},
                                {"JZstatistics100400_7", "0"},
                                {"JZstatistics100400_5", ""}}));
}

TEST_F(ArmyWindowsTest, TheStatisticsCountHiddenSoldiersAndListOnlyKindsWithSoldiersFree) {
  Start({Army(11, 40, 5, 10), Army(31, 0, 0, 6)});
  // The present rows are read, extended and set again as a whole, which keeps the fixture's own
  // buffs, such as the training capacity used below.
  auto buffs = TableTool<EffectBuffData>::GetTableData(TableType::EffectBuffData);
  buffs.push_back(testsupport::EffectBuff(kTrainSpeed, 21, 10000, "ArmyType", 0));
  testsupport::SetEffectBuffs(buffs);
  // 1250 ten-thousandths are 0.125, shown as "12.5%".
  testsupport::GiveBuff(kTrainSpeed, 1250);
  testsupport::GiveBuff(kTrainCapacity, 300);
  const auto rows = Statistics();
  // Seven fixed rows and one kind. Kind 31 gets no row because none of its soldiers are free,
  // though its 6 hidden ones count in the total. An ASSERT, since the lines below index into the
  // list.
  ASSERT_EQ(rows.size(), 8u);
  // The 5 wounded of kind 11 are left out of this sum.
  EXPECT_EQ(rows[1].second, "56");  // 40 + 10 hidden + 6 hidden
  EXPECT_EQ(rows[4].second, "12.5%");
  EXPECT_EQ(rows[5].second, "300");
  EXPECT_EQ(rows[7], (std::pair<std::string, std::string>{"Footman", "40"}));
  // Below ten percent the whole part is still two digits wide, hence the leading zero.
  EXPECT_EQ(ViewMilitaryStatistics::TrainSpeedText(0.05f), "05.0%");
}

TEST_F(ArmyWindowsTest, ASharedWindowIdHandsOutTheClassAskedFor) {
  Start({Army(11, 40)});
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, 11);
  auto detail = ViewTrainSoldier::ShowViewTrainSoldier(row, TrainType::Camp, {});
  Frame();
  ASSERT_TRUE(detail);
  detail->Close();  // kept in its slot
  Frame();
  auto older = ViewTrainSoldierOld::ShowViewTrainSoldier(row, TrainType::Camp, {});
  Frame();
  ASSERT_TRUE(older);
  EXPECT_EQ(Window<ViewTrainSoldierOld>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier), older);
  // The reference turns false once its window is gone; merely closing it would have left it in the
  // slot for the next show.
  EXPECT_FALSE(detail);  // made way
  // The exchange works in the other direction too, with the older class now holding the slot.
  EXPECT_TRUE(ViewTrainSoldier::ShowViewTrainSoldier(row, TrainType::Camp, {}));

  // The same exchange for the camp's id, but here the first window is still open when the other
  // class is asked for.
  ViewSoldierCampOld::PopSoliderCamp(nullptr);
  Frame();
  auto camp = Window<ViewSoldierCampOld>(UIMANAGE_MUTEX::SoliderCamp);
  ASSERT_TRUE(camp);
  // Only 11 and 31 have a row among the kinds of types 1 to 4; the rows 1, 51 and 81 get no item.
  EXPECT_EQ(camp->m_soliderItems.size(), 2u);  // the kinds with a row
  EXPECT_EQ(TextAt(camp->transform(), "Lab_FreeCount"), "40");
  ViewSoldierCamp::PopSoliderCamp(nullptr);
  Frame();
  EXPECT_TRUE(Window<ViewSoldierCamp>(UIMANAGE_MUTEX::SoliderCamp));
  EXPECT_FALSE(camp);
}

}  // namespace
