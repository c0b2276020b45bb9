// The rally windows over the real loopback fake server: the staggered member rows (and none of an
// earlier fill landing in another rally's table), the pushes for this and other rallies, a kick,
// the buttons by leader and state, the end of a rally told once, and the summary row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/UserRallyManager.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewRallBaseInfo.h"
#include "march/ViewRallBattleTeamDetail.h"
#include "march/ViewRallOrigin.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/WallClock.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/RallyAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;
using EmBattleType = ViewRallBaseInfo::EmBattleType;

// The uid the client is logged in as. The button cases below use it in turn as leader, member and
// target of a rally.
constexpr int64_t kUid = 880001;

class RallyWindowsTest : public testing::Test, public LoginFixture {
 protected:
  // The login reply has to be queued before LogIn asks for it. If the login fails, the assertion
  // leaves SetUp early and the test body does not run, so `rallies` is never used while null.
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Countdowns are whole seconds of the server's clock: pinned half-way through a second.
    engine::WallClock::PinSeconds(std::floor(engine::WallClock::NowSeconds()) + 0.5);
    // Read after the clock is pinned, so offsets such as now + 100 or now - 1 count from the same
    // second the windows see.
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
    rallies = std::make_unique<support::RallyAnswers>(server, support::RallyRules{});
    auto own = std::make_shared<alliance::AllianceInfo>();
    own->mutable_basic()->set_tag("OWN");
    GlobalData::RoleData()->my_AllianceUserInfo = own;
  }
  // The pin is static state and would outlive this fixture, so it is released after every test.
  void TearDown() override { engine::WallClock::Unpin(); }

  // Builds a rally that is still gathering: created 10 s ago, starting in 100 s, with no march
  // state set. Member i has uid 1000 + i and march id 5000 + i, so two teams built here share
  // member uids. The default leader 5 is neither the player nor a member.
  world::RallyTeamInfo Team(int64_t teamId, int members, int64_t leader = 5) const {
    world::RallyTeamInfo team;
    team.set_teamid(teamId);
    team.set_leaderuid(leader);
    team.set_leadername("Bo");
    team.set_targetuid(9);
    team.set_targetname("Foe");
    team.set_targettag("FOE");
    team.set_rallycreatetime(now - 10);
    team.set_rallystarttime(now + 100);
    team.mutable_leaderpostion()->set_x(130);
    team.mutable_leaderpostion()->set_y(350);
    for (int i = 0; i < members; ++i) {
      world::RallyMemberInfo& member = *team.add_member();
      member.set_uid(1000 + i);
      member.set_name("m" + std::to_string(i));
      member.set_marchid(5000 + i);
      member.set_marchstarttime(now - 5);
      member.set_arrivetime(now + 30);
    }
    return team;
  }
  // Gives a null reference when the window exists but is inactive, so a closed window and one
  // never opened both read as !Detail().
  static engine::Ref<ViewRallBattleTeamDetail> Detail() {
    auto window = UINodeManager::Instance()->GetUINode<ViewRallBattleTeamDetail>(
        UIMANAGE_MUTEX::UIMANAGE_ViewRallBattleTeamDetail);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewRallBattleTeamDetail>();
  }
  static engine::Ref<ViewSureOption> Dialog() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? dialog : engine::Ref<ViewSureOption>();
  }
  // A missing button counts as not shown, so a false result does not prove that the button exists.
  static bool Shown(const engine::Ref<widgets::UIButton>& button) {
    return button && button->gameObject().activeSelf();
  }

  int now = 0;
  std::unique_ptr<support::RallyAnswers> rallies;
};

TEST_F(RallyWindowsTest, ATeamOf12ShowsItsRowsAfterTheStaggeredDelays) {
  // The expected numbers fit 0.015 s for each full block of five rows plus 0.005 s for each place
  // inside the block: row 4 waits 0.02 s, row 5 only 0.015 s, row 10 waits 0.03 s. Rows therefore
  // do not appear strictly in index order.
  EXPECT_FLOAT_EQ(ViewRallBattleTeamDetail::RowDelay(10), 0.03f);
  EXPECT_FLOAT_EQ(ViewRallBattleTeamDetail::RowDelay(4), 0.02f);
  EXPECT_FLOAT_EQ(ViewRallBattleTeamDetail::RowDelay(5), 0.015f);
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(41, 12));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->_dicRallyMember.size(), 1u) << "the first row waits 0 s";
  struct Step {
    double to;  // seconds since the fill
    // The sample times lie between two delays, so rounding cannot tip a count. At 0.0325 s rows 0
    // to 8 and row 10 are in (10 rows), while rows 9 and 11 still wait for 0.035 s.
    std::size_t rows;
  } steps[] = {{0.0125, 3}, {0.0275, 8}, {0.0325, 10}, {0.05, 12}};
  double at = 0.0;
  for (const Step& step : steps) {
    // Frame takes the time passed since the last frame, while the steps count from the fill, so
    // the difference is passed.
    Frame(step.to - at);
    at = step.to;
    EXPECT_EQ(window->_dicRallyMember.size(), step.rows) << step.to;
  }
  EXPECT_TRUE(window->_dicRallyMember.count(1010));
}

