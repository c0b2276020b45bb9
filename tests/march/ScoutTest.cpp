// The scout window over the real loopback fake server: the cost of each target's level (the
// default when the level has no cost row, whatever the previous target cost), the time at the
// scout's speed, the shield notices, the technology and silver checks, and the scout march.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "city/CScienceManage.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableDefine.h"
#include "march/MapManager.h"
#include "march/ViewScout.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "player/BufferType.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

// The command under which march requests are collected; the last test decodes its packets as
// WorldMarchReq.
constexpr int kMarchCmd = 143;

// The level goes into the row's `para` field; `type` decides whether the row counts as a scout
// cost at all.
std::shared_ptr<ScoutData> Cost(int id, int type, int level, int gold) {
  auto row = std::make_shared<ScoutData>();
  row->id = id;
  row->type = type;
  row->para = level;
  row->gold = gold;
  return row;
}

class ScoutTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), silver 900
    ASSERT_TRUE(LogIn());
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::MarchRules rules;
    // The second is captured by value, so the march answers keep working with the time read at
    // login.
    rules.now = [now] { return now; };
    marches = std::make_unique<support::MarchAnswers>(server, rules);
    testsupport::SetEffectBuffs({testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(61, 5);
    // Level 3 costs 500 (the later row of two wins), level 4 exactly the player's 900; a type 2
    // row of level 9 is no scout cost.
    testsupport::SetTableRows(TableDefine::scout, std::vector{Cost(1, 1, 3, 700), Cost(2, 1, 3, 500),
                                                              Cost(3, 1, 4, 900), Cost(4, 2, 9, 50)});
  }
  // A target 10 tiles east of the city when placed at (130, 342). A shieldEnd of 0 means no
  // shield; otherwise it is a server time in seconds.
  static world::PointInfo Target(int x, int y, int level, int shieldEnd = 0) {
    world::PointInfo point;
    point.set_id(1);
    point.set_x(x);
    point.set_y(y);
    point.set_k(7);
    point.set_gridtype(1);
    point.set_pointtype(1);
    point.set_level(level);
    point.set_owneruid(100123);
    point.set_shieldtime(shieldEnd);
    return point;
  }
  static engine::Ref<ViewScout> Window() {
    auto window = UINodeManager::Instance()->GetUINode<ViewScout>(UIMANAGE_MUTEX::UIMANAGE_ViewScout);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewScout>();
  }
  // Returns the description of the whole dialog object, so the tests search it for a phrase
  // instead of comparing it exactly. With no open dialog the result is empty.
  static std::string DialogText() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? widgets::TouchDriver::Describe(dialog->gameObject())
                                                       : "";
  }
  // A missing label reads as "?", which fails a comparison with a readable message instead of
  // dereferencing null.
  static std::string Text(const engine::Ref<widgets::UILabel>& label) { return label ? label->text() : "?"; }
  // Puts the scout technology at level 1. Tests that should be refused for lack of it leave this
  // call out.
  static void Research() {
    response::UserScience science;
    science.set_scienceid(ViewScout::kScoutScience);
    science.set_level(1);
    CScienceManage::UpdateAddItem(&science);
  }

  std::unique_ptr<support::MarchAnswers> marches;
};

TEST_F(ScoutTest, EachTargetCostsItsOwnLevelAndALevelWithoutARowCostsTheDefault) {
  const struct {
    int level;
    // Levels with and without a row alternate while the window is shown again and again. Level 9
    // right after level 3 would show 500 if the previous cost stuck, and 50 if the type 2 row were
    // accepted; 1000 is the default.
    const char* cost;
  } cases[] = {{3, "500"}, {9, "1000"}, {3, "500"}, {7, "1000"}, {4, "900"}, {7, "1000"}};
  for (const auto& c : cases) {
    ViewScout::ShowViewScout(Target(130, 342, c.level));
    Frame();
    auto window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(Text(window->m_costLabel), c.cost) << "level " << c.level;
    EXPECT_EQ(Text(window->m_positionLabel), "K:7 X:130 Y:342");
  }
}

