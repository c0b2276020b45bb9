/*
 * Runs the speed-up window against in-memory item and queue tables, without a server. Open puts a
 * queue entry into the fixture's map, shows the window for it and runs one frame so that its item
 * rows exist. The window gets back to the queue through the SearchQueueByID hook, which SetUp
 * points at the same map, so a test drives the countdown by ticking the stored entry. The expected
 * rows, blocks and titles follow from the queue type, its table row and the seconds left.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIPanel.h"
#include "player/SpeedUpByItem.h"
#include "player/ViewSpeedUp.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"
#include "ui/Layers.h"
#include "ui/TsTools.h"
#include "ui/ViewShowHeroModel.h"

namespace {

using engine::Ref;

// Queue rows: 1 building (free, diamonds), 5 and 6 marches, 7 rally wait, 8 research (diamonds
// only), 15 trap repair (neither). Time items of 60, 300, 900 and 3600 s and two march items.
constexpr const char* kQueueRows =
    R"(<Data id="1" type="1" name="q" speedup="1" if_free="1" is_cancel="1" is_immediately="1" is_help="0"/>)"
    R"(<Data id="5" type="5" name="q" speedup="1" if_free="0" is_cancel="0" is_immediately="1" is_help="0"/>)"
    R"(<Data id="6" type="6" name="q" speedup="1" if_free="0" is_cancel="0" is_immediately="1" is_help="0"/>)"
    R"(<Data id="7" type="7" name="q" speedup="1" if_free="0" is_cancel="0" is_immediately="1" is_help="0"/>)"
    R"(<Data id="8" type="8" name="q" speedup="1" if_free="0" is_cancel="1" is_immediately="1" is_help="0"/>)"
    R"(<Data id="15" type="15" name="q" speedup="1" if_free="0" is_cancel="0" is_immediately="0" is_help="0"/>)";

// Only id, type and para2 vary: para2 holds the seconds the item takes off. Type 0 marks the
// general time items and type 11 the march items.
std::string ItemRow(int id, int type, int seconds) {
  return "<Data id=\"" + std::to_string(id) + "\" category=\"1\" type=\"" + std::to_string(type) +
         "\" para1=\"0\" para2=\"" + std::to_string(seconds) +
         "\" para3=\"0\" price_shop=\"10\" price_alliance=\"0\" precondition=\"0\" overlying=\"999\" "
         "price_sell=\"0\" vanish_time=\"0\" use_level_min=\"1\" use_level_max=\"99\"/>";
}

// SetUp writes one of these for each item row under the same id, so both item tables know the same
// items.
std::string ClientRow(int id) {
  return "<Data id=\"" + std::to_string(id) +
         "\" name=\"n\" description=\"d\" icon=\"i\" lv_sale=\"0\" is_shop=\"1\" tab=\"2\" use=\"1\" "
         "order_bag=\"1\" "
         "quality=\"1\" icon_num=\"\" text_para1=\"\" text_para2=\"\" drop_level=\"\" tips=\"\"/>";
}

class ViewSpeedUpTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    auto tables = tabletest::UseSampleTablesInMemory();
    tables->SetTable("queue", kQueueRows);
    std::string items, clients;
    // Columns are id, type and seconds. The ids do not follow the durations (id 1 is the longest,
    // id 2 the shortest), so a list left in id or row order would fail the order checks below.
    const int rows[][3] = {{1, 0, 3600}, {2, 0, 60}, {3, 0, 900}, {4, 0, 300}, {5, 11, 600}, {6, 11, 60}};
    for (const auto& r : rows) {
      items += ItemRow(r[0], r[1], r[2]);
      clients += ClientRow(r[0]);
    }
    tables->SetTable("item", items);
    tables->SetTable("item_client", clients);
    LoadTableData::Instance().LoadAllTable();
    // The map is searched at the time of the call, so queues that Open adds later are found. An
    // unknown id gives null.
    SpeedUpServices::Current().SearchQueueByID = [this](int qid) -> std::shared_ptr<IQueueItem> {
      auto found = queues.find(qid);
      return found == queues.end() ? nullptr : found->second;
    };
    StartUIRoot();
  }
  // The qid is the map's size plus one, so the first queue of a test has id 1 and the second id 2.
  // The entry must be in the map before the window is shown, because the window can reach it only
  // by id.
  Ref<ViewSpeedUp> Open(int type, float left) {
    response::UserQueue record;
    record.set_qid(static_cast<int>(queues.size()) + 1);
    record.set_type(type);
    queues[record.qid()] = std::make_shared<QueueEntry>(record, 1000.0f, left);
    auto window = ViewSpeedUp::ShowSpeedUp(record);
    Frame();  // the window starts: its item rows arrive
    return window;
  }
  // Keeps the order of copyItemList, so comparing the result checks the sorting as well as the
  // choice of items.
  static std::vector<int> RowItems(const ViewSpeedUp& window) {
    std::vector<int> out;
    for (const auto& t : window.copyItemList)
      out.push_back(t->gameObject().GetComponent<SpeedUpByItem>()->m_itemID);
    return out;
  }
  std::map<int, std::shared_ptr<QueueEntry>> queues;
};

// The first item longer than the time left is still offered, and the list stops there: 3600 s is
// left out. The march items of 60 and 600 s are absent because of their type, not their length.
TEST_F(ViewSpeedUpTest, ABuildingListsTheItemsUpToTheFirstThatExceedsTheTimeLeft) {
  auto window = Open(1, 600);
  ASSERT_TRUE(window);
  EXPECT_EQ(ViewSpeedUp::Instance(), window);
  EXPECT_EQ(RowItems(*window), std::vector<int>({2, 4, 3}));  // 60, 300, then 900 exceeds 600
  EXPECT_EQ(window->_labTittle->text(), LanguageString::GetLang("queue_speed_pop_01"));
  ASSERT_TRUE(window->bar);
  EXPECT_EQ(window->bar->transform().parent(), window->_posProcess.Get());
  EXPECT_TRUE(window->m_speedUpByDiamon->gameObject().activeSelf());
  EXPECT_TRUE(window->m_speedUpByFree->gameObject().activeSelf());
  for (const auto& t : window->copyItemList) {
    EXPECT_EQ(t->parent(), &window->_grid->transform());
    EXPECT_TRUE(t->gameObject().GetComponent<SpeedUpByItem>()->_canMultipleUse);
  }
}

// With 10 s left the cut-off of the other queues would stop after item 6, whose 60 s already
// exceed the time. Both march items are expected, shortest first.
TEST_F(ViewSpeedUpTest, MarchesListEveryMarchItemSingleUseExceptTheRallyWait) {
  for (auto [type, multiple] : std::vector<std::pair<int, bool>>{{5, false}, {6, false}, {7, true}}) {
    SCOPED_TRACE(type);
    auto window = Open(type, 10);
    ASSERT_TRUE(window);
    EXPECT_EQ(RowItems(*window), std::vector<int>({6, 5}));
    for (const auto& t : window->copyItemList)
      EXPECT_EQ(t->gameObject().GetComponent<SpeedUpByItem>()->_canMultipleUse, multiple);
    EXPECT_EQ(window->_labTittle->text(), LanguageString::GetLang("queue_speed_pop_06"));
    // Closing and running a frame clears the window away before the next type opens its own.
    window->Close();
    Frame();
  }
}

// if_free and is_immediately in the queue row switch the free and diamond blocks: 0 and 1 for type
// 8, 0 and 0 for type 15.
TEST_F(ViewSpeedUpTest, TheRowDecidesTheBlocksAndATrapRepairHasNoTitle) {
  auto research = Open(8, 100);
  EXPECT_TRUE(research->m_speedUpByDiamon->gameObject().activeSelf());
  EXPECT_FALSE(research->m_speedUpByFree->gameObject().activeSelf());
  research->Close();
  Frame();
  auto repair = Open(15, 100);
  EXPECT_FALSE(repair->m_speedUpByDiamon->gameObject().activeSelf());
  EXPECT_FALSE(repair->m_speedUpByFree->gameObject().activeSelf());
  EXPECT_EQ(repair->_labTittle->text(), "");
  EXPECT_EQ(RowItems(*repair), std::vector<int>({2, 4}));  // 300 is the first above 100 s
}

TEST_F(ViewSpeedUpTest, TheCountdownFeedsTheBlocksAndTheEndClosesTheWindow) {
  auto window = Open(1, 3.5f);
  // The first Open of a test hands out id 1. After one second 2.5 s remain, which the window
  // reports as 3.
  auto queue = queues[1];
  queue->Tick(1.0f);
  EXPECT_EQ(window->LeftTime, 3);
  // Both blocks take the free allowance of a building queue off the seconds given.
  const int allowance = Global::getIntConstantConfigParam("queue_free_speedup");
  // The plain difference is expected, with no floor at 0.
  EXPECT_EQ(window->m_speedUpByFree->leftTime, 3 - allowance);
  EXPECT_EQ(window->m_speedUpByDiamon->leftTime, 3 - allowance);
  queue->Tick(3.0f);  // -0.5 s: the countdown reaches 0
  Frame();
  // The reference turns false once the window is destroyed, and the static instance must be
  // cleared with it.
  EXPECT_FALSE(window);
  EXPECT_FALSE(ViewSpeedUp::Instance());

  // A queue without time left gets no bar: the window stays open without countdown.
  auto idle = Open(1, 0);
  ASSERT_TRUE(idle);
  EXPECT_FALSE(idle->bar);
  Frame();
  EXPECT_TRUE(idle);
}

}  // namespace

namespace {

TEST_F(ViewSpeedUpTest, OverAShownModelTheWindowMovesIntoTheModelViewAndRisesAboveIt) {
  auto models = ViewShowHeroModel::ShowModel();
  ASSERT_TRUE(models);
  // The model view is already up at this point, which is what makes the window change its parent
  // and layer.
  auto window = Open(1, 600);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->transform().parent(), models->_uiRoot.Get());
  EXPECT_EQ(window->gameObject().layer(), layers::UI3D);
  EXPECT_EQ(window->_grid->gameObject().layer(), layers::UI3D);
  EXPECT_EQ(window->transform().localPosition(), glm::vec3(0));
  // Each depth is a base plus a rise: 70 for the window's panel and 72 for the scroll panel, which
  // therefore stays above its own window.
  EXPECT_EQ(window->MPanel->depth(), 40 + 30);
  EXPECT_EQ(TsTools::FindChildCom<widgets::UIPanel>(&window->transform(), "Scroll")->depth(), 41 + 31);
}

}  // namespace
