// The shelter: the duration kept for the run, the sheltering window while a shelter queue runs
// with its hidden total, details and recall, and the selection window's choice within the march
// size, its caps and its request (164) through the fake server, whose shelter queue's cancel
// brings the soldiers home.
#include <gtest/gtest.h>

#include <limits>

#include "army/ViewArmySheltering.h"
#include "army/ViewHiddenArmyHole.h"
#include "army/ViewSelectArmyHidden.h"
#include "player/QueueListManage.h"
#include "tests/army/ArmyFixture.h"

namespace {

using namespace armytest;

constexpr int kHide = 164;
constexpr int kCancel = 111;
constexpr int kA = 21;
constexpr int kB = 31;
constexpr int kC = 41;
constexpr int kMarchSize = 401;  // MARCH_SIZE, flat
constexpr int kShelterQueue = 10;

// Runs the shelter windows against the fake server. Some tests let the server create the shelter
// queue, others put one straight into the client with Shelter().
class ShelterTest : public testing::Test, public ArmyFixture {
 protected:
  // The sample's stacks are replaced by `armies`, and there are table rows for the three kinds kA,
  // kB and kC. A marchSize of 0 gives no buff at all, which is how a test gets a player without
  // room for a single soldier.
  void Start(std::vector<response::UserArmy> armies, int64_t marchSize) {
    auto reply = SampleReply();
    reply.clear_armylist();
    for (const auto& stack : armies) *reply.add_armylist() = stack;
    StartArmy(reply, {SoldierRow({.id = kA}), SoldierRow({.id = kB}), SoldierRow({.id = kC})});
    testsupport::SetEffectBuffs({testsupport::EffectBuff(kMarchSize, 4, 1)});
    if (marchSize) testsupport::GiveBuff(kMarchSize, marchSize);
    // The shelter's description row supplies the title that the duration test reads back as
    // "shelter_name".
    auto shelter = std::make_shared<BuildingDesData>();
    shelter->id = ViewHiddenArmyHole::kShelterDescription;
    shelter->name = "shelter_name";
    testsupport::SetTableRows(TableDefine::building_des, std::vector{shelter});
  }
  engine::Ref<ViewSelectArmyHidden> OpenSelection() {
    ViewSelectArmyHidden::ShowViewSelectArmyHidden();
    Frame();
    return Window<ViewSelectArmyHidden>(UIMANAGE_MUTEX::UIMANAGE_ViewSelectArmyHiddden);
  }
  // (soldier id, chosen count, the selector's allowed most) of each row, in grid order.
  static std::vector<std::tuple<int, int64_t, int64_t>> Rows(const ViewSelectArmyHidden& view) {
    // The list can hold empty references and rows that are switched off, so both are skipped and
    // the result has just the rows a player would see.
    std::vector<std::tuple<int, int64_t, int64_t>> rows;
    for (const auto& tr : view.trList) {
      auto row =
          tr ? tr->gameObject().GetComponent<ViewSoliderSelectItem>() : engine::Ref<ViewSoliderSelectItem>();
      if (row && row->gameObject().activeSelf())
        rows.emplace_back(row->SoliderID(), view.SoliderSelect(row->SoliderID()),
                          row->m_multiSelect->m_maxSelectCount);
    }
    return rows;
  }
  // Gives the count selector of one kind. Calling its InputCallBack stands for the player entering
  // a number, so the window's own limits apply to it.
  static engine::Ref<MultipleSelectBase> Selector(const ViewSelectArmyHidden& view, int id) {
    return view.soliderSelectDic.at(id)->m_multiSelect;
  }
  // Adds a running shelter queue to the client without asking the server: started 10 seconds ago,
  // with 600 seconds to go. No soldiers are moved, so a test that needs hidden ones gives them in
  // its armies.
  static void Shelter(int qid) {
    response::UserQueue queue;
    queue.set_qid(qid);
    queue.set_type(kShelterQueue);
    queue.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
    queue.set_finishtime(Later(600));
    queue.set_endtime(Later(600));
    QueueListManage::UpdateAddQueue(queue);
  }
  // Reads the newest hide request, so at least one must have been sent before; back() on an empty
  // list is undefined.
  std::vector<std::pair<int, int>> SentArmies() {
    std::vector<std::pair<int, int>> out;
    const auto req = Decode<request::ArmyListReq>(Packets(kHide).back());
    for (const auto& entry : req.armylist())
      out.emplace_back(entry.item().itemid(), entry.item().itemcount());
    return out;
  }
};

using Rowed = std::vector<std::tuple<int, int64_t, int64_t>>;

// The request's code is the toggle's index plus one: index 2, labelled "TSJZtext_4", is sent as 3.
// The first toggle is the default and goes out as 1.
TEST_F(ShelterTest, TheChosenDurationIsKeptAndSentAsItsCode) {
  Start({Army(kA, 50)}, 100);
  ViewHiddenArmyHole::ShowViewHiddenArmyHole();
  Frame();
  auto hole = Window<ViewHiddenArmyHole>(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole);
  ASSERT_TRUE(hole);
  ASSERT_EQ(hole->selectToggleList.size(), 4u);
  EXPECT_TRUE(hole->selectToggleList[0]->value());  // "TSJZtext_2" at the first opening
  EXPECT_EQ(TextAt(hole->transform(), "ScrollView/Grid/Time0/DescriptLabel"), "TSJZtext_2");
  EXPECT_EQ(TextAt(hole->transform(), "Lab_Tittle"), "shelter_name");
  hole->selectToggleList[2]->Set(true);
  widgets::TouchDriver::Click(hole->transform(), "Btn_Sure");
  Frame();
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole));
  auto select = Window<ViewSelectArmyHidden>(UIMANAGE_MUTEX::UIMANAGE_ViewSelectArmyHiddden);
  ASSERT_TRUE(select && select->gameObject().activeSelf());
  EXPECT_EQ(TextAt(select->transform(), "HiddenTimeLabel"), "TSJZtext_4");

  // Opening the window a second time shows that the choice outlives the closed window: the third
  // toggle is on and the default one is off.
  ViewHiddenArmyHole::ShowViewHiddenArmyHole();  // no shelter queue yet: the shelter window again
  Frame();
  EXPECT_TRUE(hole->selectToggleList[2]->value());
  EXPECT_FALSE(hole->selectToggleList[0]->value());
  ViewHiddenArmyHole::CloseHiddenArmyHole();

  // With the lord toggle on, the request goes out with isimmediately set. It has no cost part, as
  // the last check shows.
  select->m_lordToggle->Set(true);
  ASSERT_TRUE(Sent(kHide, [&] { widgets::TouchDriver::Click(select->transform(), "SureBtn"); }));
  const auto req = Decode<request::ArmyListReq>(Packets(kHide).back());
  EXPECT_EQ(req.code(), 3);
  EXPECT_TRUE(req.isimmediately());
  EXPECT_FALSE(req.has_costres());
}

