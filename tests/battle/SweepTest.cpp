// The sweep of a won stage over the real loopback fake server and the packed window template:
// the energy check and the runs sent, the energy dialog, the reveal of the result cells one per
// second with the extra reward last, closing early, and two sweeps in flight.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/ViewMissionSweep.h"
#include "battle/ViewStagePreview.h"
#include "core/GlobalData.h"
#include "data/CampaignTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "player/ViewUseItemOption.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/CampaignAnswers.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;

constexpr int kSweep = 125;
constexpr int kStage = 10301;
constexpr int kOtherStage = 10302;
// Given both to the window's check and to the server's book, so the two sides price a run alike.
constexpr int kRunEnergy = 10;

std::shared_ptr<TextData> Text(std::string id, std::string text) {
  auto row = std::make_shared<TextData>();
  row->id = std::move(id);
  row->US = std::move(text);
  return row;
}

common::ItemSpec Item(int id, int count) {
  common::ItemSpec item;
  item.set_itemid(id);
  item.set_itemcount(count);
  return item;
}

// Logs in against the fake server with energy 1000 on both sides, two stages won with three stars
// and the energy item's rows in place. Window and EnergyDialog report what is visible, Shown reads
// the reveal from the cells, and Reply builds an answer from the same book the server uses, for a
// test that hands it in directly.
class SweepTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // The energy item's rows and texts.
    auto clients = TableTool<ItemClientData>::GetTableData(TableType::ItemClientData);
    auto energy = std::make_shared<ItemClientData>();
    energy->id = ViewMissionSweep::kEnergyItem;
    energy->name = "item_name_energy";
    energy->description = "item_desc_energy";
    // Fills the {0} of "Gives {0} energy", which makes the dialog read "Gives 50 energy".
    energy->text_para1 = "50";
    clients.push_back(energy);
    // Rows go back as a whole table, so the loaded ones are fetched and extended first; the text
    // table below is set to its three rows alone.
    testsupport::SetTableRows(TableDefine::item_client, clients);
    auto rules = TableTool<ItemData>::GetTableData(TableType::ItemServerData);
    auto rule = std::make_shared<ItemData>();
    rule->id = ViewMissionSweep::kEnergyItem;
    rule->price_shop = 120;
    rules.push_back(rule);
    testsupport::SetTableRows(TableDefine::item, rules);
    testsupport::SetTableRows(TableDefine::text,
                              std::vector{Text("item_desc_energy", "Gives {0} energy"),
                                          Text("BB_ui_002", "Not enough energy"), Text("JZui_007", "Extra")});
    book.chapters = {{3, {kStage, kOtherStage}}};
    book.won = {{kStage, 3}, {kOtherStage, 3}};
    book.energy = 1000;
    book.runEnergy = kRunEnergy;
    book.runSilver = 250;
    book.heroExp = 40;
    book.drops = {Item(200001, 2), Item(200002, 1)};
    book.sweepExtra = {Item(200003, 5)};
    records = support::AddCampaignAnswers(server, book);
    auto reply = SampleReply();
    reply.mutable_energyinfo()->set_actionenergy(1000);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a login.
    ASSERT_TRUE(LogIn());
  }

  // One second of game time, in frames below the engine's step cap.
  void Second() {
    for (int i = 0; i < 4; ++i) Frame(0.25);
  }
  // Changes the client's copy only. The server still counts from its own energy, and its next push
  // overwrites this value.
  static void SetEnergy(int energy) { GlobalData::RoleData()->Energy.set_actionenergy(energy); }
  engine::Ref<ViewMissionSweep> Window() const {
    auto window = registry->GetUINode<ViewMissionSweep>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionSweep);
    // A closed window stays registered for a while but inactive, so an inactive one is reported as
    // none.
    return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<ViewMissionSweep>();
  }
  engine::Ref<ViewUseItemOption> EnergyDialog() const {
    auto dialog = registry->GetUINode<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption);
    return dialog && dialog->gameObject().activeInHierarchy() ? dialog : engine::Ref<ViewUseItemOption>();
  }
  // The grid's cells that show, in order.
  static std::vector<engine::Ref<engine::Transform>> Shown(const ViewMissionSweep& window) {
    // activeSelf looks at the cell alone, so hiding the window doesn't change the count.
    std::vector<engine::Ref<engine::Transform>> shown;
    for (int i = 0; i < window.m_gridTr->childCount(); ++i)
      if (window.m_gridTr->GetChild(i)->gameObject().activeSelf())
        shown.push_back(window.m_gridTr->GetChild(i));
    return shown;
  }
  static engine::Ref<ViewMissionSweepCell> Cell(const engine::Ref<engine::Transform>& tr) {
    return tr->gameObject().GetComponent<ViewMissionSweepCell>();
  }
  // A reply of that many runs, as the server gives it.
  response::PvePanelInfo Reply(int runs) const {
    response::PvePanelInfo reply;
    // With 0 runs the reply still carries the extra reward.
    for (int run = 0; run < runs; ++run) {
      auto* reward = reply.add_rewardlist();
      for (const auto& item : book.drops) *reward->add_itemlist() = item;
      reward->set_exp(book.heroExp);
      reward->mutable_resource()->set_silver(book.runSilver);
    }
    for (const auto& item : book.sweepExtra) *reply.mutable_mopupextra()->add_itemlist() = item;
    return reply;
  }

  support::CampaignBook book;
  std::shared_ptr<const support::CampaignRecords> records;
};

