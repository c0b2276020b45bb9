// The barracks window and the soldier detail window: the sixteen rows with their locks, the
// capacity and the count the resources pay, the refusals of both train buttons, training at
// once with its price and the player's stocks, the detail window's dismissal, and the ring's
// detail button that opens the barracks.
#include <gtest/gtest.h>

#include "army/ViewSoldierCamp.h"
#include "army/ViewTrainSoldier.h"
#include "city/BuildTile.h"
#include "player/MoneyCalculate.h"
#include "tests/army/ArmyFixture.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace armytest;

constexpr int kTrain = 162;
constexpr int kDismiss = 161;
constexpr int kBarracksPosition = 2;

// Drives the barracks and the detail window against the fake server, with the same sixteen kinds
// of soldier in most of the tests.
class SoldierCampTest : public testing::Test, public ArmyFixture {
 protected:
  // Logs in with 12000 food, 8000 wood, 3000 stone, 1500 ore, 900 silver and `diamonds`, and
  // the sixteen kinds at 100 food a soldier.
  void Start(int64_t diamonds = 50, std::vector<response::UserArmy> armies = {}) {
    // The sample's own stacks stay, and `armies` is added to them, so the totals in the window
    // include soldiers that a test didn't name.
    auto reply = SampleReply();
    reply.mutable_resource()->set_gold(diamonds);
    for (const auto& stack : armies) *reply.add_armylist() = stack;
    StartArmy(reply, SixteenKinds({.food = 100, .power = 4}));
    barracks = Place(kBarracksPosition, BuildingId::Of(4, 1));
  }
  engine::Ref<ViewSoldierCamp> Open() {
    ViewSoldierCamp::PopSoliderCamp(barracks);
    Frame();
    Frame();
    return Window<ViewSoldierCamp>(UIMANAGE_MUTEX::SoliderCamp);
  }
  // The grid may have children that aren't soldier rows; those lack the component and are skipped.
  static std::vector<int> RowIds(const ViewSoldierCamp& view) {
    std::vector<int> ids;
    for (int i = 0; i < view.m_grid->childCount(); ++i)
      if (auto item = view.m_grid->GetChild(i)->gameObject().GetComponent<ViewTrainSoldierItem>())
        ids.push_back(item->SoliderData->id);
    return ids;
  }
  engine::Ref<ViewSureOption> Dialog() const { return Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption); }

  CSLGObject* barracks = nullptr;
};

// The tens digit of an id is the kind and the last digit the level, so the rows run 11, 21, 31, 41
// and then 12, 22 and so on. The two infantry buffs unlock 11 and 12 and nothing else.
TEST_F(SoldierCampTest, RowsComeLevelByLevelAndOnlyTheUnlockedLevelsCanTrain) {
  Start();
  testsupport::GiveBuff(kUnlockInfantry1, 1);
  testsupport::GiveBuff(kUnlockInfantry2, 1);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(RowIds(*view), (std::vector{11, 21, 31, 41, 12, 22, 32, 42, 13, 23, 33, 43, 14, 24, 34, 44}));
  std::vector<int> unlocked;
  for (const auto& [id, item] : view->_lstFreeSolider) {
    if (item->unLock) unlocked.push_back(id);
    EXPECT_EQ(item->LockObj()->activeSelf(), !item->unLock) << id;
  }
  EXPECT_EQ(unlocked, (std::vector{11, 12}));
  EXPECT_EQ(view->_curSoliderData->id, 11);  // the first row is shown
  EXPECT_TRUE(view->m_btnNormal->isEnabled());
  EXPECT_EQ(TextAt(view->transform(), "Top/Lab_SoldierNum"), "250");  // the sample's stack 101 counts

  // A locked row can still be picked. The lock panel with its hint then takes the place of the
  // training controls, and both train buttons are disabled.
  widgets::TouchDriver::Click(view->_lstFreeSolider.at(31)->gameObject());
  EXPECT_EQ(view->_curSoliderData->id, 31);
  EXPECT_FALSE(view->m_btnNormal->isEnabled());
  EXPECT_FALSE(view->m_btnImmediately->isEnabled());
  EXPECT_TRUE(view->LockObj->activeSelf());
  EXPECT_FALSE(view->ContainerObj->activeSelf());
  EXPECT_EQ(view->m_lockTips->text(), "Research Archer first");
  EXPECT_TRUE(view->_lstFreeSolider.at(31)->selectedObj->activeSelf());
  EXPECT_FALSE(view->_lstFreeSolider.at(11)->selectedObj->activeSelf());
}