TEST_F(RallyWindowsTest, RowsOfAnEarlierFillNeverLandInAnotherRallysTable) {
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(41, 12));
  // Stops early in the first fill, with most of its 12 rows still waiting for their delay when the
  // second rally is shown.
  Frame(0.005);
  window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(42, 2));
  Frame(0.05);
  Frame(0.05);
  EXPECT_EQ(window->_dicRallyMember.size(), 2u);
  // Both teams contain uids 1000 and 1001, and the map holds one entry per uid. A second row
  // object for the same member would not change the map's size, so the grid's children are counted
  // as well.
  EXPECT_EQ(window->m_grid->transform().childCount(), 2);
}

TEST_F(RallyWindowsTest, PushesOfAnotherTeamAreIgnoredAndItsOwnChangeAndCancelApply) {
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(41, 3));
  Frame(0.05);
  rallies->PushTeam(10035, Team(99, 1));
  rallies->PushTeam(10034, Team(99, 1));
  // Lets both pushes arrive and be handled first; without it the checks that nothing changed could
  // pass simply because nothing had come in yet.
  Settle();
  ASSERT_TRUE(Detail());
  EXPECT_EQ(window->_dicRallyMember.size(), 3u);

  // The new list is 1000, 1001 and 1004, so a single push covers a row kept, one updated, one
  // removed and one added.
  world::RallyTeamInfo changed = Team(41, 2);  // member 2 left, member 1 is renamed
  changed.mutable_member(1)->set_name("renamed");
  *changed.add_member() = Team(41, 5).member(4);
  rallies->PushTeam(10035, changed);
  // Pushes arrive asynchronously. The row of 1004 can only come from this push, so its appearance
  // shows that the change has been applied.
  ASSERT_TRUE(StepUntil([&] { return window->_dicRallyMember.count(1004) == 1; }));
  Frame();
  EXPECT_FALSE(window->_dicRallyMember.count(1002));
  EXPECT_EQ(window->_dicRallyMember.at(1001)->m_labName->text(), "renamed");

  rallies->PushTeam(10034, Team(41, 1));
  ASSERT_TRUE(StepUntil([] { return !Detail(); }));
}

TEST_F(RallyWindowsTest, AKickedMembersRowIsGoneAndNotUpdatedAgain) {
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(41, 3));
  Frame(0.05);
  world::MarchInfo march;
  march.set_uid(1001);
  march.set_marchid(5001);
  march.set_marchtype(9);
  march.set_state(3);  // sent home
  march.mutable_target()->set_x(130);
  // Calls the handler directly, without the server. Uid 1001 and march 5001 are the pair that Team
  // gave to member 1.
  window->OnChangeMarch(EmRallyMarchChange::KickMember, march);
  EXPECT_FALSE(window->_dicRallyMember.count(1001));
  window->OnChangeMarch(EmRallyMarchChange::SpeedUpMember, march);  // no row: nothing
  Frame();
  EXPECT_EQ(window->m_grid->transform().childCount(), 2);
  // A speed-up of another member moves its times.
  march.set_uid(1000);
  // The message is reused and still carries type 9 and state 3 from the kick. Member 0's arrival
  // moves from now + 30 to now + 7.
  march.set_marchid(5000);
  march.set_marchstarttime(now);
  march.set_marcharrive(now + 7);
  window->OnChangeMarch(EmRallyMarchChange::SpeedUpMember, march);
  EXPECT_EQ(window->_dicRallyMember.at(1000)->RallyMemberData.arrivetime(), now + 7);
}

