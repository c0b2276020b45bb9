// The march requests and the dispatch of troops over the real loopback fake server: the slot and
// distance checks before a march leaves, the lord's id, the shield question, one reply for each
// request in flight, recall, speed-up and return, and the march pushes reaching the queue and
// the map.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/MapManager.h"
#include "march/ViewMarchQue.h"
#include "platform/engine/WallClock.h"
#include "player/BufferType.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserStateManage.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

// Packet number that both marches to a map point and dispatched troops go out under.
// Packets(kMarchCmd) therefore counts them together, while resource transport (343), return (144),
// speed-up (145) and sending home (148) have lists of their own.
constexpr int kMarchCmd = 143;

class MarchRequestsTest : public testing::Test, public LoginFixture {
 protected:
  // The order matters: the login reply is registered before LogIn needs it, the clock is pinned
  // before any time is read from it, and the march answers take their time from the pinned clock.
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342)
    ASSERT_TRUE(LogIn());
    // Arrival and return times are whole seconds of the server's clock, and a march past its
    // time leaves the queue: pinned half-way through a second, the client's clock moves only
    // when a test moves it, however slowly the test runs.
    engine::WallClock::Pin(engine::WallClock::TimePoint(
        std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
    // Taken once and captured by value, so the fake server's time stands still for the whole test,
    // even when a test advances the client's clock.
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::MarchRules rules;
    rules.now = [now] { return now; };
    marches = std::make_unique<support::MarchAnswers>(server, rules);
    // The test's own name decides whether it gets march slots. A test whose name starts with
    // "NoSlot" runs without the buff; renaming it would silently give it five slots.
    if (!std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name())
             .starts_with("NoSlot"))
      Slots(5);
  }
  // The pin is static state, not part of the fixture, so it would outlast this test and freeze the
  // clock for the next one.
  void TearDown() override { engine::WallClock::Unpin(); }
  // Sets the march limit by way of a buff: effect 61 is declared as one that grants MARCH_SLOTS,
  // then given with the limit as its value. Calling it again replaces the limit, so a test can
  // raise or lower it while marches are out.
  static void Slots(int64_t limit) {
    testsupport::SetEffectBuffs({testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(61, limit);
  }
  static engine::Ref<ViewMarchQue> Queue() { return ViewMarchQue::Instance(); }
  // Builds an encamp request by default. The city stands at (120, 342), so a target of (125, 342)
  // is five cells away. Tests that need another order overwrite the march type afterwards.
  static world::WorldMarchReq Req(int x, int y, std::vector<int> heros = {}) {
    world::WorldMarchReq req;
    req.set_marchtype(world::WorldMarchReq::ENCAMP);
    req.set_x(x);
    req.set_y(y);
    for (int hero : heros) req.add_hero(hero);
    return req;
  }
  // Sends a march and waits until its reply reached the queue.
  void March(int x, int y) {
    // Counted before sending, because the reply may already add its row while Sent is stepping.
    // Growth against this number is the sign that the reply was handled, so the helper suits only
    // marches the server accepts. A failed ASSERT in here ends the helper, not the test that
    // called it.
    const std::size_t rows = Queue()->UserMarchesDictionary().size();
    ASSERT_TRUE(Sent(kMarchCmd, [&] {
      CMarchManage::SendWordMarchReq(Req(x, y), Network::TCPGameServerCmds::MARCH_WORLD_POINT);
    }));
    ASSERT_TRUE(StepUntil([&] { return Queue()->UserMarchesDictionary().size() > rows; }));
  }
  // Puts the shield up through the same entry point that takes a received state. It ends an hour
  // after the current server time, so it stays up unless a test moves the clock that far.
  static void ShieldUp() {
    response::UserState shield;
    shield.set_effectid(static_cast<int>(StateType::Shield));
    shield.set_endtime(static_cast<int>(GlobalData::GetServerTimeSecond() + 3600));
    CUserStateManage::OnReceiveState(shield);
  }
  // A dialog that has been closed may still exist as an inactive node, so it is reported as null
  // just like one never opened. Tests can then treat the result as "is the question on screen".
  static engine::Ref<ViewSureOption> Dialog() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? dialog : engine::Ref<ViewSureOption>();
  }

  // The fake server's march side: it answers the requests, keeps its own record of each march and
  // pushes changes. SetUp builds it after login; a test needing other rules must replace it.
  std::unique_ptr<support::MarchAnswers> marches;
};

