// The trap repair window: locked without the research, rows of the damaged kinds at the most
// the resources pay, the totals and the price of the choice, the clear button, the normal and
// immediate repairs, and a choice that follows the trap store while the window is open.
#include <gtest/gtest.h>

#include "army/CUserTrapManage.h"
#include "army/ViewSoliderSelectItem.h"
#include "city/ViewCityTrapRepair.h"
#include "core/TimeUtil.h"
#include "data/ResearchTables.h"
#include "data/SoldierTables.h"
#include "data/TextTables.h"
#include "platform/widgets/TouchDriver.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "player/ViewSpeedUp.h"
#include "tests/city/WallRecords.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/WallAnswers.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;
using walltest::Trap;
using walltest::TrapRow;

// The number of the repair request. The tests look for sent packets under it.
constexpr int kRepair = 242;
constexpr int kSpikes = 5001;  // 10 wood and 20 s a trap
constexpr int kNets = 5002;    // 5 stone and 30 s a trap
constexpr int kWall = 8001;    // no trap: no row in this test's table

// Fills only the US column, the one the expected texts are read from.
std::shared_ptr<TextData> Text(const std::string& id, const std::string& us) {
  auto row = std::make_shared<TextData>();
  row->id = id;
  row->US = us;
  return row;
}

// The login reply is a member so that a test can change it between SetUp and LogInWith. Changes
// after the login no longer reach the client, so later ones go through PushTrap or GlobalData.
class TrapRepairTest : public testing::Test, public LoginFixture {
 protected:
  // Prepares the tables and a reply with three trap records. Trap takes the id, the sound count
  // and the damaged count, so there are 6 damaged nets and 4 damaged spikes. The nets are added
  // first although their id is higher, which lets the row tests see that the window sorts by id.
  void SetUp() override {
    testsupport::SetTableRows(TableDefine::soldier_client,
                              std::vector{TrapRow(kSpikes, 10, 0, 20), TrapRow(kNets, 0, 5, 30)});
    auto science = std::make_shared<ScienceClientData>();
    science->id = ViewCityTrapRepair::scienceNeed;
    // The name is a text id. Its text, Trap Repair, fills the {0} of trap_017, which gives the
    // sentence the locked window shows.
    science->name = "sci_trap_repair";
    testsupport::SetTableRows(TableDefine::science_client, std::vector{science});
    testsupport::SetTableRows(TableDefine::text, std::vector{Text("trap_017", "Research {0} first"),
                                                             Text("sci_trap_repair", "Trap Repair")});
    reply = SampleReply();  // 8000 wood, 3000 stone
    *reply.add_usertraplist() = Trap(kNets, 10, 6);
    *reply.add_usertraplist() = Trap(kSpikes, 20, 4);
    *reply.add_usertraplist() = Trap(kWall, 1, 3);
  }
  // The science has to be added before the packet is made from the reply. A record with only its
  // id set is enough to unlock the window.
  void LogInWith(bool researched) {
    if (researched) reply.add_sciencelist()->set_scienceid(ViewCityTrapRepair::csicencGroupID);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::AddWallAnswers(server, reply);
    // A failed assertion here ends only this helper. The test itself goes on and then stops at its
    // own checks.
    ASSERT_TRUE(LogIn());
  }
  // Resets the counter and hands the window a callback that counts how often the caller is brought
  // back.
  engine::Ref<ViewCityTrapRepair> Open() {
    closed = 0;
    ViewCityTrapRepair::ShowViewCityTrapRepair([this] { ++closed; });
    Frame();
    return registry->GetUINode<ViewCityTrapRepair>(UIMANAGE_MUTEX::UIMANAGE_ViewCityTrapRepair);
  }
  // The chosen count of each shown row, in row order.
  static std::vector<std::pair<int, int64_t>> Rows(const ViewCityTrapRepair& view) {
    std::vector<std::pair<int, int64_t>> rows;
    for (const auto& tr : view.m_ViewRecoverSoldier->itemTrList) {
      // Null and inactive entries are not part of what the player sees, so they are left out.
      if (!tr || !tr->gameObject().activeSelf()) continue;
      auto item = tr->gameObject().GetComponent<ViewSoliderSelectItem>();
      rows.emplace_back(item->SoliderID(), item->m_selectCount);
    }
    return rows;
  }
  static int64_t TimePrice(int64_t seconds) {
    return MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(seconds));
  }
  // Sends a trap record from the server and returns once the trap store has announced a change.
  // Without the wait, the checks that follow could still read the old counts.
  void PushTrap(const response::UserTrap& trap) {
    int changes = 0;
    auto counted = CUserTrapManage::TrapChangeCallBack().Add([&] { ++changes; });
    server.Push(ServerPacket::Of(10022, trap));
    ASSERT_TRUE(StepUntil([&] { return changes > 0; }));
  }

  response::LoginResponse reply;
  int closed = 0;
};

