/*
 * Pins down what GlobalData computes and stores: server time, army and resource updates with their
 * events, buff-based values, hero might, ownership and alliance tests, configuration bytes and the
 * CDN address list. GlobalData is reached through static calls, so the tests share one state with
 * the code they check, along with the pinned clock, the table rows and the buffs. A typical test
 * fills that state, calls one function and compares the result, the events or the captured log.
 * Several tests check a starting value without setting it up, such as the time offset, a missing
 * user or a missing key, so they need fresh state when they begin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Common_Base/RC4Helper.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/MightTables.h"
#include "data/SoldierTables.h"
#include "data/TextTables.h"
#include "hero/UserHeroExt.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/WallClock.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "tests/support/TableRows.h"

namespace {

using engine::WallClock;
using std::chrono::milliseconds;

// Milliseconds since 1970 of a date's reading (a local date reads ahead by the zone's offset).
int64_t MillisOf(const text::DateTime& date) {
  // Whole-number division drops whatever lies below a millisecond, so comparisons are exact to the
  // millisecond and no finer.
  return (date.Ticks() - text::DateTime::UnixEpochTicks) / text::TimeSpan::TicksPerMillisecond;
}

TEST(GlobalDataServerTime, BeforeTheFirstSynchronisationRunsFourHoursBehind) {
  WallClock::SetLocalOffsetSeconds(0);
  WallClock::PinSeconds(1700000000);
  // 3 h 59 min 52 s is 14,392 seconds, so the expected value is 1,699,985,608. The offset is read
  // as it stands at the start, since the test never assigns one.
  EXPECT_EQ(GlobalData::GetServerTimeSecond(), 1700000000 - (3 * 3600 + 59 * 60 + 52));
}

TEST(GlobalDataServerTime, BeforeTheFirstSynchronisationTheDateIsLocalTimeLess3h59m52s) {
  // A zone other than zero shows that the date is built from local time: two hours are added
  // before the 14,392 seconds come off. The half second in the pinned time must survive into the
  // date.
  WallClock::SetLocalOffsetSeconds(2 * 3600);
  WallClock::Pin(WallClock::TimePoint(milliseconds(1700000000500)));
  const int64_t localMs = 1700000000500 + 2 * 3600 * 1000LL;
  EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), localMs - (3 * 3600 + 59 * 60 + 52) * 1000LL);
}

TEST(GlobalDataServerTime, DateIsLocalNowPlusOffsetAndSecondsDoNotDependOnTheTimeZone) {
  // Assigning through the returned reference stands in for a synchronisation: from here on the
  // offset is 125 seconds ahead of the clock.
  GlobalData::ServerDeltaTime() = 125.0;
  WallClock::Pin(WallClock::TimePoint(milliseconds(1700000000250)));
  // Zones on both sides of zero and one with a 45-minute part: the date must move by the full
  // offset, while the seconds stay the same in each round.
  for (int32_t zone : {0, 8 * 3600, -5 * 3600, 5 * 3600 + 45 * 60}) {
    SCOPED_TRACE(zone);
    WallClock::SetLocalOffsetSeconds(zone);
    EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), 1700000000250 + zone * 1000LL + 125000);
    // 1700000000.250 + 125 gives 1700000125.25, and the quarter second is cut.
    EXPECT_EQ(GlobalData::GetServerTimeSecond(), 1700000125);
  }
}

TEST(GlobalDataServerTime, OffsetRoundsToMillisecondsAndSecondsCutTheFraction) {
  struct Case {
    int64_t nowMs;
    double delta;
    int64_t dateMs;
    int64_t seconds;
  };
  // The second row fixes the order of the two steps. An offset of -0.4 ms must round to nothing
  // before the seconds are cut; cutting 1699999999.9996 directly would give 1699999999, a second
  // too early.
  const Case cases[] = {
      {1700000000000, 0.4996, 1700000000500, 1700000000},   // rounds up to 500 ms
      {1700000000000, -0.0004, 1700000000000, 1700000000},  // rounds to nothing
      {1700000000700, 0.3, 1700000001000, 1700000001},      // reaches the next second
      {1700000000999, 0.0, 1700000000999, 1700000000},      // fraction cut off
      {1700000000000, -1.5, 1699999998500, 1699999998},     // negative offsets too
  };
  WallClock::SetLocalOffsetSeconds(3600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    WallClock::Pin(WallClock::TimePoint(milliseconds(c.nowMs)));
    GlobalData::ServerDeltaTime() = c.delta;
    // The date carries the hour of zone offset on top of the expected milliseconds; the seconds
    // below are compared without it.
    EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), c.dateMs + 3600 * 1000);
    EXPECT_EQ(GlobalData::GetServerTimeSecond(), c.seconds);
  }
}

// Readings one after another: each follows the clock's millisecond, the offset and the zone of
// its own moment, also when only one of them changed since the reading before.
TEST(GlobalDataServerTime, EachReadingFollowsTheClockTheOffsetAndTheZoneOfItsMoment) {
  struct Reading {
    int64_t nowMs;
    double delta;
    int32_t zone;
    int64_t dateMs;  // the local reading
  };
  // The order of the rows matters, because each is meant to differ from the one before in a chosen
  // way. A result kept from the previous reading would show up as a wrong date where only the
  // offset or only the zone changed. The last row goes back in time, so a check for a later clock
  // alone would not be enough.
  const Reading readings[] = {
      {1700000000000, 10.0, 0, 1700000010000},    // the first reading
      {1700000000000, 10.0, 0, 1700000010000},    // nothing changed
      {1700000000001, 10.0, 0, 1700000010001},    // the next millisecond
      {1700000000001, 10.5, 0, 1700000010501},    // the offset alone
      {1700000000001, -0.0, 0, 1700000000001},    // an offset of the same value's other sign
      {1700000000001, 0.0, 0, 1700000000001},     // and its sign alone
      {1700000000001, 0.0, 3600, 1700003600001},  // the zone alone
      {1699999999999, 0.0, 3600, 1700003599999},  // the clock set back
  };
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.nowMs);
    // Clock, offset and zone are all set before the single reading, so the date can only be right
    // if it uses the three current values together.
    WallClock::Pin(WallClock::TimePoint(milliseconds(r.nowMs)));
    GlobalData::ServerDeltaTime() = r.delta;
    WallClock::SetLocalOffsetSeconds(r.zone);
    EXPECT_EQ(MillisOf(GlobalData::GetServerDateTime()), r.dateMs);
  }
}

// ============================================================================================
// State updates
// ============================================================================================

response::UserArmy Army(int id, int64_t freeCount, int32_t hiding = 0) {
  response::UserArmy army;
  army.set_armyid(id);
  army.set_freecount(freeCount);
  // Hiding soldiers are a separate number from the free ones; the tests that leave it out get a
  // stack with none hiding.
  army.set_hiding(hiding);
  return army;
}

// Records the army events with what the list held when each was raised.
struct ArmyEvents {
  // The handlers capture this object's address, so it must stay in place for as long as they are
  // subscribed.
  ArmyEvents() {
    change = GlobalData::onChangeArmy().Add([this](const response::UserArmy& army, int64_t delta) {
      // The size is read while the event is being raised, which tells whether the list had already
      // grown by then.
      seen.push_back("change " + std::to_string(army.armyid()) + " " + std::to_string(delta) + " of " +
                     std::to_string(GlobalData::LstArmy().size()));
    });
    update = GlobalData::onUpdayeArmy().Add(
        [this] { seen.push_back("update of " + std::to_string(GlobalData::LstArmy().size())); });
  }
  // Both handlers are taken off again, or a later event would write into a recorder that no longer
  // exists.
  ~ArmyEvents() {
    GlobalData::onChangeArmy().Remove(change);
    GlobalData::onUpdayeArmy().Remove(update);
  }
  std::vector<std::string> seen;
  engine::Subscription change;
  engine::Subscription update;
};

TEST(GlobalDataArmy, ANewStackIsAppendedAfterTheUpdateEventWithItsWholeFreeCount) {
  // The list is assigned directly, so the recorder below sees only what UpdateArmy raises.
  GlobalData::LstArmy() = {Army(11, 100)};
  ArmyEvents events;
  GlobalData::UpdateArmy(Army(21, 40));
  // The update event still sees one stack, and the change event sees two: the append happens
  // between them. With no old count to subtract, the change is the full 40.
  EXPECT_THAT(events.seen, testing::ElementsAre("update of 1", "change 21 40 of 2"));
  ASSERT_EQ(GlobalData::LstArmy().size(), 2u);
  EXPECT_EQ(GlobalData::LstArmy()[1].freecount(), 40);
}

TEST(GlobalDataArmy, AKnownStackIsReplacedWithItsChangeBeforeTheUpdateEvent) {
  // Id 11 stands in the list twice with different counts, so one incoming record of 90 gives two
  // changes: 90 - 100 = -10 and 90 - 70 = 20. The update event follows once, after both.
  GlobalData::LstArmy() = {Army(11, 100), Army(21, 40), Army(11, 70)};
  ArmyEvents events;
  GlobalData::UpdateArmy(Army(11, 90));
  // Every stack of the id is replaced, each with its own change.
  EXPECT_THAT(events.seen, testing::ElementsAre("change 11 -10 of 3", "change 11 20 of 3", "update of 3"));
  EXPECT_EQ(GlobalData::LstArmy()[0].freecount(), 90);
  EXPECT_EQ(GlobalData::LstArmy()[2].freecount(), 90);

  response::UserArmyList list;
  *list.add_armylist() = Army(21, 45);
  *list.add_armylist() = Army(31, 5);
  events.seen.clear();
  GlobalData::UpdateArmyLst(list);
  // The list is handled record by record, each with its own update event. Stack 21 is known, so
  // its change of 45 - 40 = 5 comes first; stack 31 is new, so its change comes last, when the
  // list holds four.
  EXPECT_THAT(events.seen,
              testing::ElementsAre("change 21 5 of 3", "update of 3", "update of 3", "change 31 5 of 4"));
}

TEST(GlobalDataState, UpdatesStoreTheRecordsAndRaiseTheirEvents) {
  // The handlers below hold this local vector by reference, which is why they are removed before
  // the test ends.
  std::vector<std::string> seen;
  auto resource = GlobalData::ResourceChangeCallBack().Add([&] { seen.push_back("resource"); });
  auto energy = GlobalData::onChgEnergy().Add([&] { seen.push_back("energy"); });
  auto move = GlobalData::onChgMovePower().Add([&] { seen.push_back("move"); });
  auto might = GlobalData::onChangeMight().Add(
      [&](MightType type) { seen.push_back("might " + std::to_string(static_cast<int>(type))); });

  common::UserResource res;
  res.set_food(10);
  res.set_gold(77);
  GlobalData::ResourceChange(res);
  EXPECT_EQ(GlobalData::Resource()->food(), 10);
  // The gold of the resource record also lands in the role's Diamond, so one update has to keep
  // two places in step.
  EXPECT_EQ(GlobalData::RoleData()->Diamond, 77);
  response::EnergyInfo e;
  e.set_actionenergy(5);
  GlobalData::UpdateEnergy(e);
  // The same message is changed and reused for the move power. Energy must still read 5
  // afterwards, which shows that it keeps its own copy.
  e.set_actionenergy(9);
  GlobalData::UpdateMovePower(e);
  response::PowerInfo p;
  // Too large for 32 bits, so a narrowing anywhere on the way would change the value read back.
  p.set_power(123456789012);
  GlobalData::UpdatePower(p);

  EXPECT_EQ(GlobalData::RoleData()->Energy.actionenergy(), 5);
  EXPECT_EQ(GlobalData::RoleData()->MovePower.actionenergy(), 9);
  EXPECT_EQ(GlobalData::RoleData()->Might.power(), 123456789012);
  EXPECT_THAT(seen, testing::ElementsAre("resource", "energy", "move", "might 3"));
  GlobalData::ResourceChangeCallBack().Remove(resource);
  GlobalData::onChgEnergy().Remove(energy);
  GlobalData::onChgMovePower().Remove(move);
  GlobalData::onChangeMight().Remove(might);
}

TEST(GlobalDataState, EachResourceChangeShowsItsWholeRecordAndAHeldOldRecordStaysAsItWas) {
  // Each record in turn, the previous one held or not by a copy of the pointer; every field of
  // the new record shows (a field it leaves unset reads 0), listeners read it, a held old one
  // keeps its own values.
  struct Step {
    int64_t food, wood;
    bool holdPrevious;
  };
  // The listener reads the food through GlobalData::Resource(), so the new record must already be
  // in place when the event is raised.
  std::vector<int64_t> heard;
  auto listener =
      GlobalData::ResourceChangeCallBack().Add([&] { heard.push_back(GlobalData::Resource()->food()); });
  std::vector<int64_t> expectedHeard;
  for (const Step& step :
       {Step{10, 1, false}, Step{20, 0, true}, Step{0, 7, false}, Step{40, 4, true}, Step{50, 5, false}}) {
    SCOPED_TRACE(step.food);
    // Copying the pointer adds a second owner of the old record. An update that overwrote that
    // object in place would then change what the holder sees.
    const std::shared_ptr<common::UserResource> held = step.holdPrevious ? GlobalData::Resource() : nullptr;
    // A copy by value, taken before the update, gives something to compare the held record with
    // even if the held object itself were altered.
    const common::UserResource before = held ? *held : common::UserResource();
    common::UserResource next;
    // A zero is left unset on purpose. In the third step the food must drop from 20 to 0, which
    // fails if the new record is merged into the old one instead of replacing it.
    if (step.food != 0) next.set_food(step.food);
    if (step.wood != 0) next.set_wood(step.wood);
    next.set_gold(step.food + 1);
    GlobalData::ResourceChange(next);
    EXPECT_EQ(GlobalData::Resource()->food(), step.food);
    EXPECT_EQ(GlobalData::Resource()->wood(), step.wood);
    EXPECT_EQ(GlobalData::RoleData()->Diamond, step.food + 1);
    if (held) {
      EXPECT_EQ(held->food(), before.food());
      EXPECT_EQ(held->wood(), before.wood());
    }
    expectedHeard.push_back(step.food);
  }
  EXPECT_EQ(heard, expectedHeard);
  GlobalData::ResourceChangeCallBack().Remove(listener);
}

// ============================================================================================
// Army and buff values
// ============================================================================================

std::shared_ptr<SoldierClientData> Soldier(int id, int upkeep) {
  auto row = std::make_shared<SoldierClientData>();
  row->id = id;
  row->upkeep = upkeep;
  return row;
}

// Buff types as the plain integers the buff rows are built with.
constexpr int kUpkeep = static_cast<int>(BufferType::UPKEEP_REDUCTION);
constexpr int kTrainCapacity = static_cast<int>(BufferType::TRAIN_CAPACITY);
constexpr int kUnlock = static_cast<int>(BufferType::UNLOCK);

TEST(GlobalDataArmyValues, CountsAndUpkeepOfTheArmies) {
  testsupport::SetTableRows(TableDefine::soldier_client, std::vector{Soldier(11, 2), Soldier(21, 3)});
  // Five of the soldiers with id 11 are hiding. They are left out of the free count (150) but
  // belong to the total (155), and they eat provisions as well.
  GlobalData::LstArmy() = {Army(11, 100, 5), Army(21, 50)};
  EXPECT_EQ(GlobalData::GetArmyFreeCount(), 150);
  EXPECT_EQ(GlobalData::GetAllArmyNum(), 155);
  EXPECT_EQ(GlobalData::GetArmyConsumeProvisions(), 360);  // (105 x 2 + 50 x 3), no reduction

  // A flat reduction of 10 and 20 %: (360 - 10) x 0.8.
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(1, kUpkeep, 1), testsupport::EffectBuff(2, kUpkeep, 100)});
  // A value is read in the unit of its row: 10 under row 1 is taken off as it is, while 20 under
  // row 2 means 20 hundredths.
  testsupport::GiveBuff(1, 10);
  testsupport::GiveBuff(2, 20);
  EXPECT_EQ(GlobalData::GetArmyConsumeProvisions(), 280);

  // The result is taken up to the next whole number: (8 - 1) x 0.5 = 3.5.
  GlobalData::LstArmy() = {Army(11, 3, 1)};  // U = 4 x 2
  // Giving a buff again replaces its earlier value, so the flat part is now 1, not 11.
  testsupport::GiveBuff(1, 1);
  testsupport::GiveBuff(2, 50);
  EXPECT_EQ(GlobalData::GetArmyConsumeProvisions(), 4);
}

// Upkeep past 2^24 keeps every unit: a float would round 20,000,001 to 20,000,000.
TEST(GlobalDataArmyValues, UpkeepPastTwoToTheTwentyFourthKeepsEveryUnit) {
  // With an upkeep of 1 per soldier the raw total equals the soldier count, so the numbers below
  // can be compared directly.
  testsupport::SetTableRows(TableDefine::soldier_client, std::vector{Soldier(11, 1)});
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(1, kUpkeep, 1), testsupport::EffectBuff(2, kUpkeep, 100)});
  struct Case {
    int64_t soldiers, flat, hundredths, upkeep;
  };
  // Half of 20,000,001 is 10,000,000.5 and goes up to 10,000,001. The fourth product is exactly
  // 18,000,000, so a tiny error in the factor 0.9 must not lift it to 18,000,001.
  const Case cases[] = {
      {20000001, 0, 0, 20000001},     // no reduction
      {20000003, 2, 0, 20000001},     // a flat reduction only
      {20000001, 0, 50, 10000001},    // half of 20,000,001, taken up
      {20000001, 1, 10, 18000000},    // (20,000,001 - 1) x 0.9
      {4000000001, 0, 0, 4000000001}  // beyond 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upkeep);
    GlobalData::LstArmy() = {Army(11, c.soldiers)};
    testsupport::GiveBuff(1, c.flat);
    testsupport::GiveBuff(2, c.hundredths);
    EXPECT_EQ(GlobalData::GetArmyConsumeProvisions(), c.upkeep);
  }
}

TEST(GlobalDataArmyValues, BuffCountIsTheFlatSumTimesOnePlusTheFractions) {
  // Rows 1 and 2 carry whole numbers, row 3 ten-thousandths and row 4 hundredths. The whole
  // numbers are added up first and the fraction is applied to their sum: 2500 ten-thousandths make
  // 300 x 1.25 = 375.
  testsupport::SetEffectBuffs({testsupport::EffectBuff(1, kTrainCapacity, 1, "ArmyType", 0),
                               testsupport::EffectBuff(2, kTrainCapacity, 1, "ArmyType", 0),
                               testsupport::EffectBuff(3, kTrainCapacity, 10000, "ArmyType", 0),
                               testsupport::EffectBuff(4, kTrainCapacity, 100, "ArmyType", 0)});
  EXPECT_FLOAT_EQ(GlobalData::GetArmyTrainCapacity(), 0.0f);  // no list
  struct Case {
    int64_t flat1, flat2, tenThousandths, hundredths;
    float count;
  };
  const Case cases[] = {
      {100, 200, 0, 0, 300.0f},      {100, 200, 2500, 0, 375.0f},  // a quarter more
      {100, 200, 25000, 0, 1050.0f},                               // 3.5 times
      {0, 0, 5000, 0, 0.0f},                                       // fractions of nothing
      {100, 200, 0, 50, 300.0f},                                   // hundredths do not count here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    testsupport::GiveBuff(1, c.flat1);
    testsupport::GiveBuff(2, c.flat2);
    testsupport::GiveBuff(3, c.tenThousandths);
    testsupport::GiveBuff(4, c.hundredths);
    EXPECT_FLOAT_EQ(GlobalData::GetArmyTrainCapacity(), c.count);
  }
}

TEST(GlobalDataArmyValues, UnlockedLevelsCountTheUnlockBuffsAboveZero) {
  // Three rows belong to army type 2 and one to march type 5, so each question below must count
  // its own rows only.
  testsupport::SetEffectBuffs({testsupport::EffectBuff(1, kUnlock, 1, "ArmyType", 2),
                               testsupport::EffectBuff(2, kUnlock, 1, "ArmyType", 2),
                               testsupport::EffectBuff(3, kUnlock, 1, "ArmyType", 2),
                               testsupport::EffectBuff(4, kUnlock, 1, "MarchType", 5)});
  // Rows alone unlock nothing; a buff counts once a value above zero has been given for it.
  EXPECT_EQ(GlobalData::GetMaxUnLockArmyLevel(2), 0);
  testsupport::GiveBuff(1, 1);
  testsupport::GiveBuff(2, 1);
  // Given, but with the value zero: this one is left out, so army type 2 comes to 2 and not 3.
  testsupport::GiveBuff(3, 0);
  testsupport::GiveBuff(4, 1);
  EXPECT_EQ(GlobalData::GetMaxUnLockArmyLevel(2), 2);
  EXPECT_EQ(GlobalData::GetMaxUnLockArmyLevel(1), 0);
  EXPECT_EQ(GlobalData::GetMaxUnlockMonsterChallenge(), 1);
}

TEST(GlobalDataArmyValues, BarracksCapacityIsItsBuffElseTheDefault) {
  auto barracks = std::make_shared<BuildingData>();
  barracks->id = 100400;
  // The first part is the id of the buff that sets the capacity, the second the default used while
  // that buff has not been given.
  barracks->para1 = "4001|500";
  testsupport::SetTableRows(TableDefine::building, std::vector{barracks});
  EXPECT_EQ(GlobalData::GetArmyContainerCount(), 500);
  testsupport::GiveBuff(4001, 800);  // no table row needed: looked up by id
  EXPECT_EQ(GlobalData::GetArmyContainerCount(), 800);

  // The row in the table is this same object, so the edit takes effect at once. Without the
  // default part the result is 0 with an error in the log, even though buff 4001 still holds 800.
  barracks->para1 = "4001";
  engine::LogCapture log;
  EXPECT_EQ(GlobalData::GetArmyContainerCount(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "para1"));
}

TEST(GlobalDataArmyValues, SoldierKindAndQualityTexts) {
  // Fills the US column only, which is the one read once the language is set to EN below.
  auto text = [](std::string id, std::string us) {
    auto row = std::make_shared<TextData>();
    row->id = std::move(id);
    row->US = std::move(us);
    return row;
  };
  testsupport::SetTableRows(TableDefine::text,
                            std::vector{text("SBtype_000", "Infantry"), text("SBtype_003", "Siege"),
                                        text("Item_color_2", "[00ff00]"), text("item_quality_2", "Green")});
  LanguageString::languageType() = LANGUAGE_TYPE::EN;
  // The kind comes from the tens of the id, less one, written with three digits: 11 and 19 give
  // 000, 44 gives 003. An id below ten gives -1, for which no text exists.
  EXPECT_EQ(GlobalData::GetArmyType(11), "Infantry");
  EXPECT_EQ(GlobalData::GetArmyType(19), "Infantry");
  EXPECT_EQ(GlobalData::GetArmyType(44), "Siege");
  EXPECT_EQ(GlobalData::GetArmyType(5), "SBtype_-001");  // no such kind: the key itself
  // The colour text opens the string, the quality name follows and the closing [-] is added by the
  // function. The two keys differ in the case of their first letter.
  EXPECT_EQ(GlobalData::GetGoodsQualityStr(2), "[00ff00]Green[-]");
}

// ============================================================================================
// Heroes
// ============================================================================================

template <class Row>
std::shared_ptr<Row> Para(int id, float para) {
  // Works for each of the factor row types used here because they share the fields id and para.
  auto row = std::make_shared<Row>();
  row->id = id;
  row->para = para;
  return row;
}

common::UserHero Hero(int id, int rank, int level) {
  common::UserHero hero;
  hero.set_heroid(id);
  hero.set_rank(rank);
  hero.set_level(level);
  return hero;
}

TEST(GlobalDataHeroes, MightWeighsThePositiveAttributesByTheFactorTables) {
  testsupport::SetTableRows(TableDefine::might_attri_para,
                            std::vector{Para<AttriParaData>(0, 2.0f), Para<AttriParaData>(1, 1.5f),
                                        Para<AttriParaData>(3, 4.0f), Para<AttriParaData>(17, 100.0f)});
  testsupport::SetTableRows(TableDefine::might_rank_para, std::vector{Para<RankParaData>(2, 1.5f)});
  testsupport::SetTableRows(TableDefine::might_level_para,
                            std::vector{Para<LevelParaData>(10, 2.0f), Para<LevelParaData>(11, 1.1f)});
  // HP 100, physical attack 50, a negative defence (skipped), a crit without a factor row
  // (logged, skipped) and strength (never counted).
  auto attributes = [](AttribValue type) {
    switch (type) {
      case AttribValue_HP: return 100.0f;
      case AttribValue_PhysicAttack: return 50.0f;
      case AttribValue_PhysicDefend: return -5.0f;
      case AttribValue_PhysicCrit: return 10.0f;
      case AttribValue_Str: return 1000.0f;
      default: return 0.0f;
    }
  };
  // Capturing has to start before the first call, since the errors checked below are logged during
  // the calls.
  engine::LogCapture log;
  EXPECT_EQ(GlobalData::GetHeroMight(Hero(7, 2, 10), attributes), 825);  // (200 + 75) x 1.5 x 2
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "heroId7|AttribValue_PhysicCrit"));
  // The same weighted sum of 275 with the other level factor: 275 x 1.5 x 1.1 = 453.75.
  EXPECT_EQ(GlobalData::GetHeroMight(Hero(7, 2, 11), attributes), 453);  // 453.75, cut toward zero
  // A missing rank factor makes the whole might 0, whereas a missing attribute factor above only
  // dropped that one attribute.
  EXPECT_EQ(GlobalData::GetHeroMight(Hero(7, 3, 10), attributes), 0);    // no rank factor
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "heroId7|no rank_para row 3"));
}

TEST(GlobalDataHeroes, HeroesComeFromThePlayersHeroStore) {
  GlobalData::RoleData()->HeroManager.InitAllHero({Hero(1, 1, 1), Hero(2, 1, 5)});
  // The count does not fetch the heroes itself; it stays 0 until GetAllUserHero has been called.
  EXPECT_EQ(GlobalData::GetHeroCnt(), 0);  // not fetched yet
  EXPECT_EQ(GlobalData::GetAllUserHero().size(), 2u);
  EXPECT_EQ(GlobalData::GetHeroCnt(), 2);
  struct Case {
    int index;
    int heroId;  // 0: none
  };
  // Hero 2 comes first although it was handed in second, so an index is not the order of arrival.
  // An index below zero or past the end gives no hero.
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{-1, 0}, Case{2, 0}}) {  // in the store's order
    SCOPED_TRACE(c.index);
    auto hero = GlobalData::GetHeroByIndex(c.index);
    EXPECT_EQ(hero ? hero->record.heroid() : 0, c.heroId);
  }
  EXPECT_EQ(GlobalData::GetUserHeroByID(2)->record.level(), 5);
  EXPECT_FALSE(GlobalData::GetUserHeroByID(3));
}

// ============================================================================================
// Ownership and alliance
// ============================================================================================

std::shared_ptr<alliance::AllianceInfo> Alliance(int id, std::optional<std::string> tag) {
  auto info = std::make_shared<alliance::AllianceInfo>();
  info->set_allianceid(id);
  // Without a tag the basic part stays unset, which differs from a basic part whose tag is empty;
  // the cases below use both.
  if (tag) info->mutable_basic()->set_tag(*tag);
  return info;
}

TEST(GlobalDataAlliance, TagAndIdTestsWithAndWithoutAnAlliance) {
  struct Case {
    const char* name;
    std::shared_ptr<alliance::AllianceInfo> mine;
    const char* tag;
    bool enemy, sameTag, notIn;
  };
  // Two missing tags do not count as equal: without an alliance an empty tag is still an enemy.
  // Being in no alliance is judged by the tag, so an alliance with no basic part or an empty tag
  // counts as none.
  const Case cases[] = {
      {"no alliance, empty tag", nullptr, "", true, false, true},
      {"no alliance, a tag", nullptr, "ABC", true, false, true},
      {"alliance, empty tag", Alliance(7, "ABC"), "", true, false, false},
      {"alliance, same tag", Alliance(7, "ABC"), "ABC", false, true, false},
      {"alliance, other tag", Alliance(7, "ABC"), "XYZ", true, false, false},
      {"alliance without basic info", Alliance(7, std::nullopt), "ABC", true, false, true},
      {"alliance with an empty tag", Alliance(7, ""), "ABC", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalData::RoleData()->my_AllianceUserInfo = c.mine;
    EXPECT_EQ(GlobalData::IsEnemyMarch(c.tag), c.enemy);
    EXPECT_EQ(GlobalData::IsInSameAlliance(std::string_view(c.tag)), c.sameTag);
    EXPECT_EQ(GlobalData::IsNotInAlliance(), c.notIn);
    // The number overload goes by the alliance id alone, so it still matches id 7 in the two cases
    // where the tag is missing or empty.
    EXPECT_EQ(GlobalData::IsInSameAlliance(7), c.mine != nullptr);
    EXPECT_FALSE(GlobalData::IsInSameAlliance(8));
  }
}

TEST(GlobalDataAlliance, OwnCityIsAPlayerCityOfTheUser) {
  world::PointInfo point;
  point.set_owneruid(42);
  point.set_pointtype(1);
  // Owner and point type already fit, so only the missing user info can make this false; the call
  // has to cope with it being null.
  EXPECT_FALSE(GlobalData::IsOwnCity(point));  // the user id is not known yet
  GlobalData::m_userInfo() = std::make_shared<UserInfo>();
  GlobalData::m_userInfo()->SetUserID(42);
  EXPECT_TRUE(GlobalData::IsOwnCity(point));
  // From here one condition is broken at a time: first the point type with the right owner, then
  // the owner with the right type.
  point.set_pointtype(2);
  EXPECT_FALSE(GlobalData::IsOwnCity(point));
  point.set_pointtype(1);
  point.set_owneruid(43);
  EXPECT_FALSE(GlobalData::IsOwnCity(point));
}

TEST(GlobalDataAlliance, ANewMarchNeedsAFreeMarchSlot) {
  EXPECT_FALSE(GlobalData::IsCanMarchNewArmy());  // no slot buff: no slot at all
  testsupport::SetEffectBuffs({testsupport::EffectBuff(1, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
  // Two slots, with no march set up by this test, leave room for a new one.
  testsupport::GiveBuff(1, 2);
  EXPECT_TRUE(GlobalData::IsCanMarchNewArmy());
}

// ============================================================================================
// Configuration bytes
// ============================================================================================

TEST(GlobalDataConfigBytes, TextSkipsALeadingByteOrderMark) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The skip covers more than the UTF-8 mark: the three bytes of the third row go as well, leaving
  // nothing. In the fourth row the letter a stops the skipping, so the two bytes after it are
  // kept.
  const Case cases[] = {
      {"\xEF\xBB\xBF<Index/>", "<Index/>"},
      {"<Index/>", "<Index/>"},
      {"\xFE\xFF\x80", ""},
      {"a\xC3\xA9", "a\xC3\xA9"},  // only leading bytes are skipped
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GlobalData::StringFromBytes(c.bytes), c.text);
}

TEST(GlobalDataConfigBytes, EncipheredBytesAreReadWithTheConfiguredKey) {
  GlobalData::RC4_KEY_ENCRYPT() = "test-key-123456";
  std::string file = "\xEF\xBB\xBF<AppendIndex/>";
  // RC4 undoes itself when run again with the same key, so this call produces the enciphered file
  // in place. The byte order mark is enciphered with the rest and can only be skipped after
  // deciphering.
  Common_Base::RC4Helper::RC4(file, "test-key-123456");
  EXPECT_EQ(GlobalData::GetServerCfgFromBytes(file, true), "<AppendIndex/>");
  std::string plain = "<Servers/>";
  // With the flag off the bytes are taken as plain text, although a key is configured.
  EXPECT_EQ(GlobalData::GetServerCfgFromBytes(plain, false), "<Servers/>");
}

TEST(GlobalDataConfigBytes, WithoutAKeyAnEncipheredFileGivesTheEmptyText) {
  engine::Paths::SetPackagedFolder("");
  engine::LogCapture log;
  std::string file = "abc";
  // The bytes are not passed on undeciphered: the caller gets an empty text, and the log names the
  // setting that is missing.
  EXPECT_EQ(GlobalData::GetServerCfgFromBytes(file, true), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RC4_KEY_ENCRYPT"));
}

}  // namespace

namespace {

TEST(GlobalDataCdn, TheAddressListIsWalkedCyclicallyFromItsFirstEntry) {
  // An empty list gives no value at all rather than an empty address, so callers must check before
  // using it.
  EXPECT_EQ(GlobalData::innerUpdateCdnUrl(), std::nullopt);
  GlobalData::InsertNewInnerURL("http://a/");
  GlobalData::InsertNewInnerURL("http://b/");
  std::vector<std::optional<std::string>> seen;
  // Each call moves on by one entry, so the third reading of a list of two comes back to the
  // first.
  for (int i = 0; i < 3; ++i) seen.push_back(GlobalData::innerUpdateCdnUrl());
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"http://a/", "http://b/", "http://a/"}));
  // Clearing drops both addresses, and the next call answers as it did before the first insertion.
  GlobalData::ClearCDNUrl();
  EXPECT_EQ(GlobalData::innerUpdateCdnUrl(), std::nullopt);
}

}  // namespace
