// The trap factory and the older training window with the soldier list cells: the trap list by
// level with its locks and the guide's child index, the count against the trap capacity, one bar
// per running trap build, the trap mode's maximum (never below 0), the build times, the normal
// and at-once builds (241) through the fake server, and the cells' dismiss buttons.
#include <gtest/gtest.h>

#include "army/CUserTrapManage.h"
#include "army/ViewCityWallTrapFactory.h"
#include "army/ViewDismissArmy.h"
#include "army/ViewSoldierCamp.h"
#include "army/ViewSoliderClickItem.h"
#include "army/ViewSoliderType.h"
#include "army/ViewTrainSoldierOld.h"
#include "player/QueueListManage.h"
#include "player/ViewSpeedUp.h"
#include "tests/army/ArmyFixture.h"
#include "tests/city/WallRecords.h"
#include "ui/ProgressBars.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace armytest;

constexpr int kTrapTrain = 241;
constexpr int kTrapCapacity = 1401;   // flat
constexpr int kTrapSpeed = 2109;      // TRAIN_SPEED of traps, ten-thousandths
constexpr int kSoldierSpeed = 2100;   // TRAIN_SPEED of soldiers, ten-thousandths
constexpr int kUnlockSpikes1 = 4751;  // UNLOCK of army type 5
constexpr int kUnlockSpikes2 = 4752;
constexpr int kUnlockSpikes3 = 4753;
constexpr int kTrapBuilding = 3;