// The total counts hidden soldiers alone: 120 of kA and 80 of kB make 200, while the 5 and 7 at
// home are left out. The duration window must not open while the queue runs.
TEST_F(ShelterTest, WhileAShelterQueueRunsTheShelterOpensTheShelteringWindowWithTheHiddenTotal) {
  Start({Army(kA, 5, 0, 120), Army(kB, 0, 0, 80), Army(kC, 7)}, 100);
  Shelter(77);
  ViewHiddenArmyHole::ShowViewHiddenArmyHole();
  Frame();
  EXPECT_FALSE(Window<ViewHiddenArmyHole>(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole));
  auto sheltering = Window<ViewArmySheltering>(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering);
  ASSERT_TRUE(sheltering);
  EXPECT_EQ(TextAt(sheltering->transform(), "Item/ArmyCountLabel"), "XJGL_ui_002：200");
  EXPECT_EQ(TextAt(sheltering->transform(), "Item/DescriptLabel"), "XJGL_ui_001TSJZname_1");
  // The progress bar has to follow the queue held by the manager, looked up here by its id 77.
  EXPECT_EQ(sheltering->m_progress->QueueItem(), QueueListManage::SearchQueueByID(77));

  // The details: the rows land second in the grid, the later kind before the earlier.
  const auto grid = sheltering->transform().Find("ViewShelteringDetails/ScrollView/ArmyGrid");
  // Reads every child of the grid, not just the soldier rows, so a row left behind by an earlier
  // showing would lengthen the list.
  auto names = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < grid->childCount(); ++i)
      out.push_back(TextAt(*grid->GetChild(i), "NameLabel") + "/" + TextAt(*grid->GetChild(i), "CountLabel"));
    return out;
  };
  for (int showing = 0; showing < 2; ++showing) {  // shown twice: each kind once
    widgets::TouchDriver::Click(sheltering->transform(), "DetailsBtn");
    Frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"<none>/<none>", "Archer/80", "name_21/120", "/"}));
    widgets::TouchDriver::Click(sheltering->transform(), "ViewShelteringDetails/Btn_Close");
    Frame();
    Frame();
  }
}