using Counts = std::vector<std::pair<int, int64_t>>;

// Covers a player without the research, for whom the window shows its locked half and a way to the
// college.
TEST_F(TrapRepairTest, WithoutTheResearchItIsLockedAndLeadsToTheCollege) {
  LogInWith(false);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->m_lock->gameObject().activeSelf());
  EXPECT_FALSE(view->m_unLock->gameObject().activeSelf());
  EXPECT_EQ(view->m_lockTips->text(), "Research Trap Repair first");
  // The price never falls below 1, even when there is nothing to repair.
  EXPECT_EQ(view->m_costGold, 1);

  widgets::TouchDriver::Click(view->m_goCollegeBtn->gameObject());
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"science_note_001"});  // no college yet
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(closed, 0);  // the wall window is not reopened
}

// The four spikes need 40 wood and the six nets 30 stone, far less than the player has, so the
// damage is the limit.
TEST_F(TrapRepairTest, RowsOpenAtTheFullDamageWhenTheResourcesPay) {
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->m_lock->gameObject().activeSelf());
  EXPECT_EQ(Rows(*view), (Counts{{kSpikes, 4}, {kNets, 6}}));  // by id; the wall record has no row
  EXPECT_EQ(view->m_repaireLabel->text(), "10");
  // 80 seconds for the spikes and 180 for the nets make 260.
  const int64_t seconds = 4 * 20 + 6 * 30;
  EXPECT_EQ(view->m_timeLabel->text(), TimeTransition::GetTime(seconds));
  // The resources are covered, so only the time is priced, with 1 as the lowest price.
  EXPECT_EQ(view->m_costGold, std::max<int64_t>(TimePrice(seconds), 1));
  EXPECT_EQ(view->m_costLabel->text(), std::to_string(view->m_costGold));

  // The button works both ways: with something chosen it sets all rows to 0, and with nothing
  // chosen it brings back the highest counts.
  widgets::TouchDriver::Click(view->m_ViewRecoverSoldier->m_clearBtn->gameObject());
  EXPECT_EQ(Rows(*view), (Counts{{kSpikes, 0}, {kNets, 0}}));
  EXPECT_EQ(view->m_repaireLabel->text(), "0");
  EXPECT_EQ(view->m_costGold, 1);
  widgets::TouchDriver::Click(view->m_ViewRecoverSoldier->m_clearBtn->gameObject());
  EXPECT_EQ(Rows(*view), (Counts{{kSpikes, 4}, {kNets, 6}}));
}

// The amounts are set before the login, as they are part of its reply. Counts are rounded down: 25
// wood at 10 each pays two spikes, and 17 stone at 5 each pays three nets.
TEST_F(TrapRepairTest, RowsOpenAtWhatTheResourcesPay) {
  reply.mutable_resource()->set_wood(25);   // two spikes
  reply.mutable_resource()->set_stone(17);  // three nets
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(Rows(*view), (Counts{{kSpikes, 2}, {kNets, 3}}));
}

// An empty trap list must still give a window with plain totals: no rows, a count of 0, no time
// and the lowest price.
TEST_F(TrapRepairTest, WithoutDamagedTrapsTheTotalsAreEmpty) {
  reply.clear_usertraplist();
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(Rows(*view).empty());
  EXPECT_EQ(view->m_repaireLabel->text(), "0");
  EXPECT_EQ(view->m_timeLabel->text(), TimeTransition::GetTime(int64_t{0}));
  EXPECT_EQ(view->m_costGold, 1);
}

// The choice is cut down when the damage shrinks, so a request can never name more traps than are
// damaged.
TEST_F(TrapRepairTest, TheChoiceFollowsTheDamageWhileTheWindowIsOpen) {
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  PushTrap(Trap(kNets, 16, 0));  // all nets repaired elsewhere
  EXPECT_EQ(Rows(*view), (Counts{{kSpikes, 4}}));
  // SelectSoliderList is what the request is made from, so it has to lose the nets along with
  // their row.
  EXPECT_EQ(view->SelectSoliderList, (Counts{{kSpikes, 4}}));
  EXPECT_EQ(view->m_repaireLabel->text(), "4");
  // Two of the four spikes have been repaired elsewhere. The choice of 4 is cut to the 2 still
  // damaged.
  PushTrap(Trap(kSpikes, 22, 2));
  EXPECT_EQ(view->SelectSoliderList, (Counts{{kSpikes, 2}}));

  view->m_ViewRecoverSoldier->SelectCallBack(kSpikes, 9);  // a row never reports beyond the damage
  EXPECT_EQ(view->SelectSoliderList, (Counts{{kSpikes, 2}}));
  view->m_ViewRecoverSoldier->SelectCallBack(kNets, 3);  // nor a kind no longer damaged
  EXPECT_EQ(view->SelectSoliderList, (Counts{{kSpikes, 2}}));

  // The request holds what is left of the choice, one entry with two spikes. Neither the 9 nor the
  // nets reported above may show up in it.
  ASSERT_TRUE(Sent(kRepair, [&] { view->HealOnClick(); }));
  const auto req = Decode<request::ArmyListReq>(Packets(kRepair).back());
  ASSERT_EQ(req.armylist_size(), 1);
  EXPECT_EQ(req.armylist(0).item().itemid(), kSpikes);
  EXPECT_EQ(req.armylist(0).item().itemcount(), 2);
}