// Fixture of the trap windows. Start() logs in and sets the tables and buffs, OpenFactory() and
// OpenTraining() bring up a window, and Rows(), Bars() and Build() read or feed it. Start() has to
// run first in each test, since the windows take their rows, texts and limits from what it sets.
class TrapFactoryTest : public testing::Test, public ArmyFixture {
 protected:
  // Logs in with the traps and soldiers; the twelve trap rows 51-54, 61-64, 71-74 (10 food a
  // trap, 100 s each) in table order, and soldier 11.
  void Start(std::vector<response::UserTrap> traps, std::vector<response::UserArmy> armies = {},
             int64_t food = 12000) {
    auto reply = SampleReply();
    // The sample reply's own soldiers are dropped, so the player owns just the stacks a test
    // passes in.
    reply.clear_armylist();
    reply.mutable_resource()->set_food(food);
    reply.mutable_resource()->set_gold(100000);
    for (const auto& trap : traps) *reply.add_usertraplist() = trap;
    for (const auto& stack : armies) *reply.add_armylist() = stack;
    std::vector<std::shared_ptr<SoldierClientData>> rows;
    for (int type = 5; type <= 7; ++type)
      for (int level = 1; level <= 4; ++level) {
        // The id is built from type and level: type 5 level 1 is 51 and type 7 level 4 is 74. The
        // table therefore runs type by type, while the factory is expected to list level by level.
        auto row = SoldierRow({.id = type * 10 + level, .food = 10, .timeTrain = 100});
        row->type = type;
        row->power = 3;
        rows.push_back(row);
      }
    rows.push_back(SoldierRow({.id = 11, .power = 5}));
    StartArmy(reply, rows);
    // The present rows are read, extended and set back as a whole, so those already in the table
    // stay.
    auto buffs = TableTool<EffectBuffData>::GetTableData(TableType::EffectBuffData);
    // The third argument divides the buff's value: with 1 a capacity of 1000 stays 1000, with
    // 10000 a speed of 5000 becomes 0.5.
    buffs.push_back(testsupport::EffectBuff(kTrapCapacity, 14, 1));
    buffs.push_back(testsupport::EffectBuff(kTrapSpeed, 21, 10000, "ArmyType", 9));
    buffs.push_back(testsupport::EffectBuff(kSoldierSpeed, 21, 10000, "ArmyType", 0));
    for (int id : {kUnlockSpikes1, kUnlockSpikes2, kUnlockSpikes3})
      buffs.push_back(testsupport::EffectBuff(id, 47, 1, "ArmyType", 5));
    testsupport::SetEffectBuffs(buffs);
    auto texts = TableTool<TextData>::GetTableData(TableType::TextData);
    texts.push_back(Text("trap_001", "Traps {0}"));
    texts.push_back(Text("trap_026", "Level {0}"));
    testsupport::SetTableRows(TableDefine::text, texts);
    testsupport::GiveBuff(kTrapCapacity, 1000);
    // Only levels 1 and 2 of type 5 are unlocked. Level 3 has its buff row but no value, so a test
    // can unlock it later, and types 6 and 7 stay locked throughout.
    testsupport::GiveBuff(kUnlockSpikes1, 1);
    testsupport::GiveBuff(kUnlockSpikes2, 1);
  }
  engine::Ref<ViewCityWallTrapFactory> OpenFactory(ViewCityWallTrapFactory::CallBack callBack = {}) {
    ViewCityWallTrapFactory::ShowViewCityWallTrapFactory(std::move(callBack));
    Frame();
    Frame();
    return Window<ViewCityWallTrapFactory>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory);
  }
  // Opens the training window straight from a table row, without the factory. The mode has to fit
  // the id: Trap for the trap rows, Camp for soldier 11.
  engine::Ref<ViewTrainSoldierOld> OpenTraining(int id, TrainType mode = TrainType::Trap) {
    auto window = ViewTrainSoldierOld::ShowViewTrainSoldier(
        TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id), mode, {});
    Frame();
    return window;
  }
  // Trap rows are counted from child 1 of this grid, so loops over it skip child 0.
  static engine::Transform& Rows(const ViewCityWallTrapFactory& factory) {
    return *factory.transform().Find("Middle/ViewSoliderType/ScrollView/Grid");
  }
  // The bars placed in the factory's queue area (those not yet destroyed).
  static std::vector<int> Bars(const ViewCityWallTrapFactory& factory) {
    // A bar without a queue is listed as 0 instead of being left out, so a stray bar also breaks
    // the comparison with the expected ids.
    std::vector<int> qids;
    const auto area = factory.transform().Find("Top/QueueParent");
    for (int i = 0; i < area->childCount(); ++i)
      if (auto bar = area->GetChild(i)->gameObject().GetComponent<ProgressCommonItem>())
        qids.push_back(bar->DataUserQueue() ? bar->DataUserQueue()->qid() : 0);
    return qids;
  }
  // Adds or updates a trap build in the client's queue list directly, with no server involved. The
  // build began 10 seconds ago and ends in the given seconds; a second call with the same qid
  // changes that build, and state 3 marks it finished.
  static void Build(int qid, int seconds, int state = 0) {
    response::UserQueue queue;
    queue.set_qid(qid);
    queue.set_type(kTrapBuilding);
    queue.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
    queue.set_finishtime(Later(seconds));
    queue.set_endtime(Later(seconds));
    queue.set_pushstate(state);
    QueueListManage::UpdateAddQueue(queue);
  }
};

