// Rallies and reinforcements over the real loopback fake server: who may start a rally, one rally
// per target, the shield question, one reinforcement per member at a time, the member's room,
// each request in flight reaching its own callback, the rally pushes and the rally marches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/UserRallyManager.h"
#include "march/ViewMarchQue.h"
#include "march/ViewReinforceTips.h"
#include "net/proto/alliance.pb.h"
#include "player/BufferType.h"
#include "player/CUserStateManage.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/RallyAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

// Both ids appear in the fake server's member list in SetUp: Ada's city at 130,350 has room for
// 1000 soldiers, Bo's at 140,360 has room for none. The tests rely on these numbers.
constexpr int64_t kAda = 770001;  // a member of the player's alliance
constexpr int64_t kBo = 770002;

// Logs in against the loopback server, then puts two scripted answerers on it, one for rally
// commands and one for marches. Requests therefore travel as real packets, and a test has to step
// frames until the answer or push has come back.
class RallyTest : public testing::Test, public LoginFixture {
 protected:
  // The order matters: the war hall must be in the reply before it is scripted, the reply must be
  // scripted before LogIn(), and the buffs and the alliance are set on the player's data once the
  // login has filled it.
  void SetUp() override {
    auto reply = SampleReply();
    auto* hall = reply.add_buildings();
    hall->set_position(2);
    hall->set_level(1);
    hall->set_itemid(BuildingId::Of(CObjectType_WarHall, 1));
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::RallyRules rules;
    // The server time is captured once, so the fake server's clock stands still for the whole
    // test, and both answerers share it through marchRules.now.
    rules.now = [now] { return now; };
    rules.members = {{kAda, "Ada", 130, 350, 1000, 0}, {kBo, "Bo", 140, 360, 0, 0}};
    rallies = std::make_unique<support::RallyAnswers>(server, rules);
    support::MarchRules marchRules;
    marchRules.now = rules.now;
    marches = std::make_unique<support::MarchAnswers>(server, marchRules);
    // Each row ties a buff id to an effect and GiveBuff then supplies the amount: 61 gives 5 march
    // slots, 62 gives a rally capacity of 3000, the figure the last test reads back.
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1),
         testsupport::EffectBuff(62, static_cast<int>(BufferType::RALLY_CAPACITY), 1)});
    testsupport::GiveBuff(61, 5);
    testsupport::GiveBuff(62, 3000);
    JoinAlliance("OWN");
  }
  // Replaces the whole alliance record. It is present with id 8 even when the tag is empty, so "no
  // alliance" in these tests means an empty tag, not a null record.
  static void JoinAlliance(const std::string& tag) {
    auto own = std::make_shared<alliance::AllianceInfo>();
    own->set_allianceid(8);
    own->mutable_basic()->set_tag(tag);
    own->mutable_basic()->set_name("Ours");
    GlobalData::RoleData()->my_AllianceUserInfo = own;
  }
  // A target city at a fixed place, 200,300. The owner decides which running rally counts against
  // it; tag and level decide whether it may be rallied at all.
  static world::PointInfo City(int64_t owner, const std::string& tag, int level) {
    world::PointInfo point;
    point.set_x(200);
    point.set_y(300);
    point.set_pointtype(1);
    point.set_owneruid(owner);
    point.set_tag(tag);
    point.set_level(level);
    return point;
  }
  // Feeds the state straight into the manager as if the server had sent it. It ends an hour ahead,
  // so it cannot run out during a test.
  static void ShieldUp() {
    response::UserState shield;
    shield.set_effectid(static_cast<int>(StateType::Shield));
    shield.set_endtime(static_cast<int>(GlobalData::GetServerTimeSecond() + 3600));
    CUserStateManage::OnReceiveState(shield);
  }
  // Null when the dialog is missing or inactive, so the result can be used directly as "a question
  // is on screen".
  static engine::Ref<ViewSureOption> Dialog() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? dialog : engine::Ref<ViewSureOption>();
  }
  static std::string DialogText() {
    auto dialog = Dialog();
    return dialog && dialog->m_contentLabel ? dialog->m_contentLabel->text() : "";
  }
  static std::vector<common::ArmyInfo> Soldiers(int count) {
    common::ArmyInfo army;
    army.set_armyid(101);
    army.set_armynum(count);
    return {army};
  }

  // Created in SetUp because they need the server. As members of the derived class they are
  // destroyed before the LoginFixture base and the server in it.
  std::unique_ptr<support::RallyAnswers> rallies;
  std::unique_ptr<support::MarchAnswers> marches;
};

