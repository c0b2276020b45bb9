// The incoming-march warnings over the real loopback fake server: reports that are stored and
// dropped, conflicts with the player's own marches, replacing and removing reports, and the
// badge's count and icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "march/CMarchManage.h"
#include "march/ViewMarchQue.h"
#include "march/ViewWaringMarch.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;

constexpr int kMarchCmd = 143;

struct Change {
  int change;
  int64_t marchId;
  int marchType;
};

class WarningMarchTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), no alliance
    ASSERT_TRUE(LogIn());
    // Pinned half-way through a second: the left times read back are the ones written.
    engine::WallClock::Pin(engine::WallClock::TimePoint(
        std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::MarchRules rules;
    const int at = now;
    rules.now = [at] { return at; };
    marches = std::make_unique<support::MarchAnswers>(server, rules);
    testsupport::SetEffectBuffs({testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(61, 5);
    ManagerScene::currentSceneState() = EmSceneState::Castle;
    ViewWaringMarch::ShowViewWaringMarch();
    Frame();
    ASSERT_TRUE(ViewWaringMarch::Instance());
    subscription =
        ViewWaringMarch::onChangeWaringMarch().Add([this](int change, const world::WatchtowerInfo& info) {
          changes.push_back({change, info.marchid(), info.marchtype()});
        });
  }
  void TearDown() override { engine::WallClock::Unpin(); }

  world::WatchtowerInfo Report(int64_t id, int type, int state, int arriveIn, int x = 120, int y = 342,
                               const std::string& tag = "") const {
    world::WatchtowerInfo info;
    info.set_marchid(id);
    info.set_marchtype(type);
    info.set_state(state);
    info.set_marchstarttime(now - 10);
    info.set_marcharrive(now + arriveIn);
    info.mutable_target()->set_x(x);
    info.mutable_target()->set_y(y);
    info.set_tag(tag);
    return info;
  }
  // Pushes a report as 10021 and waits until the client has read it (the next push of the test
  // goes after it, so a dropped report is told by the marker report behind it; the marker is a
  // rally, a kind without a badge icon).
  void Push(const world::WatchtowerInfo& info) {
    marches->PushIncoming(info);
    world::WatchtowerInfo marker = Report(kMarker, 8, 1, 600);
    marches->PushIncoming(marker);
    ASSERT_TRUE(StepUntil([&] { return ViewWaringMarch::DicWarningMarch().ContainsKey(kMarker); }));
    marker.set_state(3);
    marches->PushIncoming(marker);
    ASSERT_TRUE(StepUntil([&] { return !ViewWaringMarch::DicWarningMarch().ContainsKey(kMarker); }));
    std::erase_if(changes, [](const Change& c) { return c.marchId == kMarker; });
  }
  // An own march to (x, y), marching, in the queue.
  void OwnMarch(int x, int y) {
    auto queue = ViewMarchQue::Instance();
    ASSERT_TRUE(queue);
    const std::size_t rows = queue->UserMarchesDictionary().size();
    world::WorldMarchReq req;
    req.set_marchtype(world::WorldMarchReq::ENCAMP);
    req.set_x(x);
    req.set_y(y);
    ASSERT_TRUE(Sent(kMarchCmd, [&] {
      CMarchManage::SendWordMarchReq(req, Network::TCPGameServerCmds::MARCH_WORLD_POINT);
    }));
    ASSERT_TRUE(StepUntil([&] { return queue->UserMarchesDictionary().size() > rows; }));
  }
  static std::string Badge() {
    auto hud = ViewWaringMarch::Instance();
    return hud && hud->LabWarningNum ? hud->LabWarningNum->text() : "?";
  }
  static bool BadgeShown() {
    auto hud = ViewWaringMarch::Instance();
    return hud && hud->_tsWarning && hud->_tsWarning->gameObject().activeSelf();
  }
  static std::string Icon() {
    auto hud = ViewWaringMarch::Instance();
    return hud && hud->SprType ? hud->SprType->spriteName() : "?";
  }
  static void JoinAlliance(const std::string& tag) {
    auto alliance = std::make_shared<alliance::AllianceInfo>();
    alliance->mutable_basic()->set_tag(tag);
    GlobalData::RoleData()->my_AllianceUserInfo = alliance;
  }

  static constexpr int64_t kMarker = 999999;
  int now = 0;
  std::unique_ptr<support::MarchAnswers> marches;
  std::vector<Change> changes;
  engine::Subscription subscription;
};

TEST_F(WarningMarchTest, ReportsOfFinishedMarchesAndRalliesNotSetOutAreNotStored) {
  engine::LogCapture log;
  Push(Report(1, 2, 1, 0));    // arrives now: time up
  Push(Report(2, 2, 3, 300));  // already returning
  Push(Report(3, 8, 0, 300));  // a rally still gathering
  EXPECT_TRUE(ViewWaringMarch::DicWarningMarch().empty());
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "march 1type2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "被集结但是敌方军团没有出发！"));

  Push(Report(3, 8, 1, 300));  // the same rally, set out
  ASSERT_NE(ViewWaringMarch::DicWarningMarch().Find(3), nullptr);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].change, ViewWaringMarch::kAdded);
}