TEST_F(TrapFactoryTest, TheTrapsListLevelByLevelUnderAHeaderEachWithTheLockedLevelsMarked) {
  // Two owned stacks in different levels and types show that each count lands on its own row, and
  // that traps with none owned are listed too.
  Start({walltest::Trap(51, 120, 0), walltest::Trap(62, 7, 0)});
  auto factory = OpenFactory();
  ASSERT_TRUE(factory);
  const auto& grid = Rows(*factory);
  std::vector<int> ids;
  std::vector<int> locked;
  for (int i = 1; i < grid.childCount(); ++i) {
    EXPECT_EQ(grid.GetChild(i)->gameObject().name(), "ViewSoliderTrainTrap(Clone)");
    auto row = grid.GetChild(i)->gameObject().GetComponent<ViewSoliderTrainTrap>();
    ids.push_back(row->m_soliderClientData->id);
    if (ActiveAt(*grid.GetChild(i), "Lock")) locked.push_back(ids.back());
  }
  EXPECT_EQ(ids, (std::vector{51, 61, 71, 52, 62, 72, 53, 63, 73, 54, 64, 74}));
  EXPECT_EQ(locked, (std::vector{61, 71, 62, 72, 53, 63, 73, 54, 64, 74}));  // two levels of type 5 unlocked
  EXPECT_EQ(TextAt(*grid.GetChild(1), "Lab_OwnNum"), "120");
  // Child 5 is trap 62: the three traps of level 1 take children 1 to 3, then 52 is child 4 and 62
  // child 5. It is locked and still shows the 7 owned.
  EXPECT_EQ(TextAt(*grid.GetChild(5), "Lab_OwnNum"), "7");
  const auto tiers = factory->transform().Find("Middle/ViewSoliderType/ScrollView/GridTier");
  std::vector<std::string> headers;
  // Like the rows, the headers start at child 1, one for each level.
  for (int i = 1; i < tiers->childCount(); ++i)
    headers.push_back(tiers->GetChild(i)->gameObject().GetComponent<widgets::UILabel>()->text());
  EXPECT_EQ(headers, (std::vector<std::string>{"Level 1", "Level 2", "Level 3", "Level 4"}));
  // The trap guide's child index: trap id / 10 - (trap id / 40) x 4.
  for (int trap : {51, 61, 71})
    EXPECT_EQ(grid.GetChild(trap / 10 - (trap / 40) * 4)
                  ->gameObject()
                  .GetComponent<ViewSoliderTrainTrap>()
                  ->m_soliderClientData->id,
              trap);

  // A level unlocked while shown loses its lock at the next trap change.
  testsupport::GiveBuff(kUnlockSpikes3, 1);
  // Child 7 is trap 53. The buff alone leaves its lock in place; only the trap change on the next
  // line makes the rows look at the unlocks again.
  EXPECT_TRUE(ActiveAt(*grid.GetChild(7), "Lock"));
  CUserTrapManage::UpdateAddTrap(walltest::Trap(51, 121, 0));
  EXPECT_FALSE(ActiveAt(*grid.GetChild(7), "Lock"));
  // 121 of trap 51 and 7 of trap 62 make 128: the label sums all types, not one row.
  EXPECT_EQ(TextAt(factory->transform(), "Top/TrapCapacity"), "Traps 128/1000");

  factory->Close();
  Frame();
  // Closing has to empty the type list's record of its rows as well.
  EXPECT_EQ(factory->GetComponentInChildren<ViewSoliderType>(true)->itemTrList.size(), 0u);
}

TEST_F(TrapFactoryTest, TheCapacityLabelFollowsTheTrapPushes) {
  Start({walltest::Trap(51, 120, 0)});
  // Replaces the 1000 given by Start() and does not add to it: the label reads 500, not 1500.
  testsupport::GiveBuff(kTrapCapacity, 500);
  auto factory = OpenFactory();
  EXPECT_EQ(TextAt(factory->transform(), "Top/TrapCapacity"), "Traps 120/500");
  int changes = 0;
  auto counted = CUserTrapManage::TrapChangeCallBack().Add([&] { ++changes; });
  server.Push(ServerPacket::Of(10022, walltest::Trap(52, 30, 0)));
  // The push travels through the fake server, so frames are run until the store reports the
  // change. The label is then already right, 120 + 30 = 150, with no further frame.
  ASSERT_TRUE(StepUntil([&] { return changes > 0; }));
  EXPECT_EQ(TextAt(factory->transform(), "Top/TrapCapacity"), "Traps 150/500");
}

TEST_F(TrapFactoryTest, EachRunningBuildHasExactlyOneBar) {
  Start({});
  auto factory = OpenFactory();
  EXPECT_TRUE(Bars(*factory).empty());
  // This label stands in for the bars: it shows while no build runs and goes once there is one.
  EXPECT_TRUE(ActiveAt(factory->transform(), "Top/Label"));
  Build(601, 100);
  Build(602, 200);
  Frame();
  // Sorted, because the test is about one bar per build and not about the order of the bars.
  auto sorted = [&] {
    auto qids = Bars(*factory);
    std::sort(qids.begin(), qids.end());
    return qids;
  };
  EXPECT_EQ(sorted(), (std::vector{601, 602}));
  EXPECT_FALSE(ActiveAt(factory->transform(), "Top/Label"));
  // Every queue change makes the factory look at its bars again, so a refresh that added bars
  // without checking for existing ones would show 601 and 602 more than once.
  for (int i = 0; i < 3; ++i) {  // more queue changes, of any kind
    Queue(700 + i, 100401, Later(50));
    Frame();
  }
  EXPECT_EQ(sorted(), (std::vector{601, 602}));
  Build(601, 100, 3);  // finished
  Frame();
  Frame();
  EXPECT_EQ(sorted(), std::vector{602});
  // One more unrelated change shows that the finished build 601 does not get its bar back.
  Queue(710, 100401, Later(50));
  Frame();
  EXPECT_EQ(sorted(), std::vector{602});

  factory->Close();
  Frame();
  EXPECT_TRUE(Bars(*factory).empty());
}

