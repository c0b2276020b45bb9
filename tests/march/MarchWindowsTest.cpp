// The march tips and detail windows and the rows of the march queue: which buttons the tips
// offer for whose march, the countdown refreshed each second, the speed-up through the march's
// mirrored queue, the soldiers and heroes of a march, and the rows' timers, texts and target
// types.
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/EmMarch.h"
#include "march/MarchInfoItem.h"
#include "march/ViewMarchDetailInfo.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchReturnTips.h"
#include "platform/engine/WallClock.h"
#include "player/ViewSpeedUp.h"
#include "tests/net/LoginFixture.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;

// The default owner in March(). The tips treat a march with this uid as the player's own, so it
// has to match the role that the login reply sets up; uid 4 in the first test stands for somebody
// else.
constexpr int64_t kOwnUid = 880001;

class MarchWindowsTest : public testing::Test, public LoginFixture {
 protected:
  // The login reply must be scripted before LogIn() asks for it, and `now` is read after the clock
  // is pinned, so the times March() builds from it agree with the countdowns to the second.
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Countdowns are whole seconds of the server's clock: pinned on a whole second, they move
    // only when the test moves the clock.
    engine::WallClock::PinSeconds(engine::WallClock::NowSeconds());
    now = GlobalData::GetServerTimeSecond();
  }
  // The pin is static state of WallClock rather than of the fixture, so without this it would
  // carry over into whatever test runs next in the process.
  void TearDown() override { engine::WallClock::Unpin(); }

  // Builds a march that left at `now` from 120,342 and reaches 130,350 ten seconds later. A
  // homecoming time (`now` + 20) is set for RETURNING alone; in the other states it stays 0.
  world::MarchInfo March(int64_t id, EmMarchState state, int64_t uid = kOwnUid) const {
    world::MarchInfo m;
    m.set_marchid(id);
    m.set_uid(uid);
    m.set_name("Ada");
    m.set_marchtype(static_cast<int>(EmMarchType::Encampment));
    m.set_state(static_cast<int>(state));
    m.mutable_startpoint()->set_x(120);
    m.mutable_startpoint()->set_y(342);
    m.mutable_target()->set_x(130);
    m.mutable_target()->set_y(350);
    m.set_marchstarttime(static_cast<int>(now));
    m.set_marcharrive(static_cast<int>(now + 10));
    m.set_returnstarttime(static_cast<int>(now));
    m.set_returnarrivetime(state == EmMarchState::RETURNING ? static_cast<int>(now + 20) : 0);
    return m;
  }
  // Null both when the window was never made and when it exists but is inactive, so a test can
  // read null as "closed". Call it again after every step instead of keeping the result across a
  // close.
  static engine::Ref<ViewMarchReturnTips> Tips() {
    auto tips = UINodeManager::Instance()->GetUINode<ViewMarchReturnTips>(
        UIMANAGE_MUTEX::UIMANAGE_ViewMarchReturnTips);
    return tips && tips->gameObject().activeSelf() ? tips : engine::Ref<ViewMarchReturnTips>();
  }
  // A group that is null counts as hidden, so expecting false does not prove that the group
  // exists.
  static bool Shown(const engine::Ref<engine::GameObject>& group) { return group && group->activeSelf(); }
  static std::string Countdown(int64_t seconds) {
    return LanguageString::GetLang("XX_022") + TimeTransition::GetTime(seconds);
  }
  static engine::Ref<ViewMarchQue> Queue() { return ViewMarchQue::Instance(); }

  int64_t now = 0;
};

TEST_F(MarchWindowsTest, TheTipsOfferRecallOnTheWayOutSpeedUpOnTheWayHomeAndNothingForOthers) {
  struct Case {
    const char* what;
    world::MarchInfo march;
    bool march_group, upSpeed;
  };
  const Case cases[] = {
      {"own, marching", March(801, EmMarchState::MARCHING), true, false},
      {"own, returning", March(802, EmMarchState::RETURNING), false, true},
      {"another player's", March(803, EmMarchState::MARCHING, 4), false, false},
  };
  // The cases reuse the window without closing it, so each one also checks that buttons left over
  // from the case before are switched off: _march is on for 801 and has to be off again for 802.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewMarchReturnTips::ShowViewMarchReturnTips(c.march);
    Frame();
    auto tips = Tips();
    ASSERT_TRUE(tips);
    EXPECT_EQ(Shown(tips->_march), c.march_group);
    EXPECT_EQ(Shown(tips->_upSpeed), c.upSpeed);
    EXPECT_EQ(tips->_nameLabel->text(), "Ada");
    EXPECT_EQ(tips->_target->text(), LanguageString::GetLang("XJGL_ui_001") + " X:130 Y:350");
    EXPECT_FALSE(tips->_arriveTime->text().empty()) << "it still counts down";
  }
  // The tips for march 803 are still open here, so the arrived march has to close a visible
  // window, not merely fail to open one.
  ViewMarchReturnTips::ShowViewMarchReturnTips(March(804, EmMarchState::ARRIVED));
  Frame();
  EXPECT_FALSE(Tips()) << "a march that has arrived closes the tips at once";
}

