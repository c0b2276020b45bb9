// The hospital window: rows of the wounded kinds preselected as far as the resources pay, the
// capacity that a heal may reach but not pass, the heal time after the speed bonus, the totals,
// the clear and select-all buttons, counts beyond the wire's 32 bits, and a heal through the
// fake server whose army push refreshes the rows.
#include <gtest/gtest.h>

#include <limits>

#include "army/ViewHospital.h"
#include "city/BuildTile.h"
#include "tests/army/ArmyFixture.h"

namespace {

using namespace armytest;

// The message code of a heal request; the tests look up sent packets by it.
constexpr int kTreat = 163;
constexpr int kHospitalPosition = 3;
constexpr const char* kOverCapacity = "超过最大治愈数量，升级医院可提升最大治愈数！";

class HospitalTest : public testing::Test, public ArmyFixture {
 protected:
  // Logs in with the armies and the resources (food and silver as given, the sample's others).
  void Start(std::vector<response::UserArmy> armies, std::vector<Kind> kinds, int64_t food = 12000,
             int64_t silver = 900) {
    // The sample's own stacks are dropped so that the rows and wounded totals come from `armies`
    // alone. The large gold stock keeps diamonds from being what stops a heal.
    auto reply = SampleReply();
    reply.clear_armylist();
    reply.mutable_resource()->set_food(food);
    reply.mutable_resource()->set_silver(silver);
    reply.mutable_resource()->set_gold(1000000);
    for (const auto& stack : armies) *reply.add_armylist() = stack;
    std::vector<std::shared_ptr<SoldierClientData>> rows;
    for (const auto& kind : kinds) rows.push_back(SoldierRow(kind));
    StartArmy(reply, rows);
    hospital = Place(kHospitalPosition, BuildingId::Of(5, 1));
  }
  // Two frames pass before the window is looked up. The tests that need a capacity or a speed
  // bonus give it before calling this, so that the window opens with it in place.
  engine::Ref<ViewHospital> Open() {
    ViewHospital::ShowHosptital(hospital);
    Frame();
    Frame();
    return Window<ViewHospital>(UIMANAGE_MUTEX::Hospital);
  }
  // (soldier id, chosen count) of each row, in row order.
  static std::vector<std::pair<int, int64_t>> Chosen(const ViewHospital& view) {
    std::vector<std::pair<int, int64_t>> out;
    for (const auto& [id, row] : view._dicSoliderSelect) out.emplace_back(id, row->UseNum);
    return out;
  }