TEST_F(SweepTest, TheEnergyMustPayForEveryRunAndACountOfZeroIsOneRun) {
  struct Case {
    int energy, count;
    int sent;  // the runs asked for; 0: refused with the energy dialog
  };
  // At 10 energy a run, 49 falls short of 5 runs (50) but pays for 4 (40). A count of 0 is priced
  // as one run, so 9 is refused and 10 is sent with star 1.
  for (const Case& c : {Case{49, 5, 0}, Case{49, 4, 4}, Case{9, 0, 0}, Case{10, 0, 1}, Case{10, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.energy) + " for " + std::to_string(c.count));
    SetEnergy(c.energy);
    const std::size_t before = Packets(kSweep).size();
    int closed = 0;
    ViewMissionSweep::ShowMissionSweepView(c.count, kStage, kRunEnergy, [&] { ++closed; });
    if (c.sent == 0) {
      Settle();
      EXPECT_EQ(Packets(kSweep).size(), before);
      auto dialog = EnergyDialog();
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->_labContent->text(), "Gives 50 energy");
      EXPECT_EQ(dialog->_labTittle->text(), "Not enough energy");
      EXPECT_EQ(dialog->m_price, 120);
      EXPECT_EQ(dialog->_ownNum, 0);
      ASSERT_TRUE(dialog->_itemData);
      EXPECT_EQ(dialog->_itemData->id, ViewMissionSweep::kEnergyItem);
      // The dialog must be gone before the next case, which expects none when its sweep goes
      // through.
      dialog->Close();
      Frame();
      // The callback is kept for the window that never opened.
      ASSERT_TRUE(ViewMissionSweep::closeCallBack());
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return Packets(kSweep).size() > before && Window(); }));
    const auto req = Decode<request::PveReq>(Packets(kSweep).back());
    EXPECT_EQ(req.levelid(), kStage);
    // star carries the number of runs in this request, not a rating.
    EXPECT_EQ(req.star(), c.sent);
    EXPECT_FALSE(EnergyDialog());
    auto window = Window();
    EXPECT_EQ(window->m_nSaodang, c.sent);
    // The server took the runs' energy and pushed what is left.
    ASSERT_TRUE(
        StepUntil([&] { return GlobalData::RoleData()->Energy.actionenergy() == records->Energy(); }));
    // Closing waits for the push: the first accepted case leaves 1000 - 4 * 10 = 960, and arriving
    // late it would overwrite the energy set for the next case.
    window->Close();
    Frame();
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(SweepTest, TheCellsShowOnePerSecondWithTheExtraRewardLast) {
  for (int runs : {3, 1, 0}) {
    SCOPED_TRACE(runs);
    // Handed in directly, without the server, so second 0 of the reveal is known exactly.
    ViewMissionSweep::OnReceiveSweep(kStage, Reply(runs));
    auto window = Window();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->m_gridTr->childCount(), runs + 1);
    // At 0 s the first cell, then one more each second; the extra reward's at `runs` seconds.
    for (int second = 0; second <= runs + 2; ++second) {
      // For 3 runs the counts are 1, 2, 3, 4, 4, 4: the cells are made at once and switched on one
      // by one, and the two extra seconds show that the count stops.
      EXPECT_EQ(Shown(*window).size(), static_cast<std::size_t>(std::min(second + 1, runs + 1))) << second;
      Second();
    }
    EXPECT_FALSE(window->uiCenterOnChild->enabled());
    for (int i = 0; i < runs; ++i) {
      auto tr = window->m_gridTr->GetChild(i);
      EXPECT_EQ(tr->gameObject().name(), "SweepItem(Clone)");
      auto cell = Cell(tr);
      EXPECT_FALSE(cell->m_other);
      EXPECT_EQ(cell->Lab_Number->text(), std::to_string(i + 1));
      EXPECT_EQ(cell->Lab_Exp->text(), "40");
      EXPECT_EQ(cell->Lab_Gold->text(), "250");
      EXPECT_EQ(cell->_grid->transform().childCount(), 2);
    }
    auto extra = window->m_gridTr->GetChild(runs);
    EXPECT_EQ(extra->gameObject().name(), "OtherGoodItem(Clone)");
    auto cell = Cell(extra);
    EXPECT_TRUE(cell->m_other);
    // The extra cell's number equals the count of runs, its place in the grid counted from 0; its
    // label shows a text instead.
    EXPECT_EQ(cell->m_Number, runs);
    EXPECT_EQ(cell->Lab_Number->text(), "Extra");
    EXPECT_EQ(cell->_grid->transform().childCount(), 1);
    EXPECT_EQ(cell->_grid->transform().localPosition(), glm::vec3(-247.0f, 12.0f, 0.0f));
    window->Close();
    Frame();
  }
}