// Two clocks are at work: the frame lengths decide when the label refreshes, the pinned wall clock
// decides what it shows. Three frames of 0.3 s make 0.9 s and leave the old text; the fourth makes
// 1.2 s, and 10 - 1 = 9 appears.
TEST_F(MarchWindowsTest, TheArrivalLabelRefreshesAtTheFirstFrameThenEachSecondAndClosesAtZero) {
  ViewMarchReturnTips::ShowViewMarchReturnTips(March(805, EmMarchState::MARCHING));
  Frame();
  ASSERT_TRUE(Tips());
  EXPECT_EQ(Tips()->_arriveTime->text(), Countdown(10));
  engine::WallClock::Advance(std::chrono::seconds(1));
  for (int i = 0; i < 3; ++i) Frame(0.3);
  EXPECT_EQ(Tips()->_arriveTime->text(), Countdown(10)) << "not yet a second since the last refresh";
  Frame(0.3);
  EXPECT_EQ(Tips()->_arriveTime->text(), Countdown(9));
  engine::WallClock::Advance(std::chrono::seconds(9));
  // Four frames add 1.2 s, enough for one more refresh, which finds 10 - 1 - 9 = 0 seconds left.
  for (int i = 0; i < 4; ++i) Frame(0.3);
  EXPECT_FALSE(Tips()) << "no time left closes it";
}

// The click looks the march up by id in the march queue. The same click is made twice, and the
// record added by UpdateMarchQue in between is the one thing that changes its outcome.
TEST_F(MarchWindowsTest, SpeedUpOpensTheMirroredQueueOfTheMarchAndWithoutOneDoesNothing) {
  ViewMarchReturnTips::ShowViewMarchReturnTips(March(806, EmMarchState::MARCHING));
  Frame();
  ASSERT_TRUE(Tips());
  Tips()->UpSpeedOnClick();
  Frame();
  EXPECT_TRUE(Tips()) << "no record for the march: the window stays";
  world::UserMarchInfo own;
  *own.mutable_marchinfo() = March(806, EmMarchState::MARCHING);
  UIManager::Instance()->UpdateMarchQue(own);
  Tips()->UpSpeedOnClick();
  Frame();
  EXPECT_FALSE(Tips());
  auto speed = UINodeManager::Instance()->GetUINode<ViewSpeedUp>(UIMANAGE_MUTEX::SpeedUp);
  ASSERT_TRUE(speed);
  EXPECT_TRUE(speed->gameObject().activeSelf());
}

TEST_F(MarchWindowsTest, TheDetailsListTheSoldiersByKindAndTheHeroesAboveZero) {
  world::UserMarchInfo march;
  *march.mutable_marchinfo() = March(807, EmMarchState::MARCHING);
  auto* army = march.add_army();
  army->set_armyid(1001);
  army->set_armynum(40);
  march.add_hero(0);
  march.add_hero(1001);
  auto window = ViewMarchDetailInfo::ShowMarchDetailInfo(march);
  ASSERT_TRUE(window);
  Frame();
  // Soldiers: a title and one row; heroes: a title, then the hero group.
  ASSERT_EQ(window->_grid->childCount(), 4);
  auto row = window->_grid->GetChild(1)->gameObject().GetComponent<StatisticsGridContent>();
  ASSERT_TRUE(row);
  EXPECT_EQ(window->_heroGrid->childCount(), 1) << "hero id 0 is skipped";
  // The hero grid lies two levels below the main grid, inside the hero group, which is why one
  // hero does not add a fifth child to _grid.
  EXPECT_EQ(window->_heroGrid->parent()->parent(), window->_grid.Get());
  // The first window is hidden before the second is shown, so that the counts for the bare march
  // are not taken with the first one still open.
  UINodeManager::Instance()->HideUINode(UIMANAGE_MUTEX::ShowMarchDetailInfo, 0.0f);
  Frame();

  world::UserMarchInfo empty;
  *empty.mutable_marchinfo() = March(808, EmMarchState::MARCHING);
  // A hero list holding nothing but id 0 must count as empty: neither the hero title nor its group
  // may appear, and with no army there is no soldier title either.
  empty.add_hero(0);
  auto bare = ViewMarchDetailInfo::ShowMarchDetailInfo(empty);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->_grid->childCount(), 0);
}