// The kind is unlocked but there is no capacity, so the count stays at 0. Both buttons must catch
// this themselves: each shows the message, and no request goes out.
TEST_F(SoldierCampTest, WithoutCapacityBothButtonsAskForACount) {
  Start();
  testsupport::GiveBuff(kUnlockInfantry1, 1);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->maxSoliderCount, 0);
  EXPECT_EQ(view->m_selectCount, 0);
  EXPECT_EQ(view->m_multiSelect->m_selectCount, 0);
  view->OnBtnTrainNormal();
  view->OnBtnTrainImmediately();
  EXPECT_EQ(HudTexts(), (std::vector<std::string>{"[ff0000]trap_027[-]", "[ff0000]trap_027[-]"}));
  Settle();
  EXPECT_TRUE(Packets(kTrain).empty());
}

// Two limits apply. The capacity of 500 is the most that can be entered, while the opening count
// is what the stock pays for: 12000 / 100 = 120.
TEST_F(SoldierCampTest, TheSelectorOpensAtWhatTheResourcesPayAndAtOnceSendsThePriceAndTheStocks) {
  Start(1000000);
  testsupport::GiveBuff(kUnlockInfantry1, 1);
  testsupport::GiveBuff(kTrainCapacity, 500);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->maxSoliderCount, 500);
  EXPECT_EQ(view->m_selectCount, 120);  // 12000 food at 100 a soldier
  EXPECT_EQ(view->m_multiSelect->m_selectCount, 120);

  // 300 is within the capacity but needs 30000 food. The input is accepted, normal training is
  // refused, and training at once stays possible because diamonds cover what is short.
  view->m_multiSelect->InputCallBack(300);
  EXPECT_EQ(view->m_selectCount, 300);
  view->OnBtnTrainNormal();
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"[ff0000]XX_019[-]"});
  auto& money = MoneyCalculate::Instance();
  // Diamonds pay for the missing 18000 food and for the whole training time, 300 soldiers at 10
  // seconds each. The two are priced separately and then added.
  const int64_t price = money.Calculate(ItemSpeedType::Food, 300 * 100 - 12000.0f) +
                        money.Calculate(ItemSpeedType::Time, 300 * 10.0f);
  EXPECT_EQ(view->m_goldCount, price);

  // The press just opens a dialog; the request goes out after its confirm button is clicked.
  view->OnBtnTrainImmediately();
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(Sent(kTrain, [&] { widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure"); }));
  const auto req = Decode<request::BuildingReq>(Packets(kTrain).back());
  EXPECT_TRUE(req.isimmediately());
  EXPECT_EQ(req.item1().itemid(), 11);
  EXPECT_EQ(req.item1().itemcount(), 300);
  // Gold is the price, but the other fields carry the player's present stocks and not the cost:
  // food is 12000 although the training needs 30000.
  EXPECT_EQ(req.costres().gold(), price);
  EXPECT_EQ(req.costres().food(), 12000);
  EXPECT_EQ(req.costres().wood(), 8000);
  EXPECT_EQ(req.costres().stone(), 3000);
  EXPECT_EQ(req.costres().ore(), 1500);
  EXPECT_EQ(req.costres().silver(), 900);
  // The counts change with the server's army push, so it is awaited first. The total then goes
  // from 250 to 550.
  ASSERT_TRUE(ArmyBecomes(11, [](const auto& stack) { return stack.freecount() == 300; }));
  EXPECT_EQ(view->_lstFreeSolider.at(11)->Lab_Num->text(), "300");
  EXPECT_EQ(TextAt(view->transform(), "Top/Lab_SoldierNum"), "550");
}

// The 120 soldiers the stock pays for still cost diamonds for their training time, and there are
// none. ImmediateAffirm is called directly and has to stop at the notice without sending.
TEST_F(SoldierCampTest, TrainingAtOnceWithoutTheDiamondsOnlyTellsSo) {
  Start(0);
  testsupport::GiveBuff(kUnlockInfantry1, 1);
  testsupport::GiveBuff(kTrainCapacity, 500);
  auto view = Open();
  ASSERT_TRUE(view);
  view->ImmediateAffirm();
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(ActiveAt(dialog->transform(), "BG/Type1"));  // the one-button notice
  Settle();
  EXPECT_TRUE(Packets(kTrain).empty());
}

// No unlock buff is given, so this also shows that the detail window opens for a locked kind.
TEST_F(SoldierCampTest, TheDetailWindowDismissesOwnedSoldiersIncludingTheSheltered) {
  Start(50, {Army(11, 8, 0, 2)});
  auto view = Open();
  ASSERT_TRUE(view);
  widgets::TouchDriver::Click(view->m_detailBtn->gameObject());
  Frame();
  auto detail = Window<ViewTrainSoldier>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->m_multiSelect->m_maxCount, 10);  // 8 at home and 2 in the shelter
  // The dismiss button stays off until a count is entered, so an empty dismissal can't be
  // confirmed.
  EXPECT_FALSE(detail->m_dismissBtn->isEnabled());
  detail->m_multiSelect->InputCallBack(10);
  EXPECT_TRUE(detail->m_dismissBtn->isEnabled());
  widgets::TouchDriver::Click(detail->m_dismissBtn->gameObject());
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  // The loss is the count times the kind's power: 10 x 4 = 40.
  EXPECT_EQ(TextAt(dialog->transform(), "Lab_Content"), "Dismiss 10 Footman: -40 power");
  ASSERT_TRUE(Sent(kDismiss, [&] { widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure"); }));
  const auto item = Decode<request::BuildingReq>(Packets(kDismiss).back()).item1();
  EXPECT_EQ(item.itemid(), 11);
  EXPECT_EQ(item.itemcount(), 10);
  // The detail window closes after the request while the barracks stays on the same kind.
  Frame();
  EXPECT_FALSE(detail->gameObject().activeSelf());
  EXPECT_EQ(view->_curSoliderData->id, 11);  // shown again with a fresh count
}

// Values of 0, 4 and 2 cover an empty, a full and a partly filled bar. The three differ, so a bar
// wired to the wrong field would fail.
TEST_F(SoldierCampTest, StarBarsShowAsManyStarsAsTheKindHas) {
  Start();
  auto kinds = SixteenKinds({.food = 100});
  kinds[0]->attack_star = 0;
  kinds[0]->health_star = 4;
  kinds[0]->defend_star = 2;
  testsupport::SetTableRows(TableDefine::soldier_client, kinds);
  auto detail = ViewTrainSoldier::ShowViewTrainSoldier(kinds[0], TrainType::Camp, {});
  Frame();
  ASSERT_TRUE(detail);
  // Each bar has four slots numbered from 1; a star counts when the Sprite in its slot is active.
  auto stars = [&](const char* bar) {
    int shown = 0;
    for (int i = 1; i <= 4; ++i)
      shown += ActiveAt(detail->transform(), std::string(bar) + "/" + std::to_string(i) + "/Sprite");
    return shown;
  };
  EXPECT_EQ(stars("Bars/Bar_Fight"), 0);
  EXPECT_EQ(stars("Bars/Bar_Energy"), 4);
  EXPECT_EQ(stars("Bars/Bar_Defecne"), 2);
  EXPECT_EQ(detail->m_ownNum->text(), "BB_ui_0000");  // none owned
}

// The ring must be gone once the barracks shows, so its instance is empty after the click and a
// later use has to open it again.
TEST_F(SoldierCampTest, TheRingsDetailButtonOpensTheBarracks) {
  Start();
  BuildTile::OpenBuildTile(barracks);
  Frame();
  ASSERT_TRUE(BuildTile::Instance());
  BuildTile::Instance()->OnMessageClick();
  Frame();
  EXPECT_TRUE(Shown(UIMANAGE_MUTEX::SoliderCamp));
  EXPECT_FALSE(BuildTile::Instance());
}

}  // namespace