// The limit is compared with the marches already out. Two leave under a limit of five; with the
// limit at 2 both checks report it as reached, and at 3 one slot is free again.
TEST_F(MarchRequestsTest, SlotsFillAtTheLimit) {
  ASSERT_TRUE(Queue());
  March(125, 342);
  March(126, 342);
  EXPECT_EQ(Queue()->QueNum(), 2);
  Slots(2);
  EXPECT_TRUE(CMarchManage::IsMarchUpperLimit());
  EXPECT_FALSE(GlobalData::IsCanMarchNewArmy());
  Slots(3);
  EXPECT_FALSE(CMarchManage::IsMarchUpperLimit());
}

// Without the buff the limit is 0, so even the first march is refused. The refusal happens on the
// client: one text on screen and no packet.
TEST_F(MarchRequestsTest, NoSlotBuffRefusesEveryMarch) {
  EXPECT_EQ(CMarchManage::MarchUpperLimit(), 0);
  CMarchManage::SendWordMarchReq(Req(127, 342), Network::TCPGameServerCmds::MARCH_WORLD_POINT);
  // There is no event to wait for when nothing should be sent, so things are left to settle before
  // the packet list is checked for being empty.
  Settle();
  EXPECT_TRUE(Packets(kMarchCmd).empty());
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"行军已达上限！"});
}

// Distance is measured in a straight line from the city at (120, 342). For (126, 351) it is the
// root of 36 + 81, about 10.8, which a radius of 10 refuses, while (500, 1000) is some 760 cells
// away and goes whenever the radius sets no limit. Four of the rows send a march and SetUp gives
// five slots; more than five such rows could run into the slot limit instead of the distance rule.
TEST_F(MarchRequestsTest, TheRadiusRefusesWhatLiesBeyondAndZeroMeansNoLimit) {
  struct Case {
    const char* radius;  // nullptr: missing
    int x, y;
    bool sent;
  };
  const Case cases[] = {
      {"10", 126, 350, true},      // 6, 8: exactly 10
      {"10", 126, 351, false},     // a little beyond
      {nullptr, 500, 1000, true},  // missing: no client limit
      {"0", 500, 1000, true},     {"-3", 500, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.radius ? c.radius : "missing") << " to " << c.x << "," << c.y);
    // Written for every row, so that the radius of the row before is no longer in force.
    Global::DicConstantConfig()["max_march_radius"] = c.radius ? c.radius : "";
    const std::size_t before = Packets(kMarchCmd).size();
    const std::size_t texts = HudTexts().size();
    CMarchManage::SendWordMarchReq(Req(c.x, c.y), Network::TCPGameServerCmds::MARCH_WORLD_POINT);
    if (c.sent) {
      ASSERT_TRUE(StepUntil([&] { return Packets(kMarchCmd).size() > before; }));
    } else {
      Settle();
      EXPECT_EQ(Packets(kMarchCmd).size(), before);
      // An ASSERT rather than an EXPECT, because back() on the next line needs a text to exist,
      // and an older text must not pass for the new one.
      ASSERT_EQ(HudTexts().size(), texts + 1);
      EXPECT_EQ(HudTexts().back(), "距离太远了！");
    }
  }
}

