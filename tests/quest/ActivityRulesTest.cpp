// The activity rules and store: the phase of an activity against the server clock (64-bit
// periods), the score-stage sliders and the points still needed, the reward rows' display form,
// and the store's arrival order, replacement and new-activity callback.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "net/proto/activity.pb.h"
#include "quest/ActivityRules.h"
#include "quest/CActivityManage.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"

namespace {

// Both times still fit a signed 32-bit field, so the casts in Activity lose nothing, while sums
// made with these constants are done in 64 bits.
constexpr int64_t kStart = 1'800'000'000;
constexpr int64_t kEnd = kStart + 3600;

// Start and end are in seconds but the notice and result periods are in minutes, so a period of 10
// reaches 600 s beyond its edge.
activity::ActivityInfo Activity(int id, int noticeMinutes, int resultMinutes) {
  activity::ActivityInfo info;
  info.set_activityid(id);
  info.set_starttime(static_cast<int>(kStart));
  info.set_endtime(static_cast<int>(kEnd));
  info.set_noticetime(noticeMinutes);
  info.set_resulttime(resultMinutes);
  return info;
}

// Stages are added in the order given, sorted or not, so that the cases can test list order.
activity::ActivityInfo Scored(int64_t score, const std::vector<int>& stages) {
  activity::ActivityInfo info = Activity(1, 0, 0);
  info.set_currentscore(score);
  for (const int stage : stages) info.add_activityscorerewardpart()->set_score(stage);
  return info;
}

// Each phase includes its first second and excludes its last edge: notice runs from start minus
// its period up to start, opening from start up to end, result from end up to end plus its period.
// A period of 0 drops that phase, leaving None next to opening.
TEST(ActivityPhaseTest, ThePhaseFollowsTheNoticeRunningAndResultPeriods) {
  struct Case {
    int notice, result;
    int64_t now;
    ActivityEnum phase;
  };
  // In the last two cases the period is about 128.8 billion seconds. Time 0 lies after the start
  // of such a notice, and 4294967294 lies after kEnd but well inside such a result period.
  const Case cases[] = {
      {10, 10, kStart - 601, ActivityEnum::None},
      {10, 10, kStart - 600, ActivityEnum::Notice},
      {10, 10, kStart - 1, ActivityEnum::Notice},
      {10, 10, kStart, ActivityEnum::Opening},
      {10, 10, kEnd - 1, ActivityEnum::Opening},
      {10, 10, kEnd, ActivityEnum::Result},
      {10, 10, kEnd + 599, ActivityEnum::Result},
      {10, 10, kEnd + 600, ActivityEnum::None},
      {0, 0, kStart - 1, ActivityEnum::None},
      {0, 0, kEnd, ActivityEnum::None},
      {0, 0, kStart, ActivityEnum::Opening},
      // Periods whose seconds pass the 32-bit range still count from the times given.
      {std::numeric_limits<int>::max(), 0, 0, ActivityEnum::Notice},
      {0, std::numeric_limits<int>::max(), int64_t{std::numeric_limits<int>::max()} * 2,
       ActivityEnum::Result},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "notice " << c.notice << " result " << c.result << " now " << c.now);
    EXPECT_EQ(ActivityPhaseAt(Activity(1, c.notice, c.result), c.now), c.phase);
  }
}

// The value is the score divided by the highest stage, held between 0 and 1. The points needed are
// the first stage in list order above the score, minus the score, or 0 when there is none. A score
// of -50 with a stage at 100 therefore needs 150.
TEST(ActivitySliderTest, TheSlidersAndThePointsStillNeededFollowTheStages) {
  struct Case {
    int64_t score;
    std::vector<int> stages;
    float value, stage;
    int needed;
  };
  // The lowest score is half the 64-bit minimum, so that 100 minus the score still fits 64 bits
  // before it is held to the 32-bit maximum.
  const Case cases[] = {
      {0, {}, 0.0f, 0.0f, 0},  // no stages
      {50, {100, 200, 300}, 50.0f / 300, 0.0f, 50},
      {100, {100, 200, 300}, 100.0f / 300, 0.33f, 100},  // at a stage: the next one above counts
      {250, {300, 100, 200}, 250.0f / 300, 0.66f, 50},   // list order: 300 is the first above
      {300, {100, 200, 300}, 1.0f, 0.99f, 0},            // at the top
      {400, {100, 200, 300}, 1.0f, 0.99f, 0},            // above the top: held to 1
      {-50, {100}, 0.0f, 0.0f, 150},
      // A score far below the next stage: the points needed are held to the 32-bit range.
      {std::numeric_limits<int64_t>::min() / 2, {100}, 0.0f, 0.0f, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.score);
    // No case expects -1, so an output the call failed to write would show up.
    float value = -1.0f;
    int needed = -1;
    const auto stages = ActivitySlider::GetSliderValue(Scored(c.score, c.stages), value, needed);
    EXPECT_EQ(stages, c.stages);
    EXPECT_FLOAT_EQ(value, c.value);
    // The stage slider is worked out from the value alone, in steps of a third: 250 of 300 is
    // 0.83, which gives 0.66.
    EXPECT_FLOAT_EQ(ActivitySlider::StageValue(value), c.stage);
    EXPECT_EQ(needed, c.needed);
  }
}