TEST_F(TrapFactoryTest, TheCloseButtonRunsTheWallsCallbackAndTheCloseOperationDoesNot) {
  Start({});
  int reopened = 0;
  auto factory = OpenFactory([&] { ++reopened; });
  // No frame runs between the click and the check, so the callback has to be called within the
  // click itself.
  widgets::TouchDriver::Click(factory->transform(), "Btn_Close");
  EXPECT_EQ(reopened, 1);
  factory = OpenFactory([&] { ++reopened; });
  // Closing from code must not reopen the wall: the callback is set again for this second window,
  // yet the count stays at 1.
  ViewCityWallTrapFactory::CloseViewCityWallTrapFactory();
  Frame();
  EXPECT_EQ(reopened, 1);
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory));
}

TEST_F(TrapFactoryTest, InTrapModeTheMostIsTheRoomLeftAndNeverBelowZero) {
  // The capacity of 1000 less 800 owned leaves room for 200, while 1500 food at 10 a trap pays for
  // 150. The maximum is the room alone, and the first selection is the smaller of the two.
  Start({walltest::Trap(51, 800, 0)}, {}, 1500);  // food for 150 traps
  auto window = OpenTraining(52);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->maxSoliderCount, 200);
  EXPECT_EQ(TextAt(window->transform(), "UnLock/MaxCountLabel"), "200");
  EXPECT_EQ(window->m_selectCount, 150);
  EXPECT_EQ(TextAt(window->transform(), "Top/Lab_Type"), "JZdata100100_3");
  EXPECT_TRUE(ActiveAt(window->transform(), "UnLock"));

  // The open window follows the store: 1000 - 1200 would be -200, so the maximum stops at 0 and
  // the selection of 150 drops with it.
  CUserTrapManage::UpdateAddTrap(walltest::Trap(53, 400, 0));  // 1200 owned, 1000 allowed
  EXPECT_EQ(window->maxSoliderCount, 0);
  EXPECT_EQ(window->m_selectCount, 0);
  widgets::TouchDriver::Click(window->transform(), "UnLock/Btn_TrainNormal");
  widgets::TouchDriver::Click(window->transform(), "UnLock/Btn_TrainImmediately");
  // Each of the two buttons answers with the same message when no trap can be chosen.
  EXPECT_EQ(HudTexts(), (std::vector<std::string>{"trap_027", "trap_027"}));
  // Time is given for a packet to arrive before the list is checked, or an empty list would prove
  // nothing.
  Settle();
  EXPECT_TRUE(Packets(kTrapTrain).empty());
}

TEST_F(TrapFactoryTest, TrapTimeIsTruncatedAfterItsFactorAndSoldierTimeRoundedUp) {
  Start({});
  testsupport::GiveBuff(kTrapSpeed, 5000);     // factor 1.5
  testsupport::GiveBuff(kSoldierSpeed, 5000);  // bonus 0.5
  const auto trap = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, 51);
  const auto soldier = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, 11);
  // 600 s divided by 1.5 is exactly 400, so both kinds agree. 601 s gives 400.67, which is cut to
  // 400 for the trap and rounded up to 401 for the soldier.
  EXPECT_EQ(ViewSoldierCamp::TrainTime(*trap, 600), 400);
  EXPECT_EQ(ViewSoldierCamp::TrainTime(*soldier, 600), 400);
  EXPECT_EQ(ViewSoldierCamp::TrainTime(*trap, 601), 400);
  EXPECT_EQ(ViewSoldierCamp::TrainTime(*soldier, 601), 401);
  auto window = OpenTraining(51);
  // Six traps of 100 s each; at factor 1.5 that leaves 400 s, shown as 06:40.
  window->m_MultipleSelectBase->InputCallBack(6);  // 600 s of work
  EXPECT_EQ(TextAt(window->transform(), "UnLock/Lab_UseTime"), "06:40");
}