// The transport names a member, 77, and gives no coordinates, so the radius of 10 has nothing to
// refuse. For marches, generalid is filled in from the hero list: heroes {4, 9} with lord 9 give
// 9, while {4} alone leaves it 0.
TEST_F(MarchRequestsTest, ATransportSkipsTheDistanceRuleAndTheLordGoesAsGeneralId) {
  Global::DicConstantConfig()["max_march_radius"] = "10";
  common::UserResource send;
  send.set_food(500);
  ASSERT_TRUE(Sent(343, [&] { CMarchManage::SendResourceTransport(send, 77); }));
  const auto transport = Decode<world::WorldMarchReq>(Packets(343).back());
  EXPECT_EQ(transport.marchtype(), world::WorldMarchReq::RESOURCE_SEND);
  EXPECT_EQ(transport.memberuid(), 77);
  EXPECT_EQ(transport.send().food(), 500);

  response::UserGeneral lord;
  lord.set_heroid(9);
  // The lord has to be known before the march is sent, since the request's hero list is matched
  // against it.
  CUserGeneralManage::UpdateUserGeneral(lord);
  ASSERT_TRUE(Sent(kMarchCmd, [] {
    CMarchManage::SendWordMarchReq(Req(121, 342, {4, 9}), Network::TCPGameServerCmds::MARCH_WORLD_POINT);
  }));
  EXPECT_EQ(Decode<world::WorldMarchReq>(Packets(kMarchCmd).back()).generalid(), 9);
  ASSERT_TRUE(Sent(kMarchCmd, [] {
    CMarchManage::SendWordMarchReq(Req(121, 342, {4}), Network::TCPGameServerCmds::MARCH_WORLD_POINT);
  }));
  EXPECT_EQ(Decode<world::WorldMarchReq>(Packets(kMarchCmd).back()).generalid(), 0);
}

// All three requests leave before any reply is read, so replies must be paired with callbacks in
// sending order. The refused first march has to use up its own place without its callback running;
// otherwise callback 1 would receive the reply for x = 122 and each later one would be off by one.
TEST_F(MarchRequestsTest, TwoMarchesInFlightEachGetTheirOwnReplyOnceInOrder) {
  std::vector<int> calls;
  marches->FailNextMarch(5);  // the first is refused by the server
  CMarchManage::SendWordMarchReq(Req(121, 342), Network::TCPGameServerCmds::MARCH_WORLD_POINT,
                                 [&](const world::WorldMarchResp&) { calls.push_back(1); });
  CMarchManage::SendWordMarchReq(Req(122, 342), Network::TCPGameServerCmds::MARCH_WORLD_POINT,
                                 [&](const world::WorldMarchResp& r) {
                                   calls.push_back(2);
                                   EXPECT_EQ(r.marchinfo().marchinfo().target().x(), 122);
                                 });
  CMarchManage::SendWordMarchReq(Req(123, 342), Network::TCPGameServerCmds::MARCH_WORLD_POINT,
                                 [&](const world::WorldMarchResp& r) {
                                   calls.push_back(3);
                                   EXPECT_EQ(r.marchinfo().marchinfo().target().x(), 123);
                                 });
  ASSERT_TRUE(StepUntil([&] { return calls.size() >= 2; }));
  // The wait above ends at two calls; settling gives a wrong third call the chance to show up
  // before the exact list is compared.
  Settle();
  EXPECT_EQ(calls, (std::vector<int>{2, 3}));
  EXPECT_EQ(Queue()->UserMarchesDictionary().size(), 2u);
}

// The sixth argument of DispatchTroops decides here: 0 marks a free tile and the march leaves at
// once, shield kept, while 555 marks an occupied one and opens the question first. The callback
// runs after the reply, once for each march sent.
TEST_F(MarchRequestsTest, WithTheShieldUpAGatherOnAnOccupiedTileAsksThenBreaksTheShield) {
  ShieldUp();
  const common::Position tile = [] {
    common::Position p;
    p.set_x(124);
    p.set_y(344);
    return p;
  }();
  const std::vector<common::ArmyInfo> armies(1);
  int replied = 0;
  ASSERT_TRUE(Sent(kMarchCmd, [&] {
    MapManager::DispatchTroops(EmCropsType::GATHER, &tile, armies, {3}, -1, 0, [&] { ++replied; });
  }));
  EXPECT_FALSE(Dialog()) << "a free tile asks nothing";
  EXPECT_FALSE(Decode<world::WorldMarchReq>(Packets(kMarchCmd).back()).breakshield());
  ASSERT_TRUE(StepUntil([&] { return replied == 1; }));

  MapManager::DispatchTroops(EmCropsType::GATHER, &tile, armies, {3}, -1, 555, [&] { ++replied; });
  Frame();
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  // Still the single packet from the free tile: the second march is held back until the question
  // is answered.
  EXPECT_EQ(Packets(kMarchCmd).size(), 1u);
  // Confirming is what sends the held march, now with breakshield set and the order and member of
  // the original call unchanged.
  ASSERT_TRUE(Sent(kMarchCmd, [&] { dialog->SureOnClick(); }));
  const auto sent = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_TRUE(sent.breakshield());
  EXPECT_EQ(sent.marchtype(), world::WorldMarchReq::GATHER);
  EXPECT_EQ(sent.memberuid(), -1);
  ASSERT_TRUE(StepUntil([&] { return replied == 2; }));
}