TEST_F(SweepTest, ClosingEarlyStopsTheRevealAndRunsTheCallbackOnce) {
  int closed = 0;
  ViewMissionSweep::ShowMissionSweepView(3, kStage, kRunEnergy, [&] { ++closed; });
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Window()); }));
  auto window = Window();
  Second();
  const int revealed = window->m_number;
  // The first cell came at 0 s and the second after 1 s, two of the four.
  EXPECT_EQ(revealed, 2);
  window->Close();
  // No frame lies between, so Close itself runs the callback and empties the grid.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(window->m_gridTr->childCount(), 0);
  // Three seconds would be enough to reveal the remaining two cells, while the window object still
  // exists to be read.
  for (int i = 0; i < 3; ++i) Second();  // hidden, the window stays 5 s
  EXPECT_EQ(window->m_number, revealed);
  EXPECT_EQ(closed, 1);

  // The close button: the callback once more, and the window goes.
  ViewMissionSweep::ShowMissionSweepView(1, kStage, kRunEnergy, [&] { ++closed; });
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Window()); }));
  ASSERT_TRUE(widgets::TouchDriver::Click(Window()->transform(), "Btn_Close"));
  EXPECT_EQ(closed, 2);
  Second();
  EXPECT_FALSE(Window());
  EXPECT_EQ(closed, 2);
}

TEST_F(SweepTest, TwoSweepsInFlightShowEachReplyForItsOwnLevelAndTheServerTakesTheEnergy) {
  std::vector<std::pair<int, int>> shown;  // level and runs, each time the window changed
  // Samples the window whenever the client's energy changes; a repeated pair is dropped, so extra
  // energy events don't add entries.
  auto watch = GlobalData::onChgEnergy().Add([&] {
    auto window = Window();
    if (!window) return;
    const std::pair now{window->m_nlevelId, window->m_nSaodang};
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  });
  // Both are asked for before a frame runs, so the second request doesn't wait for the first
  // reply.
  ViewMissionSweep::ShowMissionSweepView(2, kStage, kRunEnergy, {});
  ViewMissionSweep::ShowMissionSweepView(3, kOtherStage, kRunEnergy, {});
  ASSERT_TRUE(
      StepUntil([&] { return shown.size() == 2 && GlobalData::RoleData()->Energy.actionenergy() == 950; }));
  // Each reply must keep the level of its own request: with the level of the latest request, the
  // first entry would be kOtherStage with 2 runs. The energy is 1000 - (2 + 3) * 10 = 950.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{kStage, 2}, {kOtherStage, 3}}));
  EXPECT_EQ(records->Energy(), 950);
  // The second reply replaced the first one's cells.
  auto window = Window();
  // 3 runs and the extra make 4; cells left over from the first reply would bring it to 7.
  EXPECT_EQ(window->m_gridTr->childCount(), 4);
  for (int i = 0; i < 4; ++i) Second();
  EXPECT_EQ(Shown(*window).size(), 4u);
}

TEST_F(SweepTest, TheStagePreviewsSweepButtonSweepsOnceAndARefusedSweepShowsNothing) {
  response::UserPve record;
  record.set_levelid(kStage);
  record.set_star(3);
  auto preview = ViewStagePreview::ShowStagePreview(kStage, &record, 0.0f);
  Frame();
  ASSERT_TRUE(Sent(kSweep, [&] { preview->OnOnceBtnClick(); }));
  const auto req = Decode<request::PveReq>(Packets(kSweep).back());
  EXPECT_EQ(req.levelid(), kStage);
  EXPECT_EQ(req.star(), 1);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Window()); }));
  Window()->Close();
  Frame();
  // The energy left after the run: the preview offers what it pays for (at most 10).
  ASSERT_TRUE(StepUntil([] { return GlobalData::RoleData()->Energy.actionenergy() == 1000 - kRunEnergy; }));
  // 990 left pays for 99 runs at 10 each, which the preview caps at 10.
  EXPECT_EQ(preview->m_MoreNum->text(), "10");

  // A stage without three stars is refused by the server: no window.
  ASSERT_TRUE(Sent(kSweep, [&] { ViewMissionSweep::ShowMissionSweepView(1, 10303, 0, {}); }));
  // The cost of 0 passes the client's energy check, and 10303 is not among the won stages of the
  // book, so the refusal is the server's.
  Settle();
  EXPECT_FALSE(Window());
}

}  // namespace