// Each refused case breaks one condition, so the text identifies the rule that fired. The level
// limit concerns untagged targets: 16 is refused and 17 accepted, while a city with a foreign tag
// passes even at level 1.
TEST_F(RallyTest, WhoMayStartARally) {
  struct Case {
    const char* name;
    std::string ownTag;
    bool warHall;
    std::string targetTag;
    int level;
    const char* refusal;  // null: accepted
  } cases[] = {
      {"no alliance", "", true, "", 20, "发起者必须在联盟中，才能发起集结"},
      {"no war hall", "OWN", false, "", 20, "发起者必须建造战争大厅，才能发动集结"},
      {"an ally", "OWN", true, "OWN", 20, "不能集结攻击盟友"},
      {"untagged at 16", "OWN", true, "", 16, "集结攻击只能对有联盟或城堡等级达到17级以上的玩家进行攻击！"},
      {"untagged at 17", "OWN", true, "", 17, nullptr},
      {"another alliance at 1", "OWN", true, "FOE", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JoinAlliance(c.ownTag);
    CBuilding* hall = CBuildingManage::GetUserCBuildingByType(CObjectType_WarHall);
    ASSERT_TRUE(hall);
    const int kept = hall->m_buildID;
    // A build id of 0 makes the hall count as not built while the object stays in place. It is put
    // back right after the call, before any ASSERT can leave the test, and the next case finds the
    // hall by type again.
    if (!c.warHall) hall->m_buildID = 0;
    // The count is taken before the call, so a refusal must add exactly one text and an accepted
    // target none.
    const std::size_t texts = HudTexts().size();
    EXPECT_EQ(UserRallyManager::IsCanRallyOrigin(City(9, c.targetTag, c.level)), c.refusal == nullptr);
    hall->m_buildID = kept;
    if (c.refusal) {
      ASSERT_EQ(HudTexts().size(), texts + 1);
      EXPECT_EQ(HudTexts().back(), c.refusal);
    } else {
      EXPECT_EQ(HudTexts().size(), texts);
    }
  }
}

// Owner 9 has the open team 31, so a new rally on him is answered false. Owner 10 has only the
// finished team 32, so his is answered true, and the list returns 31 alone.
TEST_F(RallyTest, OneRallyPerTargetAndTheListsLeaveFinishedTeamsOut) {
  const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
  world::RallyTeamInfo other;  // another member's rally on owner 9
  other.set_teamid(31);
  other.set_targetuid(9);
  other.set_rallycreatetime(now - 10);
  other.set_rallystarttime(now + 50);
  rallies->AddTeam(other);
  world::RallyTeamInfo done = other;  // finished: total 0
  done.set_teamid(32);
  done.set_targetuid(10);
  done.set_marchstate(2);
  rallies->AddTeam(done);

  std::vector<int> answers;
  std::vector<int64_t> listed;
  // Three requests share command 330 and are sent without waiting, so the answers must be matched
  // to the right callbacks; a mix-up would change the order {false, true} or the listed ids.
  ASSERT_TRUE(Sent(330, [&] {
    UserRallyManager::PreRallyStart(City(9, "", 20), [&](bool ok) { answers.push_back(ok); });
    UserRallyManager::PreRallyStart(City(10, "", 20), [&](bool ok) { answers.push_back(ok); });
    UserRallyManager::ReqRallyBattleTeamLst(
        [&](const std::vector<world::RallyTeamInfo>& attack, const std::vector<world::RallyTeamInfo>& def) {
          for (const auto& team : attack) listed.push_back(team.teamid());
          EXPECT_TRUE(def.empty());
        });
  }));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2 && !listed.empty(); }));
  EXPECT_EQ(answers, (std::vector<int>{false, true}));
  EXPECT_EQ(listed, std::vector<int64_t>{31});
}