// The fifth argument means different things by order. For ATTACK_MONSTER the 3 ends up both as
// memberuid and as attackrounds; for GARRISON the 42 is the member alone and attackrounds stays 0.
TEST_F(MarchRequestsTest, DispatchBuildsEachOrdersRequest) {
  common::Position at;
  at.set_x(130);
  at.set_y(340);
  ASSERT_TRUE(Sent(kMarchCmd,
                   [&] { MapManager::DispatchTroops(EmCropsType::ATTACK_MONSTER, &at, {}, {}, 3, 0, {}); }));
  auto sent = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_EQ(sent.memberuid(), 3);
  EXPECT_EQ(sent.attackrounds(), 3);
  ASSERT_TRUE(
      Sent(kMarchCmd, [&] { MapManager::DispatchTroops(EmCropsType::GARRISON, &at, {}, {}, 42, 0, {}); }));
  sent = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_EQ(sent.memberuid(), 42);
  EXPECT_EQ(sent.attackrounds(), 0);
  // Without a shield a scout goes at once; with one it asks.
  ASSERT_TRUE(
      Sent(kMarchCmd, [&] { MapManager::DispatchTroops(EmCropsType::SCOUT, &at, {}, {}, -1, 0, {}); }));
  ShieldUp();
  MapManager::DispatchTroops(EmCropsType::SCOUT, &at, {}, {}, -1, 0, {});
  Frame();
  EXPECT_TRUE(Dialog());
  Dialog()->CancelOnClick();

  // Counted after the marches above, so that the next two calls are judged alone. A RALLY order
  // and a GATHER without a target position are both dropped without a request.
  const std::size_t before = Packets(kMarchCmd).size();
  MapManager::DispatchTroops(EmCropsType::RALLY, &at, {}, {}, -1, 0, {});
  MapManager::DispatchTroops(EmCropsType::GATHER, nullptr, {}, {}, -1, 0, {});
  Settle();
  EXPECT_EQ(Packets(kMarchCmd).size(), before);
  // REINFORCE is not dropped quietly like RALLY: even with a valid position it throws, so a caller
  // passing this order must expect the exception.
  EXPECT_THROW(MapManager::DispatchTroops(EmCropsType::REINFORCE, &at, {}, {}, -1, 0, {}), std::out_of_range);
}

// Follows one march through its life: sped up, turned round, then home. Each step waits for the
// client's queue to show the change, because the next one acts on the march in its new state.
TEST_F(MarchRequestsTest, RecallSpeedUpAndReturnChangeTheQueuedMarch) {
  March(150, 342);  // 30 cells: 90 s
  const int64_t id = marches->MarchIds().back();
  ASSERT_TRUE(Sent(145, [&] { CMarchManage::UpSpeedMarchItem(7, id, true, 30); }));
  const auto speed = Decode<world::ChangeMarchReq>(Packets(145).back());
  EXPECT_EQ(speed.marchid(), id);
  EXPECT_TRUE(speed.buyanduse());
  EXPECT_EQ(speed.gold(), 30);
  // The new arrival time comes from the server's own record, so the wait ends when the client's
  // row agrees with the server, whatever the speed-up was worth.
  const int arrive = marches->March(id).marchinfo().marcharrive();
  ASSERT_TRUE(StepUntil([&] { return Queue()->Find(id)->key->record.marcharrive() == arrive; }));

  ASSERT_TRUE(Sent(144, [&] { CMarchManage::ReturnMarch(8, id, false, 0); }));
  ASSERT_TRUE(StepUntil([&] { return Queue()->Find(id)->key->record.state() == 3; }));
  // The map table holds its own entry for the march, so the new state must reach it as well as the
  // queue; at() throws if the entry is absent.
  EXPECT_EQ(MapManager::DicMapMarch().at(id).record.state(), 3);

  marches->PushNextState(id);  // home
  ASSERT_TRUE(StepUntil([&] { return !Queue()->Find(id); }));
  EXPECT_EQ(Queue()->QueNum(), 0);

  // March 99 was never put in the queue: the details handed to SendReturnHome are enough for it to
  // decide that this march must ask first. The request goes out on confirmation, and the callback
  // runs after that.
  world::MarchInfo garrison;
  garrison.set_marchid(99);
  garrison.set_state(2);
  garrison.set_marchtype(11);
  world::ChangeMarchReq back;
  back.set_marchid(99);
  int changed = 0;
  CMarchManage::SendReturnHome(back, garrison, [&] { ++changed; });
  Frame();
  ASSERT_TRUE(Dialog()) << "a garrison asks before it leaves";
  ASSERT_TRUE(Sent(148, [&] { Dialog()->SureOnClick(); }));
  ASSERT_TRUE(StepUntil([&] { return changed == 1; }));
}