  CSLGObject* hospital = nullptr;
};

using Counts = std::vector<std::pair<int, int64_t>>;

// Of 1000 food, kind 11 takes 400 and leaves 600, which pays for 30 of kind 21 at 20 each. Nothing
// is left for kind 31, whose row still appears with 0 because it has wounded.
TEST_F(HospitalTest, ThePreselectionTakesRowsInOrderUntilTheResourcesRunOut) {
  // 1000 food: 40 of kind 11 at 10 food take 400, 60 of kind 21 would need 1200.
  Start({Army(11, 0, 40), Army(21, 0, 60), Army(31, 0, 5), Army(41, 5, 0)},
        {{.id = 11, .healFood = 10}, {.id = 21, .healFood = 20}, {.id = 31, .healFood = 1}, {.id = 41}},
        1000);
  testsupport::GiveBuff(kHospitalCapacity, 1000);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(Chosen(*view), (Counts{{11, 40}, {21, 30}, {31, 0}}));  // 41 has nobody wounded: no row
  EXPECT_EQ(view->_woundedNum, 105);
  EXPECT_EQ(view->_treatNum, 70);
  // 400 + 600 uses up the stock exactly, and that still counts as enough.
  EXPECT_EQ(view->_resFood, 1000);
  EXPECT_TRUE(view->_isResEnough);
  EXPECT_EQ(TextAt(view->transform(), "Lab_TreatInfo"), "105/1,000");
  EXPECT_EQ(TextAt(view->transform(), "Lab_Wounded"), "70");
  // The two buttons take turns: Clear shows while soldiers are chosen, so the test has to press it
  // before it can press select-all.
  EXPECT_TRUE(ActiveAt(view->transform(), "Btn_Clear"));
  EXPECT_FALSE(ActiveAt(view->transform(), "Btn_All"));

  widgets::TouchDriver::Click(view->transform(), "Btn_Clear");
  EXPECT_EQ(Chosen(*view), (Counts{{11, 0}, {21, 0}, {31, 0}}));
  EXPECT_EQ(view->_treatNum, 0);
  EXPECT_EQ(view->_diamonConsume, 0);
  EXPECT_EQ(TextAt(view->transform(), "Btn_TreatNormal/Lab_Time"), "00:00");
  // Select-all takes all the wounded without regard to the stock: 400 + 1200 + 5 = 1605 food
  // against the 1000 owned, which turns _isResEnough off.
  widgets::TouchDriver::Click(view->transform(), "Btn_All");
  EXPECT_EQ(Chosen(*view), (Counts{{11, 40}, {21, 60}, {31, 5}}));
  EXPECT_FALSE(view->_isResEnough);  // 2205 food needed
}

// A resource that a kind doesn't need must be left out of its limit. If the stock of 0 silver
// counted for kind 11, its row would open at 0 instead of 40.
TEST_F(HospitalTest, AKindWithoutASilverCostIsNotHeldBackByAnEmptySilverStock) {
  Start({Army(11, 0, 40), Army(21, 0, 6)}, {{.id = 11, .healFood = 10}, {.id = 21, .healSilver = 1}}, 12000,
        0);
  testsupport::GiveBuff(kHospitalCapacity, 1000);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(Chosen(*view), (Counts{{11, 40}, {21, 0}}));  // the second kind needs silver
}

// Each needed resource gives stock / cost, rounded down, and the smallest wins: 100 / 2 is 50 but
// 12 / 5 is 2, so the result is 2. Costs of 0 are skipped, which also avoids dividing by zero.
// Going through float would lose the last digit of 10000000001.
TEST_F(HospitalTest, TheMostAKindCanHealIsAWholeQuotientOfTheResourcesItNeeds) {
  const struct {
    Kind kind;
    int64_t food, silver, most;
  } cases[] = {
      {{.healFood = 3}, 10, 0, 3},                         // integer division
      {{.healFood = 1}, 10000000001LL, 0, 10000000001LL},  // exact beyond float precision
      {{.healFood = 2, .healSilver = 5}, 100, 12, 2},      // the scarcer resource
      {{}, 0, 0, std::numeric_limits<int64_t>::max()},     // nothing needed: no limit
  };
  for (const auto& c : cases) {
    const auto row = SoldierRow(c.kind);
    EXPECT_EQ(ViewHospital::ComputeMaxTrainNum(*row, c.food, 0, 0, 0, c.silver), c.most) << c.food;
  }
}

// The limit is inclusive: 101 of 100 is refused by the normal and the diamond button alike, while
// 100 goes out.
TEST_F(HospitalTest, AHealOfExactlyTheCapacityIsSentAndOneMoreIsRefused) {
  Start({Army(11, 0, 150)}, {{.id = 11, .healFood = 1}});
  testsupport::GiveBuff(kHospitalCapacity, 100);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->_treatMaxNum, 100);
  auto row = view->_dicSoliderSelect.front().second;
  row->SelectChange(101);
  view->TreatNormalOnClick();
  view->TreatDiamonOnClick();
  EXPECT_EQ(HudTexts(), (std::vector<std::string>{kOverCapacity, kOverCapacity}));
  row->SelectChange(100);
  // The label turns red on reaching the capacity, one step before a heal is refused, so red
  // doesn't mean that the buttons are blocked.
  EXPECT_EQ(view->m_labTreatInfo->color(), (widgets::Color{1, 0, 0, 1}));  // red at the capacity
  ASSERT_TRUE(Sent(kTreat, [&] { view->TreatNormalOnClick(); }));
  const auto req = Decode<request::ArmyListReq>(Packets(kTreat).back());
  ASSERT_EQ(req.armylist_size(), 1);
  EXPECT_EQ(req.armylist(0).item().itemcount(), 100);
  EXPECT_FALSE(req.isimmediately());
  // One packet in all shows that the two refused presses sent nothing.
  EXPECT_EQ(Packets(kTreat).size(), 1u);
}