// An empty choice is refused by both buttons with the same notice. Short resources are refused by
// the normal repair, while the immediate one lets diamonds pay for them.
TEST_F(TrapRepairTest, ANormalRepairIsRefusedWithoutAChoiceOrWithShortResources) {
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  widgets::TouchDriver::Click(view->m_ViewRecoverSoldier->m_clearBtn->gameObject());
  widgets::TouchDriver::Click(view->m_healBtn->gameObject());
  widgets::TouchDriver::Click(view->m_immediatelyBtn->gameObject());
  // Chooses four spikes, which cost 40 wood, before the wood is cut to 5. The choice is then no
  // longer empty, so the third click gets as far as the resource check.
  view->m_ViewRecoverSoldier->SelectCallBack(kSpikes, 4);
  auto poorer = *GlobalData::Resource();
  poorer.set_wood(5);
  GlobalData::ResourceChange(poorer);
  widgets::TouchDriver::Click(view->m_healBtn->gameObject());
  EXPECT_EQ(HudTexts(),
            (std::vector<std::string>{"[ff0000]trap_027[-]", "[ff0000]trap_027[-]", "[ff0000]XX_019[-]"}));
  // Gives a request that was sent by mistake time to show up before the list is checked.
  Settle();
  EXPECT_TRUE(Packets(kRepair).empty());
}

TEST_F(TrapRepairTest, AnImmediateRepairWithShortResourcesPaysForThem) {
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  auto poorer = *GlobalData::Resource();
  poorer.set_wood(5);  // 35 wood short for the four spikes
  GlobalData::ResourceChange(poorer);
  // The counts are set by hand after the resources changed, so that the price is known whatever
  // the rows opened at.
  view->m_ViewRecoverSoldier->SelectCallBack(kSpikes, 4);
  view->m_ViewRecoverSoldier->SelectCallBack(kNets, 0);
  // The price has two parts: the 35 missing wood and the 80 seconds for four spikes at 20 each.
  const int64_t price = MoneyCalculate::Instance().Calculate(ItemSpeedType::Wood, 35.0f) + TimePrice(80);
  EXPECT_EQ(view->m_costGold, price);

  widgets::TouchDriver::Click(view->m_immediatelyBtn->gameObject());
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  // The click on the button only opens the dialog. The request leaves when the player confirms.
  ASSERT_TRUE(Sent(kRepair, [&] { dialog->SureOnClick(); }));
  const auto req = Decode<request::ArmyListReq>(Packets(kRepair).back());
  EXPECT_TRUE(req.isimmediately());
  EXPECT_EQ(req.costres().gold(), price);
  // The costs name the 5 wood the player has, not the 40 needed, since diamonds pay the other 35.
  EXPECT_EQ(req.costres().wood(), 5);
}

// Only one repair runs at a time. The heal button therefore asks whether to speed up the running
// one, and confirming opens the speed-up window.
TEST_F(TrapRepairTest, ANormalRepairWhileOneRunsOffersTheSpeedUp) {
  LogInWith(true);
  response::UserQueue running;
  running.set_qid(41);
  running.set_type(static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Trap_Repair));
  running.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
  running.set_endtime(static_cast<int>(GlobalData::GetServerTimeSecond() + 600));
  running.set_finishtime(running.endtime());
  // The queue is in the store before the window opens, so the progress item has to be there from
  // the start.
  QueueListManage::UpdateAddQueue(running);
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->m_ProgressCommonItem->gameObject().activeSelf());

  widgets::TouchDriver::Click(view->m_healBtn->gameObject());
  auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->gameObject().activeSelf());
  dialog->SureOnClick();
  Frame();
  auto speedUp = registry->GetUINode<ViewSpeedUp>(UIMANAGE_MUTEX::SpeedUp);
  ASSERT_TRUE(speedUp);
  EXPECT_TRUE(speedUp->gameObject().activeSelf());
  Settle();
  EXPECT_TRUE(Packets(kRepair).empty());  // no second queue
}

// Closing calls the callback exactly once. Leaving by the college button does not call it, as the
// first test shows.
TEST_F(TrapRepairTest, TheCloseButtonBringsTheCallerBack) {
  LogInWith(true);
  auto view = Open();
  ASSERT_TRUE(view);
  view->Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