TEST_F(ScoutTest, TheTimeIsTheCeilingOfTheMoveAtScoutSpeedOverTheSpeedFactor) {
  // The time from the city at (120, 342) at speed 10, without any bonus. It serves as the base for
  // both halves of the test.
  const int plain = MapManager::GetMoveTime(120, 342, 150, 360, 10.0f);
  ViewScout::ShowViewScout(Target(150, 360, 3));
  Frame();
  ASSERT_TRUE(Window());
  EXPECT_EQ(Text(Window()->m_timeLabel), TimeTransition::GetTime(static_cast<int64_t>(plain)));

  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1),
       testsupport::EffectBuff(62, static_cast<int>(BufferType::MARCH_SPEED), 10000)});
  testsupport::GiveBuff(62, 5000);  // +50 %
  ViewScout::ShowViewScout(Target(150, 360, 3));
  Frame();
  // The value 5000 over the row's 10000 adds 0.5, giving the factor 1.5. The result is rounded up:
  // a base of 100 s would become 67 s, not 66 s.
  EXPECT_EQ(Text(Window()->m_timeLabel),
            TimeTransition::GetTime(static_cast<int64_t>(std::ceil(static_cast<double>(plain) / 1.5))));
}

TEST_F(ScoutTest, AShieldedTargetGetsTheNoticeInsteadOfTheWindow) {
  // An hour ahead, so the shield is still up whenever the window compares it with the server's
  // clock.
  const int later = static_cast<int>(GlobalData::GetServerTimeSecond()) + 3600;
  ViewScout::ShowViewScout(Target(130, 342, 3, later));
  Frame();
  EXPECT_FALSE(Window());
  EXPECT_NE(DialogText().find(LanguageString::GetLang("TS_tip_000")), std::string::npos);
}

TEST_F(ScoutTest, WithoutTheTechnologyTheGuideDialogComesFirstAndNothingIsSent) {
  GlobalData::Resource()->set_silver(0);  // too little silver as well: the technology comes first
  ViewScout::ShowViewScout(Target(130, 342, 3));
  Frame();
  ASSERT_TRUE(Window());
  // Both refusals apply here, so the order of the checks decides which dialog appears: scout_004
  // for the technology, not scout_006 for the silver.
  Window()->ScoutOnClick();
  Frame();
  EXPECT_NE(DialogText().find(LanguageString::GetLang("scout_004")), std::string::npos);
  // Gives a request time to reach the server, so that an empty packet list really means none was
  // sent.
  Settle();
  EXPECT_TRUE(Packets(kMarchCmd).empty());
}

TEST_F(ScoutTest, TooLittleSilverClosesAndShowsTheSilverNotice) {
  Research();
  ViewScout::ShowViewScout(Target(130, 342, 9));  // 1000 > 900
  Frame();
  ASSERT_TRUE(Window());
  Window()->ScoutOnClick();
  Frame();
  // Unlike a mere notice over the window, this refusal also closes the scout window.
  EXPECT_FALSE(Window());
  EXPECT_NE(DialogText().find(LanguageString::GetLang("scout_006")), std::string::npos);
  Settle();
  EXPECT_TRUE(Packets(kMarchCmd).empty());
}

TEST_F(ScoutTest, SilverEqualToTheCostSendsAScoutMarchWithNoTroops) {
  Research();
  // Cost and silver are both 900, the boundary case: the check may refuse only when the cost is
  // greater than the silver.
  ViewScout::ShowViewScout(Target(130, 342, 4));  // exactly 900
  Frame();
  ASSERT_TRUE(Window());
  ASSERT_TRUE(Sent(kMarchCmd, [&] { Window()->ScoutOnClick(); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::SCOUT);
  EXPECT_EQ(req.x(), 130);
  EXPECT_EQ(req.y(), 342);
  // A scout march is described by its type and coordinates alone; the army and hero lists stay
  // empty.
  EXPECT_EQ(req.army_size(), 0);
  EXPECT_EQ(req.hero_size(), 0);
  Frame();
  EXPECT_FALSE(Window());
}

}  // namespace