// Two queues run at once, and one press must cancel both. The test waits for the second packet
// before it reads the ids, and sorts them so that the order of sending doesn't matter.
TEST_F(ShelterTest, ARecallCancelsEveryShelterQueueAndCloses) {
  Start({Army(kA, 5, 0, 20)}, 100);
  Shelter(71);
  Shelter(72);
  ViewArmySheltering::ShowViewArmySheltering();
  Frame();
  auto sheltering = Window<ViewArmySheltering>(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering);
  ASSERT_TRUE(sheltering);
  ASSERT_TRUE(Sent(kCancel, [&] { widgets::TouchDriver::Click(sheltering->transform(), "RecallBtn"); }));
  ASSERT_TRUE(StepUntil([&] { return Packets(kCancel).size() == 2; }));
  std::vector<int> ids;
  for (const auto& packet : Packets(kCancel)) ids.push_back(Decode<request::ItemReq>(packet).item().itemid());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector{71, 72}));
  EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering));
}

// The limit of 600 is filled with all 300 of kB and 300 of kA, which leaves 200 of kA at home.
// After the recall both stacks must be whole again and the shelter queue gone. Each state is
// awaited because it comes from the server.
TEST_F(ShelterTest, HiddenSoldiersComeHomeWhenTheirShelterIsRecalled) {
  Start({Army(kA, 500), Army(kB, 300)}, 600);
  auto select = OpenSelection();
  ASSERT_TRUE(Sent(kHide, [&] { select->SendHiddenArmy(); }));
  ASSERT_TRUE(
      StepUntil([] { return !QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter).empty(); }));
  ASSERT_TRUE(
      ArmyBecomes(kA, [](const auto& stack) { return stack.hiding() == 300 && stack.freecount() == 200; }));
  ViewHiddenArmyHole::ShowViewHiddenArmyHole();
  Frame();
  auto sheltering = Window<ViewArmySheltering>(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering);
  ASSERT_TRUE(sheltering && sheltering->gameObject().activeSelf());
  // 300 + 300 hidden, so the window's total agrees with what the request asked for.
  EXPECT_EQ(TextAt(sheltering->transform(), "Item/ArmyCountLabel"), "XJGL_ui_002：600");
  widgets::TouchDriver::Click(sheltering->transform(), "RecallBtn");
  ASSERT_TRUE(
      ArmyBecomes(kA, [](const auto& stack) { return stack.hiding() == 0 && stack.freecount() == 500; }));
  ASSERT_TRUE(
      ArmyBecomes(kB, [](const auto& stack) { return stack.hiding() == 0 && stack.freecount() == 300; }));
  ASSERT_TRUE(
      StepUntil([] { return QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter).empty(); }));
}

// The rows are still listed, each at 0, and the confirm answers with a message, sends nothing and
// leaves the window open for another choice.
TEST_F(ShelterTest, WithoutAMarchSizeEveryRowIsAtZeroAndTheConfirmRefuses) {
  Start({Army(kA, 500), Army(kB, 300)}, 0);
  auto select = OpenSelection();
  ASSERT_TRUE(select);
  EXPECT_EQ(select->m_selectSoliderDic, (std::vector<std::pair<int, int64_t>>{{kB, 0}, {kA, 0}}));
  EXPECT_EQ(TextAt(select->transform(), "TotalLabel"), "0");
  widgets::TouchDriver::Click(select->transform(), "SureBtn");
  Settle();
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"[ff0000]没有选择士兵[-]"});
  EXPECT_TRUE(Packets(kHide).empty());
  EXPECT_TRUE(select->gameObject().activeSelf());
}