// The three rallies are shown one after another without closing the window, so each fill also has
// to undo what the previous one left: the disband button shown for the first must be gone for the
// second.
TEST_F(RallyWindowsTest, TheButtonsFollowTheLeaderAndTheState) {
  // The player leads: disband, no join.
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, Team(41, 1, kUid));
  EXPECT_TRUE(Shown(window->m_btnDisband));
  EXPECT_FALSE(Shown(window->m_btnEnterRally));
  EXPECT_FALSE(Shown(window->m_btnSpeedUp));
  // Another leads and the player has joined: the join button is disabled.
  world::RallyTeamInfo joined = Team(42, 1);
  joined.mutable_member(0)->set_uid(kUid);
  window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, joined);
  EXPECT_FALSE(Shown(window->m_btnDisband));
  ASSERT_TRUE(Shown(window->m_btnEnterRally));
  EXPECT_FALSE(window->m_btnEnterRally->isEnabled());
  EXPECT_EQ(window->m_labEnterRally->text(), LanguageString::GetLang("已参与集结"));
  // A rally against the player, marching: no reinforce button, the speed-up shown.
  world::RallyTeamInfo against = Team(43, 1);
  against.set_targetuid(kUid);
  against.set_marchstate(1);
  against.set_marchstarttime(now - 5);
  against.set_marcharrivetime(now + 50);
  window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Defense, against);
  EXPECT_FALSE(Shown(window->m_btnReinforce));
  EXPECT_TRUE(Shown(window->m_btnSpeedUp));
}

TEST_F(RallyWindowsTest, ReachingTheTargetIsToldOnce) {
  world::RallyTeamInfo team = Team(41, 1);
  team.set_marchstate(1);
  team.set_marchstarttime(now - 60);
  // The arrival is already past when the window is filled, so the dialog is expected straight from
  // the show call, before any frame or tick.
  team.set_marcharrivetime(now - 1);
  auto window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(EmBattleType::Attack, team);
  ASSERT_TRUE(window);
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Dialog()->m_contentLabel->text(), LanguageString::GetLang("集结军已对目标[FOE]Foe发动攻击"));
  EXPECT_TRUE(window->_rallyTeamInfo->IsFinish);
  // The first dialog is closed before the next tick; otherwise a second telling could not be told
  // apart from the first.
  Dialog()->SureOnClick();
  window->Tick();
  Frame();
  EXPECT_FALSE(Dialog()) << "told once";
  EXPECT_FALSE(Detail());
}

TEST_F(RallyWindowsTest, TheWaitTimeWindowSendsNothingWithoutAWait) {
  world::PointInfo target;
  target.set_k(7);
  target.set_x(200);
  target.set_y(300);
  int sent = 0;
  auto window = ViewRallOrigin::ShowRallTimeChose(target, [&](const auto&, const auto&, float) { ++sent; });
  ASSERT_TRUE(window);
  Frame();
  EXPECT_EQ(window->m_labTarget->text(), "K:7 X:200 Y:300");
  window->SureOnClick();
  Frame();
  auto send = ViewMarchTroops::Instance();
  EXPECT_FALSE(send && send->gameObject().activeSelf()) << "no wait: no send window";
  // A text that is no number and a zero both count as no wait.
  EXPECT_EQ(ViewRallOrigin::WaitOf("900"), 900);
  EXPECT_FALSE(ViewRallOrigin::WaitOf("abc"));
  EXPECT_FALSE(ViewRallOrigin::WaitOf("0"));
  // Sets the chosen wait directly on the window, after which the same button does open the send
  // window, in rally mode.
  window->_timeRall = 900;
  window->SureOnClick();
  Frame();
  send = ViewMarchTroops::Instance();
  ASSERT_TRUE(send && send->gameObject().activeSelf());
  EXPECT_EQ(send->_cropsType, EmCropsType::RALLY);
}

TEST_F(RallyWindowsTest, TheSummaryRowCallsItsRemoveOnceWhenTheTimeIsOver) {
  auto info = engine::GameObject::Create("row")->AddComponent<ViewRallBaseInfo>();
  world::RallyTeamInfo team = Team(41, 1);
  team.set_rallystarttime(now - 1);  // gathered: waiting, no time left
  int removed = 0;
  info->Init(ViewRallBaseInfo::kTabDefense, team, [&](const world::RallyTeamInfo&) { ++removed; });
  EXPECT_EQ(info->BattleType, EmBattleType::Defense);
  // Both ticks find the start time passed, so the second would call the remove callback again if
  // the row did not remember the first.
  info->Tick();
  info->Tick();
  EXPECT_EQ(removed, 1);
}

}  // namespace
