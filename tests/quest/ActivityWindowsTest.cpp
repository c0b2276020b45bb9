// The activity windows over the real loopback fake server: the events button from the citadel
// level, the list of the activities not in the phase None with their texts, sliders and
// countdowns, two requests in flight each with its own callback, the solo window's score,
// category tiles and reward rows, and the ranking window's rank texts.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/proto/activity.pb.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "quest/CActivityManage.h"
#include "quest/ViewActivity.h"
#include "quest/ViewActivityPreview.h"
#include "quest/ViewActivityRankingAward.h"
#include "quest/ViewActivitySolo.h"
#include "tests/city/BuildingFixture.h"
#include "tests/support/ActivityAnswers.h"
#include "ui/TsTools.h"

namespace {

using namespace logintest;
using namespace buildingtest;
using widgets::TouchDriver;

constexpr int kActivityCmd = 901;

std::string Label(const engine::Transform* root, std::string_view path) {
  auto label = TsTools::FindChildCom<widgets::UILabel>(root, path);
  return label ? label->text() : "<none>";
}

bool Shown(const engine::Transform* root, std::string_view path) {
  auto found = root->Find(path);
  return found && found->gameObject().activeSelf();
}

class ActivityWindowsTest : public testing::Test, public BuildingFixture {
 protected:
  void SetUp() override {
    // Pinned half-way through a second: the countdowns read whole seconds of the server clock.
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
    // The server's clock runs two minutes ahead of the device's.
    SetCityTables();
    auto reply = SampleReply();
    reply.clear_buildings();
    reply.clear_queues();
    *reply.add_buildings() = Record(1, kHeadquarters1 + 3);  // level 4: "event_castle_min"
    reply.set_servertime(static_cast<int>(engine::WallClock::NowSeconds() + 120));
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::AddActivityAnswers(server, reply);
    ASSERT_TRUE(LogIn());
  }

  engine::Ref<ViewActivity> Button() {
    ViewActivity::Show();
    Frame();
    return registry->GetUINode<ViewActivity>(UIMANAGE_MUTEX::UIMANAGE_ViewActivity);
  }
  // Taps the events button and waits until the list opened.
  engine::Ref<ViewActivityPreview> OpenList() {
    auto button = Button();
    if (!button || !button->m_activityBtn) return {};
    TouchDriver::Click(*button->m_activityBtn);
    StepUntil([&] { return List() && List()->gameObject().activeSelf(); });
    Frame();
    return List();
  }
  engine::Ref<ViewActivityPreview> List() const {
    return registry->GetUINode<ViewActivityPreview>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityPreview);
  }
  engine::Ref<ActivityItem> Entry(int activityId) {
    for (const auto& entry : List()->m_itemList)
      if (auto item = entry->gameObject().GetComponent<ActivityItem>();
          item && item->m_info->activityid() == activityId)
        return item;
    return {};
  }
  engine::Ref<ViewActivitySolo> Solo() const {
    return registry->GetUINode<ViewActivitySolo>(UIMANAGE_MUTEX::UIMANAGE_ViewActivitySolo);
  }
  // Runs frames of `step` seconds, the server clock moving with them, for `seconds` in all.
  void Run(double seconds, double step = 0.25) {
    for (double passed = 0; passed < seconds; passed += step) {
      engine::WallClock::Advance(std::chrono::milliseconds(static_cast<int64_t>(step * 1000)));
      Frame(step);
    }
  }
};

TEST_F(ActivityWindowsTest, TheEventsButtonShowsFromTheCitadelLevel) {
  auto button = Button();
  ASSERT_TRUE(button && button->m_activityBtn);
  EXPECT_TRUE(button->m_activityBtn->activeSelf());
  RefillWith({Record(1, kHeadquarters1 + 2)});  // level 3
  EXPECT_FALSE(button->m_activityBtn->activeSelf());
  RefillWith({Record(1, kHeadquarters1 + 9)});
  EXPECT_TRUE(button->m_activityBtn->activeSelf());
}