class ActivityAwardTest : public testing::Test {
 protected:
  ActivityAwardTest() {
    tabletest::LoadSampleTables();
    auto reward = std::make_shared<RewardClientData>();
    reward->id = 7001;
    reward->gold = 250;
    // The list mixes in an entry that is no number, an id without rows (9999), an item without a
    // shop row (5004) and a closing separator. None of these may produce an item.
    reward->item = "5001|x|5002|5003|9999|5004|";
    testsupport::SetTableRows(TableDefine::reward_client, std::vector{reward});
    std::vector<std::shared_ptr<ItemClientData>> clients;
    std::vector<std::shared_ptr<ItemData>> shop;
    // Quality, icon and icon number are derived from the id, so a field taken from the wrong item
    // is noticed. Without a shop row only the client row is added.
    auto item = [&](int id, int lvSale, int price, bool hasShopRow) {
      auto client = std::make_shared<ItemClientData>();
      client->id = id;
      client->icon = "icon_" + std::to_string(id);
      client->quality = id % 10;
      client->icon_num = "n" + std::to_string(id);
      client->lv_sale = lvSale;
      clients.push_back(client);
      if (!hasShopRow) return;
      auto row = std::make_shared<ItemData>();
      row->id = id;
      row->price_shop = price;
      shop.push_back(row);
    };
    item(5001, 1, 40, true);   // priced
    item(5002, 0, 90, true);   // not for sale
    item(5003, 3, 0, true);    // for sale without a price
    item(5004, 2, 15, false);  // no shop row: left out
    testsupport::SetTableRows(TableDefine::item_client, clients);
    testsupport::SetTableRows(TableDefine::item, shop);
  }
};

TEST_F(ActivityAwardTest, TheRewardRowGivesItsGoldItemsAndWorth) {
  const ActivityAward award = ActivityAwardAnalysis::GetAward(7001);
  EXPECT_EQ(award.diamond, 250);
  // Only 5001 adds to the worth. The price of 90 on 5002 is ignored because it is not for sale,
  // and it is counted in noWorth instead. 5003 is for sale at 0, so it changes neither number.
  EXPECT_EQ(award.totalWorth, 40);
  EXPECT_EQ(award.noWorth, 1);
  std::vector<std::string> items;
  // Each item is flattened to one string so that a single comparison covers order and fields. The
  // reward sets no counts, and each item comes out as x1.
  for (const AwardClass& a : award.awardClassList)
    items.push_back(std::to_string(a.itemID) + " " + a.icon + " q" + std::to_string(a.quality) + " x" +
                    std::to_string(a.count) + " " + a.iconNum);
  EXPECT_EQ(items, (std::vector<std::string>{"5001 icon_5001 q1 x1 n5001", "5002 icon_5002 q2 x1 n5002",
                                             "5003 icon_5003 q3 x1 n5003"}));
}

// An unknown id must give the empty reward rather than fail.
TEST_F(ActivityAwardTest, AMissingRewardRowGivesAnEmptyReward) {
  const ActivityAward award = ActivityAwardAnalysis::GetAward(7999);
  EXPECT_EQ(award.diamond, 0);
  EXPECT_EQ(award.totalWorth, 0);
  EXPECT_EQ(award.noWorth, 0);
  EXPECT_TRUE(award.awardClassList.empty());
}

// Gives "id:name" in store order, which shows both the position and which record is held.
std::vector<std::string> Stored() {
  std::vector<std::string> out;
  for (const auto& info : CActivityManage::GetAllActivityInfo())
    out.push_back(std::to_string(info->activityid()) + ":" + info->name());
  return out;
}

// The store is static and the lists are compared whole, so it must hold no activities when this
// test begins.
TEST(ActivityStoreTest, ActivitiesKeepTheirFirstArrivalOrderAndAReplyReplacesTheirRecords) {
  int added = 0;
  auto subscription = CActivityManage::ActivityCallBack().Add([&] { ++added; });
  // The ids are unsorted, so the expected order can only be that of arrival. Each record is gone
  // after its pass, yet its name is read later, so the store has to keep its own copy.
  for (const int id : {30, 10, 20}) {
    auto info = Activity(id, 0, 0);
    info.set_name("first");
    CActivityManage::UpdateAddItem(&info);
  }
  EXPECT_EQ(added, 3);
  auto again = Activity(10, 0, 0);
  again.set_name("second");
  CActivityManage::UpdateAddItem(&again);
  // A null record is ignored: it neither changes the list nor raises the callback.
  CActivityManage::UpdateAddItem(nullptr);
  EXPECT_EQ(added, 3);  // a replacement raises nothing
  EXPECT_EQ(Stored(), (std::vector<std::string>{"30:first", "10:second", "20:first"}));
  EXPECT_EQ(CActivityManage::SearchItemCell(10)->name(), "second");
  EXPECT_EQ(CActivityManage::GetActivityInfo(20)->name(), "first");
  EXPECT_EQ(CActivityManage::SearchItemCell(99), nullptr);
  EXPECT_EQ(CActivityManage::GetActivityInfo(99), nullptr);
}

}  // namespace