// The queue is keyed by march id: the second, identical update has to find the row of 809 and
// refresh it, so the row count and the number label both stay at 1.
TEST_F(MarchWindowsTest, ANewMarchGetsOneRowUnderTheGridAndShowsTheList) {
  ASSERT_TRUE(Queue());
  EXPECT_FALSE(Queue()->_tsMarchQue->activeSelf());
  world::UserMarchInfo march;
  *march.mutable_marchinfo() = March(809, EmMarchState::MARCHING);
  march.set_targettype(0);
  march.add_army()->set_armynum(7);
  UIManager::Instance()->UpdateMarchQue(march);
  UIManager::Instance()->UpdateMarchQue(march);
  Frame();
  EXPECT_EQ(Queue()->_tabMarchInfo->childCount(), 1);
  EXPECT_TRUE(Queue()->_tsMarchQue->activeSelf());
  EXPECT_EQ(Queue()->_labQueNum->text(), "1");
  auto row = Queue()->Find(809)->item;
  ASSERT_TRUE(row);
  EXPECT_EQ(row->_labType->text(), LanguageString::GetLang("XJGL_type_001"));
  EXPECT_EQ(row->_labNum->text(), LanguageString::GetLang("XJGL_ui_002") + "7");
  EXPECT_EQ(row->_sprType->spriteName(), "marching");
  EXPECT_EQ(row->_labTimer->text(), TimeUtil::GetDDHHMMSS(text::TimeSpan::FromSeconds(10), ':'));
}

// The speed is per hour: 36000 / 3600 = 10 a second, times 100 s gives 1000, which the load of 500
// caps, hence "500/500".
TEST_F(MarchWindowsTest, AGatheringRowAlternatesBetweenTimeAndAmountNeverAboveTheLoad) {
  world::UserMarchInfo march;
  *march.mutable_marchinfo() = March(810, EmMarchState::GATHERING);
  march.set_targettype(3);
  march.set_gatherspeed(36000);  // 10 a second
  march.set_armyload(500);
  march.set_gatherstarttime(static_cast<int>(now - 100));  // 1000 gathered at that speed
  UIManager::Instance()->UpdateMarchQue(march);
  auto row = Queue()->Find(810)->item;
  ASSERT_TRUE(row);
  const std::string amount = LanguageString::GetLang("XJGL_ui_003") + ":500/500";
  std::vector<std::string> seen;
  // Only changes of text are recorded. The wall clock is pinned, so the time text does not tick by
  // itself and a new entry means the row switched between time and amount. Three entries prove it
  // switched there and back.
  for (int i = 0; i < 600; ++i) {  // 12 s of 20 ms frames
    Frame(0.02);
    const std::string& text = row->_labTimer->text();
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  }
  ASSERT_GE(seen.size(), 3u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    const bool isAmount = seen[i] == amount;
    const bool isTime = seen[i].starts_with(row->GetTimeDesc());
    EXPECT_TRUE(isAmount || isTime) << seen[i];
    if (i > 0) {
      EXPECT_NE(seen[i] == amount, seen[i - 1] == amount) << "the two texts take turns";
    }
  }
}

// Type 9 has no case of its own. The odd march goes in first, so a failure while filling its row
// would show up as a missing or unlabelled row for 812.
TEST_F(MarchWindowsTest, AnUnknownTargetTypeLeavesItsRowAndTheOthersGoOn) {
  world::UserMarchInfo odd;
  *odd.mutable_marchinfo() = March(811, EmMarchState::MARCHING);
  odd.set_targettype(9);
  world::UserMarchInfo next;
  *next.mutable_marchinfo() = March(812, EmMarchState::MARCHING);
  next.set_targettype(3);
  UIManager::Instance()->UpdateMarchQue(odd);
  UIManager::Instance()->UpdateMarchQue(next);
  Frame();
  ASSERT_TRUE(Queue()->Find(811) && Queue()->Find(811)->item);
  ASSERT_TRUE(Queue()->Find(812) && Queue()->Find(812)->item);
  EXPECT_EQ(Queue()->Find(812)->item->_labType->text(), LanguageString::GetLang("XJGL_type_001"));
  EXPECT_EQ(Queue()->QueNum(), 2);
}

// Start and arrival are both `now` + 5, so the progress would be -5 / 0. The bar has to show 0
// instead of an infinite or undefined value.
TEST_F(MarchWindowsTest, AnEmptyMarchShowsAnEmptyBarNeverDividing) {
  world::UserMarchInfo march;
  *march.mutable_marchinfo() = March(813, EmMarchState::MARCHING);
  march.mutable_marchinfo()->set_marcharrive(static_cast<int>(now + 5));
  march.mutable_marchinfo()->set_marchstarttime(static_cast<int>(now + 5));  // no length
  UIManager::Instance()->UpdateMarchQue(march);
  Frame();
  auto row = Queue()->Find(813)->item;
  ASSERT_TRUE(row && row->_barTimer);
  EXPECT_EQ(row->_barTimer->value(), 0.0f);
}

}  // namespace