// Follows one rally through its life. The fake server's pushes have to raise Created, Change,
// Marched and Cancel in that order, one for each step.
TEST_F(RallyTest, AStartedRallyIsPushedAndItsRequestCarriesTheWait) {
  std::vector<std::pair<EmRallyChange, int64_t>> seen;
  auto sub =
      UserRallyManager::onChangeRally().Add([&](EmRallyChange change, const world::RallyTeamInfo& team) {
        seen.emplace_back(change, team.teamid());
      });
  ASSERT_TRUE(
      Sent(327, [&] { UserRallyManager::ReqRallyStart(City(9, "FOE", 3), Soldiers(100), {7}, 300); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(327).back());
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::RALLY);
  EXPECT_EQ(req.waittime(), 300);
  EXPECT_EQ(req.x(), 200);
  // No shield is up in this test, so the request goes out without a question and without the flag
  // to break one.
  EXPECT_FALSE(req.breakshield());
  ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
  // The server side hands out the team id, so it is read from there once the push has arrived.
  const int64_t team = rallies->Teams().back().teamid();
  EXPECT_EQ(seen.back(), std::make_pair(EmRallyChange::Created, team));

  // Waiting for the exact size after each step keeps the pushes apart: a change raised twice would
  // make the count overshoot and the following wait fail.
  rallies->MemberJoins(team, kAda, 400);
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen.back().first, EmRallyChange::Change);
  rallies->MarchRally(team, 60);
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen.back().first, EmRallyChange::Marched);
  ASSERT_TRUE(Sent(328, [&] { UserRallyManager::ReqDisbandTeamInfo(team, nullptr); }));
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 4; }));
  EXPECT_EQ(seen.back().first, EmRallyChange::Cancel);
}

// A shielded player is asked before any of the three requests leaves. Cancel drops the request;
// Sure sends it with breakshield set, which is tried on the reinforcement.
TEST_F(RallyTest, WithTheShieldUpRallyJoinAndReinforcementAskFirst) {
  ShieldUp();
  const std::function<void()> sends[] = {
      [] { UserRallyManager::ReqRallyStart(City(9, "FOE", 3), Soldiers(10), {}, 60); },
      [] {
        common::Position at;
        at.set_x(130);
        at.set_y(350);
        UserRallyManager::ReqJoinRally(31, at, Soldiers(10), nullptr);
      },
      [] { UserRallyManager::ReqReinfoece(130, 350, Soldiers(10), {}, 0); },
  };
  // Matched to `sends` by index: 327 starts a rally, 329 joins one, 341 reinforces. Keep the two
  // arrays in the same order.
  const int cmds[] = {327, 329, 341};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cmds[i]);
    sends[i]();
    Frame();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(DialogText(), LanguageString::String("DJtip_chuansong2"));
    Dialog()->CancelOnClick();
    // Nothing can be awaited when no packet is expected, so the connection is given time to
    // deliver one before its absence is checked.
    Settle();
    EXPECT_TRUE(Packets(cmds[i]).empty()) << "cancelled: nothing sent";
  }
  sends[2]();
  Frame();
  ASSERT_TRUE(Sent(341, [&] { Dialog()->SureOnClick(); }));
  EXPECT_TRUE(Decode<world::WorldMarchReq>(Packets(341).back()).breakshield());
}

// Ids of 0 and below are stopped on the client. The kick is tried with each of its two ids at 0 in
// turn, since one valid id must not be enough.
TEST_F(RallyTest, InvalidIdsAreRefusedBeforeSending) {
  common::Position at;
  UserRallyManager::ReqJoinRally(0, at, {}, nullptr);
  UserRallyManager::ReqKickMemberInfo(5, 0, nullptr);
  UserRallyManager::ReqKickMemberInfo(0, 5, nullptr);
  UserRallyManager::ReqDisbandTeamInfo(-1, nullptr);
  Settle();
  EXPECT_TRUE(Packets(329).empty());
  EXPECT_TRUE(Packets(331).empty());
  EXPECT_TRUE(Packets(328).empty());
}