TEST_F(ActivityWindowsTest, TheListShowsTheActivitiesInNoticeOpeningAndResult) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  EXPECT_EQ(Packets(kActivityCmd).size(), 1u);
  EXPECT_EQ(Decode<common::LongInfo>(Packets(kActivityCmd).front()).value(), 1);
  std::vector<int> ids;
  for (const auto& entry : list->m_itemList)
    ids.push_back(entry->gameObject().GetComponent<ActivityItem>()->m_info->activityid());
  EXPECT_EQ(
      ids, (std::vector<int>{support::kActivityNotice, support::kActivityOpening, support::kActivityResult}));
  EXPECT_EQ(CActivityManage::GetAllActivityInfo().size(), 5u);  // the store keeps all five

  const auto& opening = Entry(support::kActivityOpening)->transform();
  EXPECT_EQ(Label(&opening, "Name"), "Builder's Race");
  EXPECT_EQ(Label(&opening, "Des"), "Build and upgrade to earn points");
  EXPECT_EQ(Label(&opening, "NextStage"), "250 points to the next stage");
  EXPECT_EQ(Label(&opening, "TimeTitle"), "剩余时间");
  EXPECT_EQ(Label(&opening, "Time"), "02:00:04");  // 7205 s less one frame
  EXPECT_FLOAT_EQ(TsTools::FindChildCom<widgets::UISlider>(&opening, "Slider")->value(), 350.0f / 600);
  EXPECT_FLOAT_EQ(TsTools::FindChildCom<widgets::UISlider>(&opening, "SliderStage")->value(), 0.33f);
  EXPECT_FALSE(Shown(&opening, "Tips"));

  const auto& notice = Entry(support::kActivityNotice)->transform();
  EXPECT_EQ(Label(&notice, "TimeTitle"), "倒数时间");
  EXPECT_EQ(Label(&notice, "Time"), "01:29");
  EXPECT_FALSE(Shown(&notice, "NextStage"));
  EXPECT_FALSE(Shown(&notice, "Slider"));

  const auto& result = Entry(support::kActivityResult)->transform();
  EXPECT_FALSE(Shown(&result, "Time"));
  EXPECT_FALSE(Shown(&result, "TimeTitle"));
  EXPECT_FALSE(Shown(&result, "NextStage"));
}

TEST_F(ActivityWindowsTest, ANoticeEntryCountsDownAndBecomesOpening) {
  ASSERT_TRUE(OpenList());
  auto notice = Entry(support::kActivityNotice);
  Run(30);
  EXPECT_EQ(Label(&notice->transform(), "Time"), "00:59");
  EXPECT_EQ(notice->m_openType, ActivityEnum::Notice);
  Run(60.25);
  EXPECT_EQ(notice->m_openType, ActivityEnum::Opening);
  EXPECT_EQ(Label(&notice->transform(), "TimeTitle"), "剩余时间");
  EXPECT_TRUE(Shown(&notice->transform(), "NextStage"));
}

TEST_F(ActivityWindowsTest, ANoticeCountdownAheadOfTheServerClockWaitsForTheStart) {
  ASSERT_TRUE(OpenList());
  auto notice = Entry(support::kActivityNotice);
  // The frames run out the countdown while the server clock stands: the entry reads the clock
  // again, which is still before the start, and counts down anew.
  for (int frame = 0; frame < 361; ++frame) Frame(0.25);
  EXPECT_EQ(notice->m_openType, ActivityEnum::Notice);
  EXPECT_GT(notice->m_countdown.seconds, 89.0f);
  EXPECT_EQ(Label(&notice->transform(), "Time"), "01:29");
  EXPECT_EQ(Label(&notice->transform(), "TimeTitle"), "倒数时间");
  EXPECT_FALSE(Shown(&notice->transform(), "NextStage"));
  // With the clock moving it opens once the clock has reached the start.
  Run(91);
  EXPECT_EQ(notice->m_openType, ActivityEnum::Opening);
  EXPECT_EQ(Label(&notice->transform(), "TimeTitle"), "剩余时间");
}

TEST_F(ActivityWindowsTest, ATapInNoticeOpensNothingAndInOpeningTheSoloWindow) {
  ASSERT_TRUE(OpenList());
  TouchDriver::Click(Entry(support::kActivityNotice)->gameObject());
  Frame();
  EXPECT_FALSE(Solo() && Solo()->gameObject().activeSelf());
  TouchDriver::Click(Entry(support::kActivityResult)->gameObject());
  Frame();
  ASSERT_TRUE(Solo() && Solo()->gameObject().activeSelf());
  EXPECT_EQ(ViewActivitySolo::m_activityInfo()->activityid(), support::kActivityResult);
  EXPECT_FALSE(Shown(&Solo()->transform(), "Top/TimeBG"));
}

TEST_F(ActivityWindowsTest, TwoRequestsInFlightEachRunTheirOwnCallback) {
  std::vector<std::string> ran;
  int added = 0;
  auto subscription = CActivityManage::ActivityCallBack().Add([&] { ++added; });
  CActivityManage::SendActivity([&] { ran.push_back("first"); });
  CActivityManage::SendActivity([&] { ran.push_back("second"); });
  ASSERT_TRUE(StepUntil([&] { return ran.size() == 2; }));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(added, 5);  // the second reply replaces the five records
  EXPECT_EQ(CActivityManage::GetAllActivityInfo().size(), 5u);
}

