/*
 * Checks the functions that derive times, flags, positions and texts from march, user march,
 * watchtower and rally records. The fixture freezes the server's now at kNow, and records are
 * written as offsets from it, so the expected seconds can be worked out by hand. Small builders
 * fill a march with two legs of different length, and most time checks ask which leg a state
 * selects. The rest cover merging an update into a kept march, the enum values and names, absent
 * positions, and arithmetic that rounds, saturates or wraps.
 */
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "march/EmMarch.h"
#include "march/WorldMarchExt.h"
#include "net/records/CommonExt.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/WallClock.h"
#include "tests/support/Records.h"

namespace {

using engine::WallClock;
using std::chrono::milliseconds;

constexpr int32_t kNow = 1700000000;  // the server's now in every test

// Pins the device clock so that the server-corrected now is kNow, in a time zone that is not UTC
// and with a server offset, so that both must cancel out.
class WorldMarch : public ::testing::Test {
 protected:
  // The device clock runs 250 s ahead and the delta of -250 s takes that back: kNow + 250 - 250 =
  // kNow. A function that forgets the correction is off by 250 s, one that mixes in local time by
  // 28800 s.
  void SetUp() override {
    WallClock::SetLocalOffsetSeconds(8 * 3600);
    GlobalData::ServerDeltaTime() = -250.0;
    WallClock::PinSeconds(kNow + 250);
  }
};

// Keeps fractions of a second. The expected values such as -1.5 and 9.75 are exact in binary, so
// they can be compared with plain equality.
double Secs(text::TimeSpan span) {
  return span.TotalSeconds();
}

using testing_records::MakePosition;

// The outbound leg runs from kNow - 70 to kNow + 30, 100 s long, the return leg from kNow - 10 to
// kNow + 50, 60 s long. Left, elapsed and total times all differ between the legs, so a result
// shows which leg it was read from.
world::MarchInfo MakeMarch(int32_t state, int32_t type = 0) {
  world::MarchInfo m;
  m.set_state(state);
  m.set_marchtype(type);
  m.set_marchstarttime(kNow - 70);
  m.set_marcharrive(kNow + 30);
  m.set_returnstarttime(kNow - 10);
  m.set_returnarrivetime(kNow + 50);
  *m.mutable_startpoint() = MakePosition(1, 10, 20);
  *m.mutable_target() = MakePosition(1, 100, 200);
  return m;
}

// States 1 and 5 count to the arrival (30 s), state 3 to the return arrival (50 s), and state 4
// has nothing left.
TEST_F(WorldMarch, LeftTimeFollowsTheLegOfTheStateAndGoesNegative) {
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(4))), 0.0);
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(1))), 30.0);
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(3))), 50.0);
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(5))), 30.0);

  WallClock::Advance(milliseconds(30000));
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(1))), 0.0);
  // Now 31.5 s after the start of the test, so the arrival 30 s out lies 1.5 s back. The result
  // isn't clamped at 0, and callers have to expect a negative span.
  WallClock::Advance(milliseconds(1500));
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(1))), -1.5);
  EXPECT_EQ(Secs(world::LeftTime(MakeMarch(4))), 0.0);
}

TEST_F(WorldMarch, TotalAndElapsedTimes) {
  const world::MarchInfo out = MakeMarch(1);
  const world::MarchInfo back = MakeMarch(3);
  EXPECT_EQ(Secs(world::TottalTime(out)), 100.0);
  EXPECT_EQ(Secs(world::TottalTime(back)), 60.0);
  // LastTime is the time already spent, kNow - (kNow - 70), not the time left.
  EXPECT_EQ(Secs(world::LastTime(out)), 70.0);
  // The Return functions read the return leg whatever the state is; the march here is still
  // outbound.
  EXPECT_EQ(Secs(world::ReturnTotalTime(out)), 60.0);
  EXPECT_EQ(Secs(world::ReturnLastTime(out)), 10.0);
  EXPECT_EQ(Secs(world::ReturnLeftTime(out)), 50.0);
}