TEST_F(MarchRequestsTest, ACampSentHomeIsReportedReturningAtOnceNotOnlyOnceHome) {
  const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
  world::UserMarchInfo camp;
  world::MarchInfo& m = *camp.mutable_marchinfo();
  m.set_marchid(701);
  // The uid of the logged-in player, which makes this one of their own marches.
  m.set_uid(880001);
  m.set_marchtype(static_cast<int>(EmMarchType::Encampment));
  m.set_state(static_cast<int>(EmMarchState::ENCAMPING));
  m.set_marchstarttime(now - 60);
  // This arrival lies in the past, yet the row must stay in the queue: a camp has no end of its
  // own, unlike a march on its way home.
  m.set_marcharrive(now - 30);  // 30 s on the way out
  m.mutable_startpoint()->set_x(120);
  m.mutable_startpoint()->set_y(342);
  m.mutable_target()->set_x(130);
  m.mutable_target()->set_y(342);
  marches->PushMarch(camp);
  ASSERT_TRUE(StepUntil([&] { return Queue()->Find(701) != nullptr; }));
  world::ChangeMarchReq back;
  back.set_marchid(701);
  ASSERT_TRUE(Sent(148, [&] { CMarchManage::SendReturnHome(back, m, nullptr); }));
  // The server turns the camp home over its way out's time; the client hears of it at once.
  ASSERT_TRUE(StepUntil([&] {
    // The row is looked up again on each step and tested for null first, because it may be missing
    // at any step and reading its state would then be invalid.
    return Queue()->Find(701) &&
           Queue()->Find(701)->key->record.state() == static_cast<int>(EmMarchState::RETURNING);
  }));
  // The way out took (now - 30) - (now - 60) = 30 s, and the fake server's clock stands at now, so
  // the camp is due home at now + 30.
  EXPECT_EQ(Queue()->Find(701)->key->record.returnarrivetime(), now + 30);
  EXPECT_TRUE(CMarchManage::GetMarchInfo(EmMarchState::ENCAMPING).empty());
}