TEST_F(WarningMarchTest, AHostileMarchAtTheTargetOfAnOwnMarchOnItsWayIsAConflict) {
  OwnMarch(130, 342);
  OwnMarch(140, 342);
  const auto own = ViewMarchQue::Instance()->UserMarchesDictionary();
  ASSERT_EQ(own.size(), 2u);
  const world::MarchInfo first = own[0].key->record;
  // The first own march turns home: it no longer counts, the second still does.
  marches->PushNextState(first.marchid());
  marches->PushNextState(first.marchid());
  ASSERT_TRUE(StepUntil([&] { return own[0].key->record.state() == 3; }));

  Push(Report(11, 2, 1, 900, 130, 342));  // at the returning march's point
  Push(Report(12, 2, 1, 900, 140, 342));  // at the marching one's
  const auto* plain = ViewWaringMarch::DicWarningMarch().Find(11);
  const auto* conflict = ViewWaringMarch::DicWarningMarch().Find(12);
  ASSERT_TRUE(plain && conflict);
  EXPECT_EQ(plain->marchtype(), 2);
  EXPECT_EQ(conflict->marchtype(), 99);
  const world::MarchInfo second = own[1].key->record;
  EXPECT_EQ(conflict->marcharrive(), second.marcharrive());
  EXPECT_EQ(conflict->marchstarttime(), second.marchstarttime());

  // A friend's march at the same point is no conflict.
  JoinAlliance("ABC");
  Push(Report(13, 6, 1, 900, 140, 342, "ABC"));
  EXPECT_EQ(ViewWaringMarch::DicWarningMarch().Find(13)->marchtype(), 6);

  // A later report of the conflict is stored as sent.
  Push(Report(12, 2, 1, 800, 140, 342));
  EXPECT_EQ(ViewWaringMarch::DicWarningMarch().Find(12)->marchtype(), 2);
  EXPECT_EQ(changes.back().change, ViewWaringMarch::kReplaced);
}

TEST_F(WarningMarchTest, AReturningReportRemovesItsWarningAndTheFrameStepRemovesFinishedOnes) {
  Push(Report(21, 2, 1, 600));
  Push(Report(22, 1, 1, 2));
  ASSERT_EQ(ViewWaringMarch::DicWarningMarch().size(), 2u);
  EXPECT_EQ(Badge(), "2");
  EXPECT_TRUE(BadgeShown());

  Push(Report(21, 2, 3, 600));
  EXPECT_FALSE(ViewWaringMarch::DicWarningMarch().ContainsKey(21));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().change, ViewWaringMarch::kRemoved);
  EXPECT_EQ(changes.back().marchId, 21);
  EXPECT_EQ(Badge(), "1");

  // Scout 22 arrives after two seconds: the frame step removes it.
  engine::WallClock::Advance(std::chrono::milliseconds(1000));
  Frame();
  EXPECT_TRUE(ViewWaringMarch::DicWarningMarch().ContainsKey(22));
  engine::WallClock::Advance(std::chrono::milliseconds(1000));
  Frame();
  EXPECT_TRUE(ViewWaringMarch::DicWarningMarch().empty());
  EXPECT_EQ(changes.back().change, ViewWaringMarch::kRemoved);
  EXPECT_EQ(changes.back().marchId, 22);
  EXPECT_EQ(Badge(), "0");
  EXPECT_FALSE(BadgeShown());
}

TEST_F(WarningMarchTest, AHostileWarningsIconTakesPrecedenceAndTheNearestFriendWinsAmongFriends) {
  JoinAlliance("ABC");
  Push(Report(31, 7, 1, 500, 120, 342, "ABC"));  // a trade
  Push(Report(32, 6, 1, 300, 120, 342, "ABC"));  // a reinforcement, sooner
  Push(Report(33, 7, 1, 300, 120, 342, "ABC"));  // as soon: the first met wins
  EXPECT_EQ(Icon(), "Spr_zhiyuan");
  EXPECT_EQ(Badge(), "3");
  Push(Report(34, 1, 1, 900, 120, 342, "XYZ"));  // a hostile scout, late
  EXPECT_EQ(Icon(), "Spr_zhencha");
  Push(Report(35, 2, 1, 900, 120, 342, ""));  // another hostile: the last met
  EXPECT_EQ(Icon(), "Spr_xiji");
  Push(Report(36, 8, 1, 900, 120, 342, ""));  // a rally has no icon: it stays
  EXPECT_EQ(Icon(), "Spr_xiji");
  EXPECT_EQ(Badge(), "6");
}

TEST_F(WarningMarchTest, InABattleSceneANewWarningCountsButDoesNotShowTheBadge) {
  ManagerScene::currentSceneState() = EmSceneState::Battle;
  Push(Report(41, 2, 1, 600));
  EXPECT_EQ(Badge(), "1");
  EXPECT_FALSE(BadgeShown());
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  Frame();
  EXPECT_TRUE(BadgeShown());
}

TEST_F(WarningMarchTest, ASecondShowKeepsTheLiveHudAndItsWarnings) {
  Push(Report(51, 2, 1, 600));
  ASSERT_EQ(ViewWaringMarch::DicWarningMarch().size(), 1u);
  ViewWaringMarch::ShowViewWaringMarch();  // one exists: nothing
  Frame();
  EXPECT_EQ(ViewWaringMarch::DicWarningMarch().size(), 1u);
}

}  // namespace