TEST_F(WorldMarch, StateAndKindFlags) {
  struct Case {
    // returnArrive is an offset from now in seconds, except that 0 stands for a march without a
    // return time.
    int32_t state, type, returnArrive;
    bool arrivedAlready;  // marchArrive in the past
    bool active, backHome, speedUp, noTimer;
  };
  const Case cases[] = {
      // state type  ret  past   active backHome speedUp noTimer
      {1, 0, 50, false, true, true, true, false},    // marching, time left
      {1, 0, 50, true, false, true, true, false},    // marching, overdue
      {2, 0, 50, true, false, false, false, false},  // arrived attack
      {2, 6, 0, true, true, true, false, true},      // reinforcement staying
      {2, 6, 50, true, false, true, false, true},    // reinforcement with a return time
      {2, 11, 50, true, true, true, false, true},    // garrison
      {3, 0, -10, true, false, false, true, false},  // returning, overdue
      {3, 1, -10, true, false, true, true, false},   // returning scout may still go home
      {4, 0, 50, true, false, false, false, false},  // home
      {5, 0, 50, true, true, true, false, false},    // gathering
      {6, 0, 50, true, true, true, false, true},     // encamping
      {7, 11, 50, true, false, true, false, false},  // rally assembling, garrison kind
  };
  // Neighbouring cases differ in one input to isolate its effect. The first two show an overdue
  // arrival ending IsActive for a marching army, the fourth and fifth a return time ending it for
  // a staying reinforcement.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " type " << c.type << " ret "
                                    << c.returnArrive);
    world::MarchInfo m = MakeMarch(c.state, c.type);
    // The 0 must reach the record as a plain 0. Adding kNow would turn "no return time" into a
    // return due right now.
    m.set_returnarrivetime(c.returnArrive == 0 ? 0 : kNow + c.returnArrive);
    // Overrides the arrival of kNow + 30 from MakeMarch; the other times stay.
    if (c.arrivedAlready) m.set_marcharrive(kNow - 5);
    EXPECT_EQ(world::IsActive(m), c.active);
    EXPECT_EQ(world::IsCanBackHome(m), c.backHome);
    EXPECT_EQ(world::IsCanSpeedUp(m), c.speedUp);
    EXPECT_EQ(world::IsNoTimer(m), c.noTimer);
  }
}

// The kept march holds on to its ids, tag, name and map flag, and takes state, kind, hero, icon,
// times and positions from the incoming record.
TEST_F(WorldMarch, UpdateKeepsIdentityAndTakesTheRest) {
  world::ClientMarchInfo kept;
  kept.record = MakeMarch(1, 2);
  kept.record.set_uid(7);
  kept.record.set_marchid(8);
  kept.record.set_tag("ABC");
  kept.record.set_name("Bob");
  kept.IsHasTips = true;
  kept.IsShowInMap = true;

  world::MarchInfo other = MakeMarch(3, 6);
  other.set_uid(70);
  other.set_marchid(80);
  other.set_tag("XYZ");
  other.set_name("Eve");
  other.set_heroid(5);
  other.set_marchicon(9);
  // An absent start point must be taken over as well: the kept march has one, and a merge that
  // copied only the fields present would leave it standing.
  other.clear_startpoint();
  *other.mutable_target() = MakePosition(2, 3, 4);

  kept.Update(other);
  const world::MarchInfo& r = kept.record;
  EXPECT_EQ(r.uid(), 7);
  EXPECT_EQ(r.marchid(), 8);
  EXPECT_EQ(r.tag(), "ABC");
  EXPECT_EQ(r.name(), "Bob");
  EXPECT_TRUE(kept.IsShowInMap);
  // The incoming record has no such flag, so it is Update itself that clears it.
  EXPECT_FALSE(kept.IsHasTips);
  EXPECT_EQ(r.state(), 3);
  EXPECT_EQ(r.marchtype(), 6);
  EXPECT_EQ(r.heroid(), 5);
  EXPECT_EQ(r.marchicon(), 9);
  EXPECT_EQ(r.marchstarttime(), other.marchstarttime());
  EXPECT_EQ(r.marcharrive(), other.marcharrive());
  EXPECT_EQ(r.returnstarttime(), other.returnstarttime());
  EXPECT_EQ(r.returnarrivetime(), other.returnarrivetime());
  EXPECT_FALSE(r.has_startpoint());
  EXPECT_EQ(common::Desc(r.target()), "K:2 X:3 Y:4");
}