// A player's own marches arrive by PushMarch and PushMarchList and go to both queue and map. Those
// sent by PushOtherMarch go to the map at most, and are left out of it if they carry the player's
// own uid or are a rally of type 8 in state 8.
TEST_F(MarchRequestsTest, PushesReachTheQueueAndTheMapAndOwnMarchInfoIsIgnored) {
  world::UserMarchInfo own;
  own.mutable_marchinfo()->set_marchid(501);
  own.mutable_marchinfo()->set_uid(880001);
  own.mutable_marchinfo()->set_state(5);  // gathering
  own.mutable_marchinfo()->mutable_target()->set_x(1);
  own.set_teamid(12);
  marches->PushMarch(own);
  marches->PushMarchList();
  ASSERT_TRUE(StepUntil([&] { return Queue()->Find(501) && MapManager::DicMapMarch().contains(501); }));
  Settle();
  EXPECT_EQ(Queue()->UserMarchesDictionary().size(), 1u) << "a march reported twice keeps one row";
  EXPECT_EQ(CMarchManage::GetMarchInfo(EmMarchState::GATHERING).size(), 1u);
  // The state says gathering but no march type was set. The two look-ups read different fields, so
  // the type look-up finds nothing.
  EXPECT_EQ(CMarchManage::GetMarchInfoByType(EmMarchType::Gather_Resource).size(), 0u);
  ASSERT_TRUE(CMarchManage::GetMarchInfoByTeamId(12));
  // Looked up by owner and target together. The target's y was never set and reads as 0, hence (1,
  // 0).
  EXPECT_TRUE(Queue()->GetMarchInfo(880001, 1, 0)) << "the march's target";
  EXPECT_FALSE(Queue()->GetMarchInfo(4, 1, 0)) << "another user's look-up finds none";
  EXPECT_FALSE(Queue()->GetMarchInfo(880001, 2, 0));
  EXPECT_FALSE(CMarchManage::GetMarchInfoByTeamId(13));

  world::MarchInfo mine = own.marchinfo();
  mine.set_marchid(502);
  world::MarchInfo other = mine;
  other.set_marchid(503);
  other.set_uid(4);
  world::MarchInfo rally = other;
  rally.set_marchid(504);
  rally.set_marchtype(8);
  rally.set_state(8);
  // The march that should be kept is pushed last on purpose. Once 503 is in the table the two
  // before it have been handled, so their absence means they were left out and not merely late.
  marches->PushOtherMarch(mine);
  marches->PushOtherMarch(rally);
  marches->PushOtherMarch(other);
  ASSERT_TRUE(StepUntil([&] { return MapManager::DicMapMarch().contains(503); }));
  EXPECT_FALSE(MapManager::DicMapMarch().contains(502));
  EXPECT_FALSE(MapManager::DicMapMarch().contains(504));
  EXPECT_FALSE(Queue()->Find(503));
}

// Other players' pushes decode into one record kept from push to push: each record the table
// keeps is the pushed one exactly, with nothing left from an earlier push of the same march, of
// another march, or of a rally battle that was left out.
TEST_F(MarchRequestsTest, OtherPlayersPushesKeepEachRecordExactly) {
  // Sets many optional fields, so that a later, barer push shows up whatever was not cleared. The
  // name is long enough to need its own heap storage in common string implementations.
  world::MarchInfo full;
  full.set_marchid(601);
  full.set_uid(4);
  full.set_state(5);
  full.set_marchtype(3);
  full.set_heroid(7);
  full.set_tag("TAG");
  full.set_name("a name longer than a short string holds");
  full.mutable_target()->set_x(10);
  full.mutable_target()->set_y(20);
  full.mutable_startpoint()->set_x(30);
  full.mutable_startpoint()->set_k(2);
  world::MarchInfo bare;  // the same march with only what it must carry
  bare.set_marchid(601);
  bare.mutable_target();
  world::MarchInfo other = full;
  other.set_marchid(602);
  other.set_name("n");
  // Removes y inside a submessage that is itself still present, to catch leftovers one level down.
  other.mutable_target()->clear_y();
  world::MarchInfo rally = full;  // assembled: left out of the table
  rally.set_marchid(603);
  rally.set_marchtype(8);
  rally.set_state(8);
  world::MarchInfo after = bare;
  after.set_marchid(604);
  after.set_uid(5);
  // The order carries the test: a push with few fields comes after one with many, such as bare
  // after other and after following the rally. The rows hold references, so the messages above
  // must outlive the loop.
  const struct {
    const char* what;
    const world::MarchInfo& push;
  } rows[] = {
      {"a first record", full},         {"another march", other},    {"the first again, bare", bare},
      {"the first whole again", full},  {"a rally left out", rally}, {"a new march after it", after},
      {"the bare one once more", bare},
  };
  for (const auto& row : rows) {
    marches->PushOtherMarch(row.push);
    const std::string want = row.push.SerializeAsString();
    const int64_t id = row.push.marchid();
    if (row.push.state() == 8) {
      Settle();
      EXPECT_FALSE(MapManager::DicMapMarch().contains(id)) << row.what;
      continue;
    }
    // March 601 is already in the table when it is pushed again, so finding its id proves nothing.
    // Comparing the serialized bytes waits for the new content and also tells an unset field from
    // a leftover one.
    ASSERT_TRUE(StepUntil([&] {
      const auto& table = MapManager::DicMapMarch();
      const auto found = table.find(id);
      return found != table.end() && found->second.record.SerializeAsString() == want;
    })) << row.what;
    const world::MarchInfo& kept = MapManager::DicMapMarch().at(id).record;
    EXPECT_EQ(kept.has_startpoint(), row.push.has_startpoint()) << row.what;
    EXPECT_EQ(kept.has_name(), row.push.has_name()) << row.what;
    EXPECT_EQ(kept.has_tag(), row.push.has_tag()) << row.what;
    EXPECT_EQ(kept.target().has_y(), row.push.target().has_y()) << row.what;
  }
  // Five more pushes came after 602 and one after 604; neither stored record may have changed with
  // them.
  EXPECT_EQ(MapManager::DicMapMarch().at(602).record.SerializeAsString(), other.SerializeAsString());
  EXPECT_EQ(MapManager::DicMapMarch().at(604).record.SerializeAsString(), after.SerializeAsString());
}

}  // namespace