// The bonus of 2500 divides the time by 1.25. 1000 seconds become exactly 800, while 1001 become
// 800.8 and are taken up to 801.
TEST_F(HospitalTest, TheHealTimeIsTakenUpToAWholeSecondAfterTheSpeedBonus) {
  Start({Army(11, 0, 1000)}, {{.id = 11, .timeHeal = 1}});
  testsupport::GiveBuff(kHospitalCapacity, 5000);
  testsupport::GiveBuff(kHealSpeed, 2500);
  auto view = Open();
  ASSERT_TRUE(view);
  auto row = view->_dicSoliderSelect.front().second;
  const struct {
    int64_t seconds, healed;
    const char* label;
  } cases[] = {{1000, 800, "13:20"}, {1001, 801, "13:21"}};
  for (const auto& c : cases) {
    // The row is given as many wounded as the case has seconds, at one second each, so that the
    // whole count can be chosen.
    row->InitData(Army(11, 0, c.seconds));
    row->SelectChange(c.seconds);
    EXPECT_EQ(view->_timeHeal, c.healed) << c.seconds;
    EXPECT_EQ(TextAt(view->transform(), "Btn_TreatNormal/Lab_Time"), c.label);
  }
}

// No capacity is given here, yet all 6000000000 are preselected: the capacity is checked when a
// heal is asked for, not when the rows are filled. The row keeps the 64-bit count, and the clamp
// happens as the request list is built.
TEST_F(HospitalTest, CountsBeyond32BitsAreSentAsTheLargest32BitCountAndAnEmptyRowSitsAtZero) {
  Start({Army(11, 0, 6000000000LL)}, {{.id = 11}});
  auto view = Open();
  ASSERT_TRUE(view);
  auto row = view->_dicSoliderSelect.front().second;
  EXPECT_EQ(row->UseNum, 6000000000LL);  // nothing needed: all of them
  EXPECT_EQ(view->GeeTreatList().armylist(0).item().itemcount(), std::numeric_limits<int>::max());
  // With nobody wounded the bar's share would be 5 / 0, so it has to rest at 0 instead.
  row->InitData(Army(11, 0, 0));
  row->SetUseNum(5);
  EXPECT_EQ(row->BarNum()->value(), 0.0f);
}

// A stack with soldiers at home but no wounded gets no row. The two presses together leave a
// single toast, and neither sends a request.
TEST_F(HospitalTest, WithNobodyWoundedThereAreNoRowsAndNothingToHeal) {
  Start({Army(11, 10, 0)}, {{.id = 11}});
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_dicSoliderSelect.empty());
  EXPECT_EQ(TextAt(view->transform(), "Lab_NoTreat"), "JZdata100500_1");
  EXPECT_EQ(TextAt(view->transform(), "Lab_TreatInfo").substr(0, 2), "0/");
  view->TreatNormalOnClick();
  view->TreatDiamonOnClick();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_armorfactory_22"});
  Settle();
  EXPECT_TRUE(Packets(kTreat).empty());
}

// Follows the whole path: the building's ring opens the window, the button sends the request, and
// the server's push, not the click, empties the rows. That is why the test waits for the empty
// list before it reads the texts.
TEST_F(HospitalTest, AHealThroughTheRingIsAnsweredAndTheArmyPushRefreshesTheRows) {
  Start({Army(11, 0, 4), Army(21, 0, 3)}, {{.id = 11, .healFood = 1}, {.id = 21, .healFood = 1}});
  testsupport::GiveBuff(kHospitalCapacity, 100);
  BuildTile::OpenBuildTile(hospital);
  Frame();
  ASSERT_TRUE(BuildTile::Instance());
  BuildTile::Instance()->OnMessageClick();
  Frame();
  Frame();
  auto view = Window<ViewHospital>(UIMANAGE_MUTEX::Hospital);
  ASSERT_TRUE(view && view->gameObject().activeSelf());
  EXPECT_EQ(Chosen(*view), (Counts{{11, 4}, {21, 3}}));
  ASSERT_TRUE(Sent(kTreat, [&] { widgets::TouchDriver::Click(view->transform(), "Btn_TreatNormal"); }));
  ASSERT_TRUE(StepUntil([&] { return view->_dicSoliderSelect.empty(); }));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Healing started"});
  EXPECT_EQ(TextAt(view->transform(), "Lab_NoTreat"), "JZdata100500_1");
  // The reply comes before the queue's push: the bar hangs in the window opened next.
  view->Close();
  Frame();
  view = Open();
  ASSERT_TRUE(view);
  // The bar depends on the healing queue, which arrives on its own, so it is awaited before its
  // parent is compared with the place kept for it.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(view->_barTreatSolider); }));
  EXPECT_EQ(view->_barTreatSolider->transform().parent(), ViewHospital::_posProcessTreat().Get());
}

}  // namespace