TEST(EmMarch, TheStatesAndKindsCarryTheirWireValuesAndTheStatesTheirNames) {
  // Records carry state and kind as plain integers that get cast to these enums, so renumbering an
  // enumerator would change the meaning of data received.
  const std::pair<EmMarchState, int32_t> states[] = {
      {EmMarchState::INIT, 0},      {EmMarchState::MARCHING, 1},         {EmMarchState::ARRIVED, 2},
      {EmMarchState::RETURNING, 3}, {EmMarchState::ARRIVED_HOME, 4},     {EmMarchState::GATHERING, 5},
      {EmMarchState::ENCAMPING, 6}, {EmMarchState::RALLY_ASSEMBLING, 7}, {EmMarchState::RALLY_ASSEMBLED, 8},
  };
  for (const auto& [state, value] : states) EXPECT_EQ(static_cast<int32_t>(state), value);
  EXPECT_EQ(EnumName(EmMarchState::RALLY_ASSEMBLED), "RALLY_ASSEMBLED");
  EXPECT_EQ(EnumName(EmMarchState::INIT), "INIT");
  // A value outside the enum has no name and comes back as its number, negative ones included.
  EXPECT_EQ(EnumName(static_cast<EmMarchState>(9)), "9");
  EXPECT_EQ(EnumName(static_cast<EmMarchState>(-1)), "-1");

  // The values run from 0 to 12 without a gap and then jump to 99, so they can't serve as array
  // indices.
  const std::pair<EmMarchType, int32_t> types[] = {
      {EmMarchType::None, 0},
      {EmMarchType::Scout, 1},
      {EmMarchType::Battle, 2},
      {EmMarchType::Gather_Resource, 3},
      {EmMarchType::Encampment, 4},
      {EmMarchType::Attack_Monster, 5},
      {EmMarchType::Alliance_Reinforce, 6},
      {EmMarchType::Alliance_Trade, 7},
      {EmMarchType::Alliance_Rally_Battle, 8},
      {EmMarchType::Alliance_Rally_Assembly, 9},
      {EmMarchType::Attack_Npc_City, 10},
      {EmMarchType::Alliance_Garrison, 11},
      {EmMarchType::Z_Coming, 12},
      {EmMarchType::BattleConflic, 99},
  };
  for (const auto& [type, value] : types) EXPECT_EQ(static_cast<int32_t>(type), value);
}

TEST_F(WorldMarch, DescAndToStringNeedTheirPositions) {
  world::MarchInfo m = MakeMarch(3);
  m.set_marchid(42);
  EXPECT_EQ(world::Desc(m), "K:1 X:10 Y:20");
  const std::string text = world::ToString(m);
  // Only this stretch is compared, so text around it may change. The state appears by its enum
  // name, not its number.
  EXPECT_NE(text.find("出发点：10_20\n目的地：100_200\nId：42\nstateRETURNING\n"), std::string::npos) << text;
  // Dates are local: the server's now 2023-11-14 22:13:20 UTC shows at UTC+8.
  EXPECT_NE(text.find("当前服务器时间11/15/2023 06:13:20\n"), std::string::npos) << text;
  // State 3 is on the way back, so the remaining time comes from the return leg: 50 s, not 30.
  EXPECT_NE(text.find("军团剩余时间：50\n"), std::string::npos) << text;

  // Both functions dereference the start point, so a record without one makes them throw instead
  // of giving a partial text.
  m.clear_startpoint();
  EXPECT_THROW(world::Desc(m), engine::NullReferenceException);
  EXPECT_THROW(world::ToString(m), engine::NullReferenceException);
}

// Wraps a march in the user's record. Load, gathering speed, gathering start and heroes stay at
// their defaults until a test sets them.
world::UserMarchInfo MakeUserMarch(int32_t state) {
  world::UserMarchInfo u;
  *u.mutable_marchinfo() = MakeMarch(state);
  return u;
}

// Start and end mean the direction of travel. On the way back the army leaves the target (x 100)
// and heads for the start point (x 10).
TEST_F(WorldMarch, StartAndEndSwapWhileReturning) {
  const world::UserMarchInfo out = MakeUserMarch(1);
  const world::UserMarchInfo back = MakeUserMarch(3);
  EXPECT_EQ(world::StartPosition(out)->x(), 10);
  EXPECT_EQ(world::EndPosition(out)->x(), 100);
  EXPECT_EQ(world::StartPosition(back)->x(), 100);
  EXPECT_EQ(world::EndPosition(back)->x(), 10);

  // Two kinds of absence behave differently: a missing position within the march gives nullptr,
  // which the caller must check, while a missing march throws.
  world::UserMarchInfo noStart = MakeUserMarch(1);
  noStart.mutable_marchinfo()->clear_startpoint();
  EXPECT_EQ(world::StartPosition(noStart), nullptr);

  const world::UserMarchInfo none;
  EXPECT_THROW(world::StartPosition(none), engine::NullReferenceException);
  EXPECT_THROW(world::LeftTime(none), engine::NullReferenceException);
  EXPECT_THROW(world::TotalTime(none), engine::NullReferenceException);
}