// Two round trips: 340 asks for the member's room and its answer opens the tips, then choosing
// soldiers sends 341. The target 130,350 is Ada's city, which the caller never passes in, having
// given only her uid.
TEST_F(RallyTest, AReinforcementOpensTheTipsWithTheRoomThenSendsToTheMembersCity) {
  int finished = 0;
  ASSERT_TRUE(Sent(340, [&] { UserRallyManager::ReqStartReinfoce(kAda, [&] { ++finished; }); }));
  ASSERT_TRUE(StepUntil([] {
    auto tips =
        UINodeManager::Instance()->GetUINode<ViewReinforceTips>(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips);
    return tips && tips->gameObject().activeSelf();
  }));
  auto tips =
      UINodeManager::Instance()->GetUINode<ViewReinforceTips>(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips);
  EXPECT_EQ(tips->m_labCapacity->text(), "0/1000");
  EXPECT_EQ(ViewReinforceTips::ReinforceNum(), 1000);
  EXPECT_TRUE(tips->m_btnSure->isEnabled());
  // Stands in for the send window handing back its choice. The wait of 12.7 is cut, not rounded,
  // to 12, and the finished callback has already run by the time the request is out.
  ASSERT_TRUE(Sent(341, [&] { tips->MarchCallBack(Soldiers(300), {}, 12.7f); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(341).back());
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::REINFORCE);
  EXPECT_EQ(req.x(), 130);
  EXPECT_EQ(req.y(), 350);
  EXPECT_EQ(req.waittime(), 12);
  EXPECT_EQ(finished, 1);
  // The reinforcement marching there blocks a second one.
  ASSERT_TRUE(
      StepUntil([] { return !CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Reinforce).empty(); }));
  // The room is still asked for the second time, so 340 goes out again; the dialog then takes the
  // place of the tips.
  ASSERT_TRUE(Sent(340, [&] { UserRallyManager::ReqStartReinfoce(kAda, nullptr); }));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Dialog()); }));
  EXPECT_EQ(DialogText(), LanguageString::GetLang("alliance_reinforce_1"));
}

// Bo's capacity is 0, so the answer leads to the dialog. The dialog is awaited first, which makes
// the later check for missing tips meaningful: the answer has been handled by then.
TEST_F(RallyTest, AMemberWithoutRoomGetsTheDialogAndNoTips) {
  ASSERT_TRUE(Sent(340, [&] { UserRallyManager::ReqStartReinfoce(kBo, nullptr); }));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Dialog()); }));
  EXPECT_EQ(DialogText(), LanguageString::GetLang("alliance_reinforce_007"));
  auto tips =
      UINodeManager::Instance()->GetUINode<ViewReinforceTips>(UIMANAGE_MUTEX::UIMANAGE_ViewReinforceTips);
  EXPECT_FALSE(tips && tips->gameObject().activeSelf());
}

// Opens the tips directly, with no request. The room left is 100 - 100 = 0 and the bar is at 100 /
// 100 = 1, so there is nothing to send and the button is off.
TEST_F(RallyTest, TheTipsOfAFullCityDisableTheSureButton) {
  world::ReinforceInfo info;
  info.set_capacity(100);
  info.set_currentsize(100);
  auto tips = ViewReinforceTips::ShowView(kAda, info, nullptr);
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->m_labCapacity->text(), "100/100");
  EXPECT_FLOAT_EQ(tips->m_bar->value(), 1.0f);
  EXPECT_EQ(ViewReinforceTips::ReinforceNum(), 0);
  EXPECT_FALSE(tips->m_btnSure->isEnabled());
}

// Two requests of the same command wait at once, for different members. Were the answers swapped,
// the positions would read {140, 130}.
TEST_F(RallyTest, RequestsInFlightEachReachTheirOwnCallback) {
  std::vector<int> positions;
  std::vector<int64_t> rooms;
  ASSERT_TRUE(Sent(338, [&] {
    CMarchManage::SendMemberPosition(
        kAda, [&](const common::Position* p) { positions.push_back(p ? p->x() : -1); });
    CMarchManage::SendMemberPosition(
        kBo, [&](const common::Position* p) { positions.push_back(p ? p->x() : -1); });
  }));
  ASSERT_TRUE(Sent(340, [&] {
    UserRallyManager::GetPartnerReinforeCapacity(
        kAda, [&](const world::ReinforceInfo& i) { rooms.push_back(i.capacity()); });
    // The added 1 marks the second callback: Bo's 0 arrives as 1. With swapped answers the list
    // would be {0, 1001} instead of {1000, 1}.
    UserRallyManager::GetPartnerReinforeCapacity(
        kBo, [&](const world::ReinforceInfo& i) { rooms.push_back(i.capacity() + 1); });
  }));
  ASSERT_TRUE(StepUntil([&] { return positions.size() == 2 && rooms.size() == 2; }));
  EXPECT_EQ(positions, (std::vector<int>{130, 140}));
  EXPECT_EQ(rooms, (std::vector<int64_t>{1000, 1}));
}