// kB comes first in the grid and takes its 300, then kA gets the remaining 300 of its 500. At the
// opening the selector of kA still allows 500; the room left is applied when a count is entered.
TEST_F(ShelterTest, TheChoiceFillsTheLimitFromTheEndOfTheListAndARowIsHeldToTheRoomLeft) {
  Start({Army(kA, 500), Army(kB, 300), Army(kC, 0)}, 600);
  auto select = OpenSelection();
  ASSERT_TRUE(select);
  EXPECT_EQ(Rows(*select), (Rowed{{kB, 300, 300}, {kA, 300, 500}}));  // C has nobody at home: no row
  EXPECT_EQ(TextAt(select->transform(), "SelectResultLabel"), "600");
  EXPECT_EQ(TextAt(select->transform(), "TotalLabel"), "600");

  // With 300 of kB chosen, 600 - 300 leaves room for 300, so an input of 400 is cut and the
  // selector's cap drops to the same number.
  Selector(*select, kA)->InputCallBack(400);
  EXPECT_EQ(select->SoliderSelect(kA), 300);
  EXPECT_EQ(Selector(*select, kA)->m_maxSelectCount, 300);
  EXPECT_EQ(select->m_selectSoliderTotal, 600);
  // Taking kB down to 100 frees room for 500, so the cap of kA must rise again. If it stayed at
  // 300, the next input of 500 would be cut.
  Selector(*select, kB)->InputCallBack(100);
  EXPECT_EQ(Selector(*select, kA)->m_maxSelectCount, 500);  // the cap is lifted
  Selector(*select, kA)->InputCallBack(500);
  EXPECT_EQ(select->SoliderSelect(kA), 500);
  EXPECT_EQ(select->m_selectSoliderTotal, 600);

  // One button does both jobs and its label tells which comes next: the first press empties the
  // choice, the second fills it to 600 again.
  widgets::TouchDriver::Click(select->transform(), "ClearBtn");
  EXPECT_EQ(select->m_selectSoliderTotal, 0);
  EXPECT_EQ(TextAt(select->transform(), "ClearBtn/Label"), "Button_003");
  widgets::TouchDriver::Click(select->transform(), "ClearBtn");
  EXPECT_EQ(select->m_selectSoliderTotal, 600);
  EXPECT_EQ(TextAt(select->transform(), "ClearBtn/Label"), "Button_002");

  Selector(*select, kB)->InputCallBack(0);  // a kind chosen at 0 is still listed
  ASSERT_TRUE(Sent(kHide, [&] { select->SendHiddenArmy(); }));
  EXPECT_EQ(SentArmies(), (std::vector<std::pair<int, int>>{{kB, 0}, {kA, 300}}));
  EXPECT_EQ(Decode<request::ArmyListReq>(Packets(kHide).back()).code(), 1);

  // The selection reads the soldiers at home, so the test waits until kA is down to 500 - 300 =
  // 200 before opening it again. The two kinds now come to 500, below the limit, and both are
  // taken whole.
  ASSERT_TRUE(ArmyBecomes(kA, [](const auto& stack) { return stack.freecount() == 200; }));
  auto again = OpenSelection();  // the second opening: each kind once, chosen afresh
  EXPECT_EQ(Rows(*again), (Rowed{{kB, 300, 300}, {kA, 200, 200}}));
}

// The march size is above the stack, so all 3000000000 are chosen. The message's count has 32
// bits: a plain cast would give -1294967296, and the largest int is sent instead.
TEST_F(ShelterTest, ACountBeyondThirtyTwoBitsIsSentClamped) {
  Start({Army(kA, 3'000'000'000)}, 4'000'000'000);
  auto select = OpenSelection();
  ASSERT_TRUE(select);
  EXPECT_EQ(select->SoliderSelect(kA), 3'000'000'000);
  ASSERT_TRUE(Sent(kHide, [&] { select->SendHiddenArmy(); }));
  EXPECT_EQ(SentArmies(), (std::vector<std::pair<int, int>>{{kA, std::numeric_limits<int>::max()}}));
}

}  // namespace