// The duration is load / speed * 3600, rounded up to whole seconds. For load 7200 and speed 1800
// that is 4 * 3600 = 14400. Doing the sum in double would change the 1000 / 3600 case from 1001 to
// 1000.
TEST_F(WorldMarch, GatheringTimeIsComputedInSinglePrecision) {
  struct Case {
    int64_t load;
    int32_t speed;
    int32_t seconds;
  };
  const Case cases[] = {
      {3600, 3600, 3600}, {7200, 1800, 14400},
      {1000, 3600, 1001},  // 1000/3600 rounds up in single precision, so the product lands above 1000
      {1, 7, 515},         // 514.2857 -> 515
      {0, 50, 0},         {1000, 0, INT32_MAX},  // division by zero: +inf saturates
      {0, 0, 0},                                 // 0/0: NaN gives 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.load << "/" << c.speed);
    world::UserMarchInfo u = MakeUserMarch(5);
    u.set_armyload(c.load);
    u.set_gatherspeed(c.speed);
    // Gathering began 100 s ago, so the time left is the duration less 100: 901 s for the 1001 s
    // case, and -100 s when there is no load.
    u.set_gatherstarttime(kNow - 100);
    EXPECT_EQ(world::GatherSeconds(u), c.seconds);
    EXPECT_EQ(world::TotalTime(u), c.seconds);
    // Speed 0 covers both the infinite and the NaN quotient. Their seconds differ, INT32_MAX and
    // 0, yet both have the latest possible date as end time, which leaves a huge time to go.
    if (c.speed == 0) {
      EXPECT_EQ(world::GrathEndTime(u), records::MaxDate());
      EXPECT_GT(Secs(world::LeftTime(u)), 1e9);
    } else {
      EXPECT_EQ(world::GrathEndTime(u), records::DateOf(int64_t{kNow} - 100 + c.seconds));
      EXPECT_EQ(Secs(world::LeftTime(u)), c.seconds - 100.0);
    }
  }
}

TEST_F(WorldMarch, NonGatheringMarchesUseTheMarchTimes) {
  world::UserMarchInfo u = MakeUserMarch(1);
  // If these were used outside the gathering state, they would give 1 / 1 * 3600 = 3600 s. The 30,
  // 100 and 60 below show that they are ignored.
  u.set_gatherspeed(1);
  u.set_armyload(1);
  u.mutable_marchinfo()->set_marcharrive(kNow + 30);
  u.mutable_marchinfo()->set_marchstarttime(kNow - 70);
  EXPECT_EQ(Secs(world::LeftTime(u)), 30.0);
  EXPECT_EQ(world::TotalTime(u), 100);
  // Returning switches the total to the return leg, 10 + 50 = 60 s.
  u.mutable_marchinfo()->set_state(3);
  EXPECT_EQ(world::TotalTime(u), 60);
}

// The lord is in the march when his hero id is among the march's heroes. A null lord is accepted
// and simply isn't in it.
TEST_F(WorldMarch, LordInMarch) {
  world::UserMarchInfo u = MakeUserMarch(1);
  u.add_hero(3);
  u.add_hero(12);
  response::UserGeneral lord;
  lord.set_heroid(12);
  EXPECT_TRUE(world::IsGeneryIn(u, &lord));
  lord.set_heroid(4);
  EXPECT_FALSE(world::IsGeneryIn(u, &lord));
  EXPECT_FALSE(world::IsGeneryIn(u, nullptr));
}

TEST_F(WorldMarch, WatchtowerTimesIgnoreTheState) {
  world::WatchtowerInfo w;
  // For a MarchInfo state 4 means no time left. Here the 40 s remain, because a watchtower record
  // is read from its start and arrival alone.
  w.set_state(4);
  w.set_marchstarttime(kNow - 20);
  w.set_marcharrive(kNow + 40);
  EXPECT_EQ(Secs(world::LeftTime(w)), 40.0);
  EXPECT_EQ(Secs(world::TottalTime(w)), 60.0);
  EXPECT_EQ(Secs(world::LastTime(w)), 20.0);
  // Without a start point this overload writes -1 for each part, where the one for MarchInfo
  // throws.
  EXPECT_EQ(world::Desc(w), "K:-1 X:-1 Y:-1");
  *w.mutable_startpoint() = MakePosition(3, 4, 6);
  EXPECT_EQ(world::Desc(w), "K:3 X:4 Y:6");
  EXPECT_FALSE(world::IsLeaderInMarch(w));
  w.set_isgentogether(1);
  EXPECT_TRUE(world::IsLeaderInMarch(w));
  // The start point has been set by now, so that alone is not enough for ToString.
  EXPECT_THROW(world::ToString(w), engine::NullReferenceException);
}

