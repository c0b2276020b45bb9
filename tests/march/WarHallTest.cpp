// The war hall and the alliance battle panel over the real loopback fake server: the notice
// without an alliance, the counts of both sides, rallies created against the own alliance and
// cancelled, and a rally leaving the panel once it sets out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "march/ViewLianMengBattle.h"
#include "march/ViewWarHall.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/RallyAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

// The target alliance decides the side: a rally against this id counts as defence, one against
// another id, such as 44, as attack.
constexpr int kOwnAlliance = 8;
// 330 is the client's request for the list of rallies. 10033 and 10034 are pushed by the server
// when a rally is created or cancelled.
constexpr int kListCmd = 330;
constexpr int kCreated = 10033;
constexpr int kCancel = 10034;

class WarHallTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto reply = SampleReply();
    auto* building = reply.add_buildings();
    building->set_position(2);
    building->set_level(1);
    building->set_itemid(BuildingId::Of(CObjectType_WarHall, 1));
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    // Pinned half-way through a second, so cutting to whole seconds gives the same value
    // throughout the test. The time in now must be read after this.
    engine::WallClock::PinSeconds(std::floor(engine::WallClock::NowSeconds()) + 0.5);
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::RallyRules rules;
    // Reads the member at each call. The member now is declared before rallies, so it outlives the
    // answers that use it.
    rules.now = [this] { return now; };
    rallies = std::make_unique<support::RallyAnswers>(server, rules);
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(62, static_cast<int>(BufferType::RALLY_CAPACITY), 1)});
    testsupport::GiveBuff(62, 3000);
  }
  // The pinned clock is not part of the fixture, so it would stay fixed for the tests that follow.
  // GoogleTest runs this even when an assertion in SetUp has failed.
  void TearDown() override { engine::WallClock::Unpin(); }

  // Writes the alliance straight into the role data, without the server. Call it before opening a
  // window, since without an alliance the windows do not ask for the list.
  static void JoinAlliance() {
    auto own = std::make_shared<alliance::AllianceInfo>();
    own->set_allianceid(kOwnAlliance);
    own->mutable_basic()->set_tag("OWN");
    GlobalData::RoleData()->my_AllianceUserInfo = own;
  }
  // A rally still gathering: created 10 seconds ago, setting out in 100, with no march state set.
  world::RallyTeamInfo Team(int64_t teamId, int targetAid, const std::string& target) const {
    world::RallyTeamInfo team;
    team.set_teamid(teamId);
    team.set_leaderuid(5);
    team.set_leadername("Bo");
    team.set_targetaid(targetAid);
    team.set_targetname(target);
    team.set_rallycreatetime(now - 10);
    team.set_rallystarttime(now + 100);
    return team;
  }
  void OpenHall() {
    ViewBuildBase::m_cBuilding() = CBuildingManage::GetUserCBuildingByType(CObjectType_WarHall);
    ViewWarHall::ShowViewWarHall();
    Settle();
    hall = UINodeManager::Instance()->GetUINode<ViewWarHall>(UIMANAGE_MUTEX::UIMANAGE_ShowViewWarHall);
    ASSERT_TRUE(hall);
  }
  // A missing node counts as hidden, so an EXPECT_FALSE on this also passes when the node does not
  // exist.
  static bool Shown(const engine::Ref<engine::Transform>& node) {
    return node && node->gameObject().activeSelf();
  }
  // Returns the text of the whole dialog, or an empty string while it is closed, so waiting for a
  // non-empty result is waiting for the dialog to open.
  static std::string DialogText() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? widgets::TouchDriver::Describe(dialog->gameObject())
                                                       : "";
  }

  int now = 0;
  std::unique_ptr<support::RallyAnswers> rallies;
  engine::Ref<ViewWarHall> hall;
};

TEST_F(WarHallTest, WithoutAnAllianceTheHallShowsItsNoticeAndAsksNothing) {
  OpenHall();
  EXPECT_EQ(hall->_labNoAlliance->text(), LanguageString::GetLang("你必须加入联盟·才能参与集结"));
  EXPECT_FALSE(Shown(hall->_tsBattle));
  EXPECT_TRUE(Packets(kListCmd).empty());
  ViewLianMengBattle::ShowStandIn(1, 17);
  Settle();
  EXPECT_TRUE(Packets(kListCmd).empty()) << "neither window asks the server";
}