namespace {

TEST_F(MarchRequestsTest, MirroredMarchesLeaveABuildingQueueOfTheSameLowIdAlone) {
  ASSERT_TRUE(QueueListManage::SearchQueueByID(9));  // the login's building queue
  const int typeBefore = QueueListManage::SearchQueueByID(9)->UserQueue()->type();
  world::UserMarchInfo march;
  world::MarchInfo& m = *march.mutable_marchinfo();
  // 5 * 2^32 + 9 = 21474836489, whose low 32 bits are 9, the id of the building queue. Cutting the
  // march id down to 32 bits makes the two ids equal.
  m.set_marchid((int64_t{5} << 32) + 9);
  m.set_uid(880001);
  m.set_state(1);
  m.set_marchstarttime(static_cast<int>(GlobalData::GetServerTimeSecond()));
  m.set_marcharrive(static_cast<int>(GlobalData::GetServerTimeSecond() + 60));
  m.mutable_target()->set_x(130);
  m.mutable_target()->set_y(344);
  marches->PushMarch(march);
  ASSERT_TRUE(StepUntil([&] { return QueueListManage::SearchQueueByMarchId(m.marchid()) != nullptr; }));
  EXPECT_EQ(Queue()->UserMarchesDictionary().size(), 1u);
  // The mirrored entry shows qid 9 too, so it must be found by its full march id. Its level and
  // amount carry the target's x and y, and the building queue must still have the type read before
  // the push.
  const auto mirrored = QueueListManage::SearchQueueByMarchId(m.marchid());
  EXPECT_EQ(mirrored->UserQueue()->type(), 5);
  EXPECT_EQ(mirrored->UserQueue()->qid(), 9);
  EXPECT_EQ(mirrored->UserQueue()->level(), 130);
  EXPECT_EQ(mirrored->UserQueue()->amount(), 344);
  EXPECT_EQ(QueueListManage::SearchQueueByID(9)->UserQueue()->type(), typeBefore);
}

}  // namespace

namespace {

// Collects the texts in the panel's child order. A missing panel or grid also gives an empty list,
// so a test must make sure the panel is shown before it reads "empty" as "no message".
std::vector<std::string> Messages() {
  std::vector<std::string> out;
  auto panel = ViewMessagePanel::Instance();
  for (int i = 0; panel && panel->m_gridTr && i < panel->m_gridTr->childCount(); ++i)
    out.push_back(panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_meg);
  return out;
}

TEST_F(MarchRequestsTest, AReturnPastItsTimeIsAnnouncedOnceAndItsRowLeaves) {
  ASSERT_TRUE(ViewMessagePanel::Show());
  const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
  // Builds a march of the player's that is already on its way home, differing in id, kind and
  // return time. The rows are handed straight to UpdateMarchQue, so the fake server has no part in
  // when they leave.
  const auto returning = [&](int64_t id, int kind, int arrive) {
    world::UserMarchInfo march;
    world::MarchInfo& m = *march.mutable_marchinfo();
    m.set_marchid(id);
    m.set_uid(880001);
    m.set_marchtype(kind);
    m.set_state(3);
    m.set_returnstarttime(now - 10);
    m.set_returnarrivetime(arrive);
    m.mutable_target()->set_x(1);
    return march;
  };
  UIManager::Instance()->UpdateMarchQue(returning(601, 3, now + 2));   // a gather
  UIManager::Instance()->UpdateMarchQue(returning(602, 12, now + 2));  // a kind without a message
  UIManager::Instance()->UpdateMarchQue(returning(603, 1, now + 60));  // a scout still on its way
  EXPECT_EQ(Queue()->QueNum(), 3);
  Settle();
  EXPECT_TRUE(Messages().empty()) << "no return is past its time yet";
  // Brings the client to now + 2, when 601 and 602 are due and 603 still has 58 s to go.
  engine::WallClock::Advance(std::chrono::seconds(2));
  ASSERT_TRUE(StepUntil([&] { return !Queue()->Find(601); }));
  // The row has left by now; settling leaves time for a second announcement, which the comparison
  // with a single text would catch.
  Settle();
  const std::string gather = LanguageString::GetLang("XJGL_type_001") + LanguageString::GetLang("ZJMdl_013");
  EXPECT_EQ(Messages(), std::vector<std::string>{gather});
  EXPECT_FALSE(Queue()->Find(602)) << "an unknown kind leaves its row like the others";
  ASSERT_TRUE(Queue()->Find(603));
  EXPECT_EQ(Queue()->QueNum(), 1);
}

}  // namespace