TEST_F(WorldMarch, RallyMemberTimes) {
  world::RallyMemberInfo m;
  m.set_marchstarttime(kNow - 15);
  m.set_arrivetime(kNow + 45);
  EXPECT_EQ(Secs(world::LeftTime(m)), 45.0);
  EXPECT_EQ(world::TotalTime(m), 60);
  // 1 - INT32_MIN is 2147483649, one more than 2^31, and wraps by 2^32 to -2147483647. Plain
  // signed subtraction would be undefined behaviour in C++, so the wrap has to be produced on
  // purpose.
  m.set_marchstarttime(INT32_MIN);
  m.set_arrivetime(1);
  EXPECT_EQ(world::TotalTime(m), INT32_MIN + 1);  // wraps like the runtime's int arithmetic
}

// Without a text table the text of a key is the key itself.
TEST_F(WorldMarch, RallyStateDrivesTextAndSeconds) {
  // The rally was created 60 s ago, so its total runs from there to the rally start: 60 + 10 = 70,
  // or 60 - 5 = 55. Once marching, the march's own times count instead: 15 + 25 = 40. A start
  // exactly at now is already Waiting, yet IsMarching needs it to be past.
  struct Case {
    int32_t marchState;
    int32_t startOffset;  // rallyStartTime relative to now
    world::EmRallyState state;
    const char* desc;
    int32_t left, total;
    bool marching;
  };
  const Case cases[] = {
      {0, 10, world::EmRallyState::Rallying, "combat_rally_046", 10, 70, false},
      {0, 0, world::EmRallyState::Waiting, "combat_rally_046", 0, 60, false},
      {0, -5, world::EmRallyState::Waiting, "combat_rally_046", 0, 55, true},
      {1, -5, world::EmRallyState::Marching, "ZJMdl_006", 25, 40, true},
      {2, -5, world::EmRallyState::Finish, "before", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    world::ClientRallyTeamInfo team;
    // A marker that shows whether the text was written: the Finish state leaves it as it is.
    team.StateDesc = "before";
    team.record.set_marchstate(c.marchState);
    team.record.set_rallycreatetime(kNow - 60);
    team.record.set_rallystarttime(kNow + c.startOffset);
    team.record.set_marchstarttime(kNow - 15);
    team.record.set_marcharrivetime(kNow + 25);
    // StateRally also writes StateDesc on the team, so it has to be called before the text is
    // compared.
    EXPECT_EQ(world::StateRally(team), c.state);
    EXPECT_EQ(team.StateDesc, c.desc);
    // A rally start 5 s past gives 0 and not -5 while the team waits.
    EXPECT_EQ(world::LeftSecond(team), c.left);
    EXPECT_EQ(world::TotalSecond(team), c.total);
    EXPECT_EQ(world::IsMarching(team.record), c.marching);
  }
}

TEST_F(WorldMarch, RallyLeftSecondRoundsUpPartSeconds) {
  WallClock::Advance(milliseconds(250));  // now is kNow + 0.25 s
  world::ClientRallyTeamInfo team;
  team.record.set_marchstate(0);
  // 10 - 0.25 leaves 9.75 s. The span keeps the fraction, while LeftSecond rounds up to 10, so a
  // countdown reaches 0 only when the time is really over.
  team.record.set_rallystarttime(kNow + 10);
  EXPECT_EQ(Secs(world::RallyLeftTime(team.record)), 9.75);
  EXPECT_EQ(world::LeftSecond(team), 10);
  // Marching switches to the arrival time, and there an overdue value stays negative, unlike the 0
  // of a waiting team.
  team.record.set_marchstate(1);
  team.record.set_marcharrivetime(kNow - 3);
  EXPECT_EQ(world::LeftSecond(team), -3);  // -3.25 rounds up to -3
}

}  // namespace