TEST_F(TrapFactoryTest, ATrapRowOpensTheTrainingWindowWhoseBuildRunsAQueueAndEndsWithThePush) {
  Start({walltest::Trap(51, 10, 0)});
  auto factory = OpenFactory();
  // Child 1 is trap 51, the first row of the list.
  widgets::TouchDriver::Click(Rows(*factory).GetChild(1)->gameObject());
  Frame();
  auto window = Window<ViewTrainSoldierOld>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier);
  ASSERT_TRUE(window && window->gameObject().activeSelf());
  EXPECT_EQ(ViewTrainSoldierOld::m_trainType(), TrainType::Trap);
  // Chooses a count of 1, so the request and the later stock of 10 + 1 = 11 can be checked
  // exactly.
  window->m_MultipleSelectBase->InputCallBack(1);
  ASSERT_TRUE(
      Sent(kTrapTrain, [&] { widgets::TouchDriver::Click(window->transform(), "UnLock/Btn_TrainNormal"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(kTrapTrain).back());
  EXPECT_EQ(sent.item1().itemid(), 51);
  EXPECT_EQ(sent.item1().itemcount(), 1);
  EXPECT_FALSE(sent.isimmediately());
  // A normal build hides the window once it is sent; the at-once build further down leaves it
  // open.
  EXPECT_FALSE(window->gameObject().activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Bars(*factory).size() == 1; }));
  // A second normal build while one runs offers the speed-up instead.
  window = OpenTraining(51);
  window->m_MultipleSelectBase->InputCallBack(1);
  widgets::TouchDriver::Click(window->transform(), "UnLock/Btn_TrainNormal");
  Frame();
  auto dialog = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog && dialog->gameObject().activeSelf());
  EXPECT_EQ(TextAt(dialog->transform(), "Lab_Tittle"), "trap_013");
  // Agreeing leads to the speed-up window and sends no second build, which the packet count of 1
  // confirms.
  widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure");
  Frame();
  EXPECT_TRUE(Shown(UIMANAGE_MUTEX::SpeedUp));
  EXPECT_EQ(Packets(kTrapTrain).size(), 1u);
  // The build's end: the trap is ready and its bar gone.
  ASSERT_TRUE(StepUntil([] { return CUserTrapManage::GetTrap(51)->trapamount() == 11; }));
  ASSERT_TRUE(StepUntil([&] { return Bars(*factory).empty(); }));
}