TEST_F(ActivityWindowsTest, TheSoloWindowShowsTheScoreTilesAndStageRewards) {
  ASSERT_TRUE(OpenList());
  TouchDriver::Click(Entry(support::kActivityOpening)->gameObject());
  Frame();
  auto solo = Solo();
  ASSERT_TRUE(solo);
  const auto* view = &solo->transform();
  EXPECT_EQ(Label(view, "Top/TitleLabel"), "Builder's Race");
  EXPECT_EQ(Label(view, "Top/TimeBG/TimeTitleLabel"), "Time left");
  EXPECT_EQ(Label(view, "Top/TimeBG/TimeLabel"), "02:00:04");
  EXPECT_EQ(Label(view, "Score/CurrentScore/Score"), "350");
  EXPECT_EQ(Label(view, "Score/NextStageScore/Score"), "250");
  EXPECT_EQ(Label(view, "Score/SliderStage/Split1/Score"), "100");
  EXPECT_EQ(Label(view, "Score/SliderStage/Split2/Score"), "300");
  EXPECT_EQ(Label(view, "Score/SliderStage/Split3/Score"), "600");

  // Quest types 1 and 2 share a category: two tiles.
  ASSERT_EQ(solo->m_typeItems.size(), 2u);
  EXPECT_EQ(Label(solo->m_typeItems[0].Get(), "Name"), "Building");
  EXPECT_EQ(Label(solo->m_typeItems[1].Get(), "Name"), "Training");
  TouchDriver::Click(*solo->m_typeItems[0], "BG");
  EXPECT_TRUE(Shown(view, "TypeDecriptPanel"));
  EXPECT_EQ(Label(view, "TypeDecriptPanel/DecriptLabel"), "Build a level {0} farm\nUpgrade any building");

  // Per stage: the score row, the special row (gold or items not for sale) and the items.
  const std::vector<float> heights{55, 55, 100, 55, 55, 100, 55, 55, 100};
  EXPECT_EQ(solo->m_awardRows.m_heights, heights);
  ASSERT_EQ(solo->m_awardRows.m_rows.size(), 9u);
  EXPECT_EQ(Label(solo->m_awardRows.m_rows[0].Get(), "Score"), "Stage reward at 100 points");
  EXPECT_EQ(Label(solo->m_awardRows.m_rows[1].Get(), "Diamond/Count"), "x10");
  EXPECT_TRUE(Shown(solo->m_awardRows.m_rows[1].Get(), "Diamond"));
  EXPECT_EQ(Label(solo->m_awardRows.m_rows[1].Get(), "Worth"), "2 items not for sale");
  EXPECT_FALSE(Shown(solo->m_awardRows.m_rows[4].Get(), "Diamond"));
  EXPECT_EQ(TsTools::FindChildCom<widgets::UIGridExtend>(view, "AwardBG/AwardScrollView/Grid")
                ->m_cellHeightList.size(),
            9u);

  ViewActivitySolo::CloseView();
  Frame();
  TouchDriver::Click(Entry(support::kActivityOpening)->gameObject());
  Frame();
  EXPECT_EQ(solo->m_awardRows.m_rows.size(), 9u);  // reopened: each row once
  EXPECT_EQ(solo->m_typeItems.size(), 2u);
}

TEST_F(ActivityWindowsTest, TheRankingWindowShowsItsRankTexts) {
  ASSERT_TRUE(OpenList());
  TouchDriver::Click(Entry(support::kActivityOpening)->gameObject());
  Frame();
  ASSERT_TRUE(TouchDriver::Click(Solo()->transform(), "Title/AwardBtn"));
  Frame();
  auto ranking =
      registry->GetUINode<ViewActivityRankingAward>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityRankingAward);
  ASSERT_TRUE(ranking);
  EXPECT_EQ(Label(&ranking->transform(), "Top/DescriptLabel"), "Rewards go by rank at the end of the event");
  std::vector<std::string> titles;
  for (const auto& row : ranking->m_awardRows.m_rows)
    if (auto title = TsTools::FindChildCom<widgets::UILabel>(row, "Title")) titles.push_back(title->text());
  EXPECT_EQ(titles, (std::vector<std::string>{"第1名", "第2~5名", "第6~20名"}));
  // Reward 3 (three items, four to a line), 1 (two) and 2 (one): every one has a special row.
  EXPECT_EQ(ranking->m_awardRows.m_heights, (std::vector<float>{55, 55, 100, 55, 55, 100, 55, 55, 100}));
  ASSERT_TRUE(TouchDriver::Click(Solo()->transform(), "Top/InfoBtn"));
  Frame();
  auto intro =
      registry->GetUINode<ViewActivityIntroduction>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityIntroduction);
  ASSERT_TRUE(intro);
  EXPECT_EQ(Label(&intro->transform(), "Top/DescriptLabel"), "About the event");
}

}  // namespace