// The change follows from march type and state together. Types 6, 8 and 9 raise an event even when
// the state has no meaning of its own, then with None; type 2 raises nothing.
TEST_F(RallyTest, RallyAndReinforcementMarchesRaiseTheirChange) {
  std::vector<EmRallyMarchChange> seen;
  auto sub = UserRallyManager::OnChgRallyMarchInfo().Add(
      [&](EmRallyMarchChange change, const world::MarchInfo&) { seen.push_back(change); });
  struct Case {
    int type, state;
    EmRallyMarchChange change;  // None with `raised` false: not raised at all
    bool raised;
  } cases[] = {
      {9, 3, EmRallyMarchChange::KickMember, true},    {8, 1, EmRallyMarchChange::SpeedUpMember, true},
      {6, 2, EmRallyMarchChange::MemberArrived, true}, {6, 0, EmRallyMarchChange::None, true},
      {9, 5, EmRallyMarchChange::None, true},          {2, 1, EmRallyMarchChange::None, false},
  };
  for (const Case& c : cases) {
    // Emptied for every case, so a size of 1 means this push raised its change exactly once.
    seen.clear();
    world::MarchInfo march;
    march.set_uid(4242);
    march.set_marchid(77);
    march.set_marchtype(c.type);
    march.set_state(c.state);
    march.mutable_startpoint()->set_x(140);
    march.mutable_startpoint()->set_y(360);
    march.mutable_target()->set_x(120);
    march.mutable_target()->set_y(342);
    marches->PushOtherMarch(march);
    // A fixed settling time rather than a wait for `seen`, because the last case expects nothing
    // to arrive.
    Settle();
    if (c.raised) {
      ASSERT_EQ(seen.size(), 1u) << c.type << " " << c.state;
      EXPECT_EQ(seen[0], c.change);
    } else {
      EXPECT_TRUE(seen.empty());
    }
  }
}

// The kick needs both ids: the member's march and the team it belongs to. The callback gets true
// once the server has answered, and the server's own list must have shrunk too.
TEST_F(RallyTest, AKickSendsTheMarchAndTeamAndAnswersTrue) {
  ASSERT_TRUE(Sent(327, [&] { UserRallyManager::ReqRallyStart(City(9, "FOE", 3), Soldiers(100), {}, 300); }));
  ASSERT_TRUE(StepUntil([&] { return !rallies->Teams().empty(); }));
  const int64_t team = rallies->Teams().back().teamid();
  rallies->MemberJoins(team, kAda, 50);
  Settle();
  // Member 0 is the player who started the rally, so Ada, who joined after, is at index 1. After
  // the kick one member is left.
  const int64_t march = rallies->Teams().back().member(1).marchid();
  bool kicked = false;
  ASSERT_TRUE(
      Sent(331, [&] { UserRallyManager::ReqKickMemberInfo(team, march, [&](bool ok) { kicked = ok; }); }));
  const auto req = Decode<world::ChangeMarchReq>(Packets(331).back());
  EXPECT_EQ(req.marchid(), march);
  EXPECT_EQ(req.teamid(), team);
  ASSERT_TRUE(StepUntil([&] { return kicked; }));
  EXPECT_EQ(rallies->Teams().back().member_size(), 1);
}

// Dresses a member's march as a queue entry so the speed-up window can work on it. The queue id
// keeps the low 32 bits of the march id: (9 << 32) + 5 becomes 5.
TEST_F(RallyTest, TheSpeedUpQueueOfAMembersMarch) {
  world::RallyMemberInfo member;
  member.set_marchid((int64_t{9} << 32) + 5);
  member.set_state(0);
  member.set_marchstarttime(1000);
  member.set_arrivetime(static_cast<int>(GlobalData::GetServerTimeSecond()) + 40);
  const response::UserQueue queue = UserRallyManager::SpeedUpQueue(member);
  EXPECT_EQ(queue.qid(), 5);
  EXPECT_EQ(queue.type(), 7);
  EXPECT_EQ(queue.starttime(), 1000);
  EXPECT_EQ(queue.finishtime(), member.arrivetime());
  EXPECT_EQ(queue.endtime(), member.arrivetime());
  // Level and amount carry map coordinates here, x 120 and y 342. The member record sets no
  // position, so they do not come from it.
  EXPECT_EQ(queue.level(), 120);
  EXPECT_EQ(queue.amount(), 342);
  // The clock is not pinned in this fixture, so a second may pass between building the record and
  // the call; hence the tolerance of 1.
  EXPECT_NEAR(queue.lasttime(), 40, 1);
}

// The capacity comes from buff 62, given 3000 in SetUp, and is returned as a plain number of
// soldiers without scaling.
TEST_F(RallyTest, TheRallyCapacityCapsTheSendWindow) {
  EXPECT_EQ(UserRallyManager::GetRallCapacity(), 3000);
}

}  // namespace