TEST_F(TrapFactoryTest, ABuildAtOnceCarriesThePriceAndTheStocksAndLeavesTheWindowOpen) {
  // With 5000 food owned and only 30 needed for three traps, the request shows that costres
  // carries the whole stock and not the cost.
  Start({}, {}, 5000);
  auto window = OpenTraining(51);
  window->m_MultipleSelectBase->InputCallBack(3);
  // Read before the click, as this is the price the player was shown and the request must carry
  // the same.
  const int64_t price = window->m_goldCount;
  EXPECT_GT(price, 0);
  widgets::TouchDriver::Click(window->transform(), "UnLock/Btn_TrainImmediately");
  // An at-once build asks first: the request leaves only after the dialog's sure button.
  Frame();
  auto dialog = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(
      Sent(kTrapTrain, [&] { widgets::TouchDriver::Click(dialog->transform(), "BG/Type0/Btn_Sure"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(kTrapTrain).back());
  EXPECT_TRUE(sent.isimmediately());
  EXPECT_EQ(sent.costres().gold(), price);
  EXPECT_EQ(sent.costres().food(), 5000);
  EXPECT_EQ(sent.costres().wood(), 8000);
  EXPECT_EQ(sent.costres().silver(), 900);
  EXPECT_TRUE(window->gameObject().activeSelf());
}

TEST_F(TrapFactoryTest, ALockedLevelShowsTheResearchLinkWhichClosesTheWindow) {
  Start({});
  // Trap 53 is level 3, whose unlock Start() does not give, so the window shows its Lock part in
  // place of UnLock.
  auto window = OpenTraining(53);
  EXPECT_FALSE(ActiveAt(window->transform(), "UnLock"));
  EXPECT_TRUE(ActiveAt(window->transform(), "Lock"));
  EXPECT_EQ(TextAt(window->transform(), "Lock/LockTips"), "Research name_53 first");
  widgets::TouchDriver::Click(window->transform(), "Lock/GoCollegeBtn");
  Frame();
  EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(TrapFactoryTest, TheDetailCellShowsWhatItsKindHasAndItsDismissButtonOpensTheDismissal) {
  // Of the soldier's three numbers only the 100 and the 20 count as owned, which gives the 120
  // checked below; the 30 is left out.
  Start({walltest::Trap(51, 25, 0)}, {Army(11, 100, 30, 20)});
  auto window = OpenTraining(51);
  // The cell is fetched once and read through all three openings. This holds because closing only
  // hides the training window, and the next opening fills the same cell anew.
  auto cell = window->m_viewSoliderTrain;
  ASSERT_TRUE(cell);
  // A trap has neither salary nor weight, so both labels are hidden; the soldier shown later
  // brings the salary back, which proves that the cell resets what the trap had hidden.
  EXPECT_FALSE(ActiveAt(cell->transform(), "Lab_Salary"));
  EXPECT_FALSE(ActiveAt(cell->transform(), "Lab_Weight"));
  EXPECT_EQ(TextAt(cell->transform(), "DismissBtn/Label"), "trap_009");
  EXPECT_EQ(TextAt(cell->transform(), "Lab_Fight"), "TYgjc_0013");
  widgets::TouchDriver::Click(cell->transform(), "DismissBtn");
  Frame();
  auto dismissal = Window<ViewDismissArmy>(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy);
  ASSERT_TRUE(dismissal && dismissal->gameObject().activeSelf());
  // Opened from this cell, the dismissal starts with none chosen out of the 25 owned; the select
  // row in the next test starts with all.
  EXPECT_EQ(dismissal->m_selectCount, 0);
  EXPECT_EQ(dismissal->m_maxCount, 25);
  dismissal->Close();
  window->Close();
  Frame();

  window = OpenTraining(11, TrainType::Camp);
  EXPECT_EQ(TextAt(window->transform(), "Top/Lab_Type"), "JZname100400");
  EXPECT_TRUE(ActiveAt(cell->transform(), "Lab_Salary"));
  EXPECT_EQ(TextAt(cell->transform(), "DismissBtn/Label"), "SBbutton_003");
  EXPECT_EQ(TextAt(cell->transform(), "Lab_OwnNum"), "120");  // free and hidden, not wounded or training

  window->Close();
  Frame();
  window = OpenTraining(52);  // nothing owned: the button opens nothing
  widgets::TouchDriver::Click(cell->transform(), "DismissBtn");
  Frame();
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy));
}

TEST_F(TrapFactoryTest, ASelectRowsClickOpensTheDismissalWithItsWholeMaximumChosen) {
  // The row is built by hand from the two components: the select item holds the soldier's data,
  // and the click item opens the dismissal when the button is pressed.
  Start({}, {Army(11, 40)});
  auto row = engine::GameObject::Create("Row");
  nodes.push_back(row);
  auto button = engine::GameObject::Create("Soilder");
  button->AddComponent<widgets::UIButton>();
  button->transform().SetParent(&row->transform(), false);
  row->SetActive(false);  // as a template's copy: given its row before it is shown
  auto select = row->AddComponent<ViewSoliderSelectItem>();
  auto click = row->AddComponent<ViewSoliderClickItem>();
  // The 5 and the 40 differ so that the check can tell them apart: the dismissal has to open with
  // 40 both as its choice and as its maximum.
  select->Init(11, 5, 40, {});
  row->SetActive(true);
  widgets::TouchDriver::Click(row->transform(), "Soilder");
  Frame();
  auto dismissal = Window<ViewDismissArmy>(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy);
  ASSERT_TRUE(dismissal && dismissal->gameObject().activeSelf());
  EXPECT_EQ(dismissal->m_selectCount, 40);
  EXPECT_EQ(dismissal->m_maxCount, 40);
}

}  // namespace