// The first rally comes with the list, the second is pushed while both windows are open. Both
// windows keep their own lists and have to take up the push without being opened again.
TEST_F(WarHallTest, ARallyAgainstTheOwnAllianceRaisesTheDefenceCountInBothWindows) {
  JoinAlliance();
  rallies->AddTeam(Team(31, 44, "Foe"));  // the alliance attacks alliance 44
  OpenHall();
  ASSERT_TRUE(StepUntil([&] { return hall->_lstAttackTeam().size() == 1; }));
  EXPECT_EQ(hall->_labNoAlliance->text(), "");
  EXPECT_TRUE(Shown(hall->_tsBattle));
  EXPECT_EQ(hall->_labNumAttack->text(), "1");
  EXPECT_TRUE(Shown(hall->_tsNumAttack));
  EXPECT_FALSE(Shown(hall->_tsNumDefense));
  EXPECT_TRUE(hall->_labNoDefense->gameObject().activeSelf());
  // The buff of 3000 has the divisor 1 and is shown with a thousands separator.
  EXPECT_EQ(hall->_labRallSize->text(), LanguageString::GetLang("combat_rally_007") + ":3,000");

  hall->RallDefenseOnClick();
  Settle();
  auto panel = ViewLianMengBattle::Instance();
  ASSERT_TRUE(panel);
  // The panel opens on the defence tab but fills the attack list too, so its counts do not depend
  // on the chosen tab.
  ASSERT_TRUE(StepUntil([&] { return panel->_lstAttackTeam().size() == 1; }));
  EXPECT_EQ(panel->_curTabType, EmTabType::Rally_Defense);
  EXPECT_EQ(panel->_labLeftType->text(), LanguageString::GetLang("发起敌人"));

  rallies->PushTeam(kCreated, Team(32, kOwnAlliance, "Us"));
  ASSERT_TRUE(
      StepUntil([&] { return hall->_lstDefenseTeam().size() == 1 && panel->_lstDefenseTeam().size() == 1; }));
  EXPECT_EQ(hall->_labNumDefense->text(), "1");
  EXPECT_TRUE(Shown(hall->_tsNumDefense));
  EXPECT_FALSE(hall->_labNoDefense->gameObject().activeSelf());
  EXPECT_EQ(panel->_labNumDefense->text(), "1");
  EXPECT_EQ(panel->GetData(), 1) << "the defence tab shows the new rally";
}

// The name in the message comes from the listed rally, not from the push: team 99 is not in the
// list, so the text is formatted with an empty name although the push says Nobody.
TEST_F(WarHallTest, CancellingARallyThatIsNotListedStillTellsItWithAnEmptyName) {
  JoinAlliance();
  rallies->AddTeam(Team(31, 44, "Foe"));
  ViewLianMengBattle::ShowStandIn(1, 16);
  auto panel = ViewLianMengBattle::Instance();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(StepUntil([&] { return panel->_lstAttackTeam().size() == 1; }));
  rallies->PushTeam(kCancel, Team(99, 44, "Nobody"));
  ASSERT_TRUE(StepUntil([&] { return !DialogText().empty(); }));
  // Searched for rather than compared, because the text covers everything in the dialog.
  EXPECT_NE(DialogText().find(StringUtils::Format(LanguageString::GetLang("combat_rally_033"), "")),
            std::string::npos);
  EXPECT_EQ(panel->_lstAttackTeam().size(), 1u);

  // This time the team id 31 matches the listed rally, which is removed, and the attack count is
  // hidden with the last entry.
  rallies->PushTeam(kCancel, Team(31, 44, "Foe"));
  ASSERT_TRUE(StepUntil([&] { return panel->_lstAttackTeam().empty(); }));
  EXPECT_FALSE(Shown(panel->_tsNumAttack));
}

TEST_F(WarHallTest, ARallyThatSetsOutLeavesThePanel) {
  JoinAlliance();
  rallies->AddTeam(Team(31, 44, "Foe"));
  ViewLianMengBattle::ShowStandIn(1, 16);
  auto panel = ViewLianMengBattle::Instance();
  ASSERT_TRUE(StepUntil([&] { return panel->_lstAttackTeam().size() == 1; }));
  // The same team id as the listed rally, now with a march state and a running march of 60
  // seconds. This is what tells the callback that the rally has set out.
  world::RallyTeamInfo marching = Team(31, 44, "Foe");
  marching.set_marchstate(1);
  marching.set_marchstarttime(now);
  marching.set_marcharrivetime(now + 60);
  // Binds the first row to entry 0, so the row carries the panel's callback before it is called by
  // hand below.
  panel->OnRefreshItem(panel->m_loopScrollView->Rows()[0]->gameObject(), 0);
  // The row reports the rally as set out.
  auto row = panel->m_loopScrollView->Rows()[0]->gameObject().GetComponent<ViewRallBaseInfo>();
  ASSERT_TRUE(row && row->_removeCallBack);
  row->_removeCallBack(marching);
  EXPECT_TRUE(panel->_lstAttackTeam().empty());
  row->_removeCallBack(Team(31, 44, "Foe"));  // a rally still gathering changes nothing
  EXPECT_TRUE(panel->_lstAttackTeam().empty());
}

}  // namespace