// With the walk on, the fake server pushes each of a gather's states at its own time: arrival,
// a full load (10 per soldier at 3600 an hour), the way home. The server's clock is the test's;
// the client's stays pinned, so that no row runs past its time before its push arrives.
TEST_F(MarchRequestsTest, TheWalkingServerPushesAGathersStatesAtTheirTimes) {
  const int start = static_cast<int>(GlobalData::GetServerTimeSecond());
  // Shared and atomic because the fake server reads it through the rules while the test sets it.
  // The rules' copy of the pointer keeps it alive after the test body ends, as marches is
  // destroyed later with the fixture.
  auto clock = std::make_shared<std::atomic<int>>(start);
  // Dropped before the new one is built. Assigning directly would construct the second set of
  // answers on the same server while the first still existed.
  marches.reset();
  support::MarchRules rules;
  rules.now = [clock] { return clock->load(); };
  rules.walk = true;
  marches = std::make_unique<support::MarchAnswers>(server, rules);
  // At 3 s a cell, as in 90 s for 30 cells, 1.41 cells take 4.24 s, rounded up to 5.
  world::WorldMarchReq req = Req(121, 343);  // 1.41 cells: 5 s
  req.set_marchtype(world::WorldMarchReq::GATHER);
  // One soldier carries 10, and 3600 an hour is one a second, so the load takes 10 s: arrival at
  // start + 5, full at start + 15, home at start + 20.
  req.add_army()->set_armynum(1);
  ASSERT_TRUE(Sent(kMarchCmd, [&] {
    CMarchManage::SendWordMarchReq(req, Network::TCPGameServerCmds::MARCH_WORLD_POINT);
  }));
  ASSERT_TRUE(StepUntil([&] { return !marches->MarchIds().empty(); }));
  const int64_t id = marches->MarchIds().back();
  ASSERT_TRUE(StepUntil([&] { return Queue()->Find(id) != nullptr; }));
  // Reads the row without a null check, so it may be called only while the march is still in the
  // queue.
  const auto state = [&] { return Queue()->Find(id)->key->record.state(); };
  EXPECT_EQ(marches->March(id).marchinfo().marcharrive(), start + 5);
  EXPECT_EQ(state(), 1);

  *clock = start + 5;
  ASSERT_TRUE(StepUntil([&] { return state() == 5; }));  // gathering
  EXPECT_EQ(Queue()->Find(id)->key->record.marchid(), id);
  *clock = start + 15;
  ASSERT_TRUE(StepUntil([&] { return state() == 3; }));  // returning over its way out
  EXPECT_EQ(marches->March(id).marchinfo().returnarrivetime(), start + 20);
  *clock = start + 20;
  ASSERT_TRUE(StepUntil([&] { return !Queue()->Find(id); }));  // home: the row goes
  // The server keeps its record in state 4 after the client's row has gone, so the end state is
  // read from there.
  EXPECT_EQ(marches->March(id).marchinfo().state(), 4);
}
