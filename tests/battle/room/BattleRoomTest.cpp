// The battle room: hits and their rolls, hit points, buffs and the states they raise, the state
// machine's refusals, the area searches, the bullets' flights and a whole room played by the
// driver.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/BattleRandom.h"
#include "battle/GlobalRPG.h"
#include "battle/SkillEnums.h"
#include "battle/room/BattleHero.h"
#include "battle/room/BattleMonster.h"
#include "battle/room/BattleRoom.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VectorMath.h"
#include "tests/support/BattleRoomDriver.h"
#include "tests/support/TableRows.h"

namespace {

using S = BattleUnit::State;
using E = BattleUnit::Event;

// The rows that the tests put into the tables refer to each other by these ids.
constexpr int kMonster = 5001;
constexpr int kHealer = 5002;
constexpr int kHeroId = 1001;
constexpr int kStrike = 11;    // direct physical damage 100 at rate 1, one target
constexpr int kHeal = 12;      // heal of 500 magic attack
constexpr int kFreezing = 13;  // applies the freeze
constexpr int kBig = 14;       // the big skill of the monster row
constexpr int kAura = 15;      // the hero's aura: +50 physical attack on its team
constexpr int kFreeze = 1, kStun = 2, kBurn = 3, kMight = 4, kRage = 5;  // buff rows

std::shared_ptr<SkillData> SkillRow(int id, int damageType, float damage, float rate = 100) {
  auto row = std::make_shared<SkillData>();
  row->id = id;
  row->DamageType = damageType;
  row->Damage = damage;
  // In percent: 100 leaves the damage as it is.
  row->DamageRate = rate;
  row->SkillEngryMax = 100;
  row->SkillEngryInit = 100;
  row->DamageRangeType = AttackRange_Single;
  return row;
}

// Formula 3 gives level x v1 + v2, so the burn row with 10 and 5 does 25 a second at level 2. A
// total time of 0 means that the buff does not run out.
std::shared_ptr<SkillBuffData> BuffRow(int id, int type, float total, int formula = 3, float v1 = 0,
                                       float v2 = 0) {
  auto row = std::make_shared<SkillBuffData>();
  row->BuffId = id;
  row->BuffType = type;
  row->TotalTime = total;
  row->FormulaType = formula;
  row->BufferValue1 = v1;
  row->BufferValue2 = v2;
  return row;
}

// +10 % of the applier's physical attack, on physical attack.
std::shared_ptr<SkillBuffData> Rage() {
  auto row = BuffRow(kRage, BattleBuff_PhysicAttack, 0, 2, 0.1f, 0);
  // Formula 2 takes its share of an attribute, and this names the one it takes: the physical
  // attack.
  row->AttributeType = 1;
  return row;
}

// A monster row of a layout.
CopyMonster Mon(int id, int hide = 0, float x = 0, float z = 0) {
  CopyMonster m;
  m.Id = id;
  m.HideID = hide;
  m.SpawnPosX = x;
  m.SpawnPosZ = z;
  return m;
}

// A monster that counts the freezes and stuns it is told of.
class CountingMonster : public BattleMonster {
 public:
  using BattleMonster::BattleMonster;
  bool onFrozen(std::vector<std::any>&) override {
    // The base handler is not called. The count rises with each freeze that reaches the unit, so a
    // restart that went unannounced would leave it at 1.
    ++frozen;
    return true;
  }
  int frozen = 0;
};

class BattleRoomTest : public testing::Test {
 protected:
  // Fills the tables before a room is made, since units are built from their rows. The rows are
  // new for each test, so changes a test makes to them do not reach the next one.
  BattleRoomTest() {
    auto monster = std::make_shared<RpgMonsterClientData>();
    monster->id = kMonster;
    monster->lv = 10;
    monster->model = "20001";
    // hp 1000, physical attack 100, defences 100, no crit, dodge and hit rating 0.
    monster->attribute = "1000|100|500|100|100|0|0|0|0|0|0|0|0|0|0|0|0";
    monster->rpgCommonAttackID = kStrike;
    monster->rpgSkillAttackID4 = kBig;
    // The three gains differ, so a change in the energy shows which of them was given.
    monster->rpgCommonEngryAdd = 7;
    monster->rpgBeHitEngryAdd = 3;
    monster->rpgKillEngryAdd = 40;
    // Copied once the monster's values are set, so the healer has the same attributes and differs
    // only in its common attack and the missing big skill.
    auto healer = std::make_shared<RpgMonsterClientData>(*monster);
    healer->id = kHealer;
    healer->rpgCommonAttackID = kHeal;
    healer->rpgSkillAttackID4 = 0;
    testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster, healer});

    auto model = std::make_shared<ModelData>();
    // The number has to match the model named in the monster rows, which is text there.
    model->id = 20001;
    model->rpgAttackDistance = 2;
    model->rpgMoveSpeed = 3;
    testsupport::SetTableRows(TableDefine::model, std::vector{model});

    auto freezing = SkillRow(kFreezing, 4, 0);
    freezing->BuffID1 = kFreeze;
    auto big = SkillRow(kBig, 4, 0);
    // Leaves ample room above the gains the tests add up.
    big->SkillEngryMax = 1000;
    auto aura = SkillRow(kAura, 4, 0);
    aura->SkillArmType = 1;
    aura->DamageRangeType = AttackRange_All;
    aura->BuffID1 = kMight;
    testsupport::SetTableRows(
        TableDefine::skill, std::vector{SkillRow(kStrike, 4, 0), SkillRow(kHeal, 3, 0), freezing, big, aura});
    testsupport::SetTableRows(
        TableDefine::skill_buff_data,
        std::vector{BuffRow(kFreeze, BattleBuff_Freeze, 3), BuffRow(kStun, BattleBuff_Stun, 2),
                    BuffRow(kBurn, BattleBuff_DamageOverTime, 0, 3, 10, 5),
                    BuffRow(kMight, BattleBuff_PhysicAttack, 0, 3, 0, 50), Rage()});
    BattleRandom::StartStage(7);
    // The source reads the test's variables at the time of each roll, so a test can change a draw
    // between two hits.
    BattleRandom::SetSource(
        [this](BattleRoll kind, int) { return kind == BattleRoll::Dodge ? dodgeDraw : critDraw; });
  }
  // The source holds a pointer to this object, so it has to go before the object does.
  ~BattleRoomTest() override { BattleRandom::SetSource({}); }

  // Two teams of monsters: `a` on the left, `b` on the right.
  void MakeRoom(int a, int b, int bId = kMonster) {
    std::vector<std::pair<CopyMonster, glm::vec3>> left, right;
    // Within a team the units stand 3 apart along z, and the teams face each other 1.5 apart along
    // x, inside the attack distance of 2.
    for (int i = 0; i < a; ++i) left.push_back({Mon(kMonster), glm::vec3(0, 0, 3.0f * i)});
    for (int i = 0; i < b; ++i) right.push_back({Mon(bId), glm::vec3(1.5f, 0, 3.0f * i)});
    room = std::make_unique<BattleRoom>(std::make_unique<BattleMonsterTeam>(left),
                                        std::make_unique<BattleMonsterTeam>(right));
    for (BattleTeam* team : {room->teamA.get(), room->teamB.get()}) {
      // Runs once both teams are in their room. Hit takes its skill from the slots filled here.
      for (const auto& unit : team->getUnits()) unit->initSkills();
    }
  }
  BattleUnit& A(std::size_t i = 0) { return *room->teamA->getUnits().at(i); }
  BattleUnit& B(std::size_t i = 0) { return *room->teamB->getUnits().at(i); }
  // Sends the hit straight to the target, without the attacker's attack state or a bullet. The
  // result says whether the target's state took the event, not whether the hit landed: a dodged
  // hit also gives true.
  bool Hit(BattleUnit& attacker, BattleUnit& target, int slot = 0) {
    return target.onEvent(E::BeAttack, {&attacker, attacker.getSkillByIdx(slot)});
  }

  std::unique_ptr<BattleRoom> room;
  // The two defaults take chance out of the other tests: the lowest dodge draw lands each hit, and
  // the highest crit draw gives no crit.
  int dodgeDraw = 0;
  int critDraw = BattleRandom::kDrawCount - 1;
};

// ---- hits ----

TEST_F(BattleRoomTest, DodgeAgainstHitRatingDecidesOnTheRoll) {
  struct Case {
    float dodge, hitRating;
    int draw;
    bool lands;
  };
  // The draw is cut to whole percents and has to be below the chance. This differs from
  // CAIHeroPlayer, where a draw of 7500 still hits at 75 %.
  const Case cases[] = {
      {50, 50, 9999, true},   // equal ratings: chance 100, every roll lands
      {0, 80, 9999, true},    // more hit rating than dodge counts as equal
      {120, 0, 7499, true},   // dodge 120 above: chance 75, roll 74 lands
      {120, 0, 7500, false},  // roll 75 misses
      {130, 10, 7500, false},
  };
  for (const Case& c : cases) {
    // A new room for each case starts the target again at 1000 hit points and in its idle state.
    MakeRoom(1, 1);
    B().dodge = c.dodge;
    A().hitRating = c.hitRating;
    dodgeDraw = c.draw;
    ASSERT_TRUE(Hit(A(), B()));
    EXPECT_EQ(B().getHp(), c.lands ? 900 : 1000) << c.dodge << " " << c.hitRating << " " << c.draw;
  }
}

TEST_F(BattleRoomTest, HpStopsAtZeroAndHealsPassTheMaximum) {
  MakeRoom(1, 1, kHealer);
  A().physicAttack = 5000;
  Hit(A(), B());
  EXPECT_EQ(B().getHp(), 0);
  // The target has nothing left to lose, and a second hit must not take it below zero.
  Hit(A(), B());
  EXPECT_EQ(B().getHp(), 0);

  B().onEvent(E::Idle);
  Hit(B(), A());  // the healer's heal: 500 magic attack
  // The heal is added to the full 1000 without a limit.
  EXPECT_EQ(A().getHp(), 1500);
  EXPECT_GT(A().getHp(), A().getMaxHp());
}

TEST_F(BattleRoomTest, DamageFollowsDefencePenetrationImmunityAndCrit) {
  MakeRoom(1, 1);
  // This is the table's row and not a copy, so the change of type holds for the units of the next
  // room too, and the reference stays good when the first room is gone.
  auto& skill = *A().getSkillByIdx(0)->skillData;
  skill.DamageType = 1;  // physical
  B().physicDefend = 350;
  Hit(A(), B());
  // 100 / (1 + 0.004 x (350 - 100)) = 100 / 2 = 50.
  EXPECT_FLOAT_EQ(B().getHp(), 1000 - 50);  // defence 350 halves the damage

  MakeRoom(1, 1);
  B().physicDefend = 350;
  B().hurtImmune = 0.5f;
  // 90 % would leave a tenth of the defence, but a quarter remains: 87.5. Together with the
  // immunity of one half the damage is 50 / 0.95, about 52.6.
  A().physicThrough = 90;  // the defence counts a quarter at the most
  Hit(A(), B());
  EXPECT_FLOAT_EQ(B().getHp(), 1000 - 50 / (1 + 0.004f * (350 * 25.0f / 100 - 100)));

  skill.DamageType = 4;  // direct physical: no defence
  MakeRoom(1, 1);
  A().physicCrit = 700;
  B().physicDefend = 0;
  critDraw = 0;  // roll 0: chance 100 x 200 / 200 = 100 is above it
  Hit(A(), B());
  EXPECT_FLOAT_EQ(B().getHp(), 1000 - 100 * 3.0f);  // x (100 + 200) / 100
}

TEST_F(BattleRoomTest, LifestealEnergyAndKillEnergy) {
  MakeRoom(1, 1);
  // The two values differ to show which side of the formula each enters: the victim's 30 is the
  // factor, the attacker's 20 stands in the divisor. The gain is about 7.7.
  B().suckHP = 30;
  A().suckHP = 20;
  // Well below the maximum, so the stolen hit points show in full.
  A().hp = 500;
  const float aBig = A().getSkillByIdx(4)->engery;
  const float bBig = B().getSkillByIdx(4)->engery;
  Hit(A(), B());
  // As the hero battle reckons it: 30 x (100 / 3) / (20 + 100 + level 10).
  EXPECT_FLOAT_EQ(A().getHp(), 500 + 30 * (100.0f / 3) / 130);
  EXPECT_EQ(B().getSkillByIdx(4)->engery, bBig + 3);  // being hit
  // The attacker gains nothing for a hit that does not kill. Its gain for a common attack comes
  // with the Attack event, which Hit does not send.
  EXPECT_EQ(A().getSkillByIdx(4)->engery, aBig);

  A().physicAttack = 5000;
  B().onEvent(E::Idle);
  Hit(A(), B());
  EXPECT_EQ(A().getSkillByIdx(4)->engery, aBig + 40);  // the kill

  A().onEvent(E::Attack, {&B(), A().getSkillByIdx(0)});
  EXPECT_EQ(A().getSkillByIdx(4)->engery, aBig + 40 + 7);  // the common attack's gain
}

TEST_F(BattleRoomTest, SkillsGainEnergyOncePerFullSecond) {
  TableTool<SkillData>::GetTableDataRow(TableType::SkillData, kStrike)->SkillEngryAddSpeed = 5;
  MakeRoom(1, 1);
  BattleSkill& skill = *A().getSkillByIdx(0);
  skill.engery = 0;
  A().updateSkills(0.6f);
  EXPECT_EQ(skill.engery, 0);
  // The two parts add up to 1.2 s, which holds one full second and so gives 5 once.
  A().updateSkills(0.6f);
  EXPECT_EQ(skill.engery, 5);
  // More than two full seconds have passed, but a call gives one gain at most: 10 and not 15.
  A().updateSkills(2.5f);  // one gain per call
  EXPECT_EQ(skill.engery, 10);
  EXPECT_EQ(A().getSkillByIdx(4)->engery, 0 + 0);  // the big skill starts empty; its row gains 0
  // The row is shared through the table, so the speed is put back.
  skill.skillData->SkillEngryAddSpeed = 0;
}

// ---- buffs and states ----

TEST_F(BattleRoomTest, FreezingTwiceRestartsItsTimeAndRefusesDizzy) {
  std::vector<std::pair<CopyMonster, glm::vec3>> one{{Mon(kMonster), glm::vec3(0.0f)}};
  auto team = std::make_unique<BattleMonsterTeam>(one);
  auto frozen = std::make_unique<CountingMonster>(Mon(kMonster), glm::vec3(1, 0, 0));
  CountingMonster& unit = *frozen;
  // This team is put together by hand because a BattleMonsterTeam makes its own monsters from the
  // layout and could not hold the counting one.
  auto other = std::make_unique<BattleTeam>();
  other->addUnit(std::move(frozen));
  room = std::make_unique<BattleRoom>(std::move(team), std::move(other));

  unit.addBuff(kFreeze, 1, &A());
  EXPECT_EQ(unit.currentState(), S::Frozen);
  // 2.5 of the freeze's 3 s are used up, so without the restart it would end within the next half
  // second.
  unit.updateBuffs(2.5f);
  unit.addBuff(kFreeze, 1, &A());
  EXPECT_EQ(unit.frozen, 2);
  ASSERT_EQ(unit.buffs.size(), 1u);
  // totalTime counts the time gone by, so 0 means that the freeze starts over. The second freeze
  // reuses the buff already there and does not add another.
  EXPECT_EQ(unit.buffs[0].totalTime, 0);
  EXPECT_FALSE(unit.onEvent(E::Dizzy));
  // The buff is kept even though the frozen unit refuses the state it would bring; its end below
  // still has an effect.
  unit.addBuff(kStun, 1, &A());
  EXPECT_EQ(unit.currentState(), S::Frozen);

  unit.updateBuffs(2.5f);  // the stun (2 s) ends: back to Idle, the restarted freeze still runs
  EXPECT_EQ(unit.currentState(), S::Idle);
  EXPECT_NE(unit.getBuffByType(BattleBuff_Freeze), nullptr);
  // 2.5 + 0.6 = 3.1 s since the restart, past the 3 s of the row.
  unit.updateBuffs(0.6f);
  EXPECT_EQ(unit.getBuffByType(BattleBuff_Freeze), nullptr);
}

TEST_F(BattleRoomTest, BeingHitRefusesRunAndAttackUntilIdle) {
  MakeRoom(1, 1);
  ASSERT_TRUE(Hit(A(), B()));
  EXPECT_EQ(B().currentState(), S::BeAttack);
  // The refused events leave the state as it was. Only Idle leads out of being hit, and after it
  // the same Run is accepted.
  EXPECT_FALSE(B().onEvent(E::Run, {false}));
  EXPECT_FALSE(B().onEvent(E::Attack, {&A(), B().getSkillByIdx(0)}));
  EXPECT_EQ(B().currentState(), S::BeAttack);
  EXPECT_TRUE(B().onEvent(E::Idle));
  EXPECT_TRUE(B().onEvent(E::Run, {false}));
  EXPECT_TRUE(B().onEvent(E::BeAttack, {&A(), A().getSkillByIdx(0)}));
  EXPECT_EQ(B().currentState(), S::Running);  // a runner keeps running when hit
  EXPECT_TRUE(B().onEvent(E::Die));
  // Death is final: no event leads out of it, and a second Die is refused as well.
  for (const E e : {E::Idle, E::Run, E::Attack, E::BeAttack, E::Dizzy, E::Frozen, E::Die})
    EXPECT_FALSE(B().onEvent(e)) << static_cast<int>(e);
}

TEST_F(BattleRoomTest, BuffsTickAndBoostTheGetters) {
  MakeRoom(1, 1);
  B().addBuff(kBurn, 2, &A());  // 2 x 10 + 5 a second, for ever
  // Id 0 stands for no buff and is passed over, so skills without a buff need no check of their
  // own.
  B().addBuff(0, 1, &A());
  B().addBuff(999, 1, &A());  // no row
  EXPECT_EQ(B().buffs.size(), 1u);
  // Half a second is kept but does nothing yet; the second half completes it and brings the first
  // 25 damage.
  B().updateBuffs(0.5f);
  EXPECT_EQ(B().getHp(), 1000);
  B().updateBuffs(0.5f);
  EXPECT_EQ(B().getHp(), 975);
  // Thirty seconds in one call still bring a single tick, 975 - 25 = 950, just as skills gain
  // energy once per call.
  B().updateBuffs(30);
  EXPECT_EQ(B().getHp(), 950);

  B().addBuff(kMight, 1, &A());
  B().addBuff(kMight, 1, &A());  // the same id restarts, it does not stack
  EXPECT_EQ(B().getPhysicAttack(), 150);
  EXPECT_EQ(B().getAllBuffsByType(BattleBuff_PhysicAttack).size(), 1u);
  // The bonus is worked out when the getter is called, so removing the buff brings back the plain
  // 100 with nothing to undo.
  B().removeBuff(B().getBuffById(kMight));
  EXPECT_EQ(B().getPhysicAttack(), 100);

  // A bonus reckoned from the attribute it raises reads the applier's own value once.
  B().addBuff(kRage, 1, &B());
  EXPECT_FLOAT_EQ(B().getPhysicAttack(), 110);
}

TEST_F(BattleRoomTest, AHeroAuraBuffsItsWholeTeam) {
  auto heroRow = std::make_shared<RpgHeroClientData>();
  heroRow->id = kHeroId;
  heroRow->model = "20001";
  heroRow->InitPhysicalAtk = 60;
  heroRow->militaryRank = 700;
  heroRow->quality = 800;
  heroRow->rpgCommonAttackID = kStrike;
  heroRow->rpgSkillAttackID1 = kAura;
  testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{heroRow});
  // The hero row names a rank and a quality by id, so a row for each has to be in the tables
  // before the hero is built.
  auto rank = std::make_shared<MilitaryRankData>();
  rank->id = 700;
  testsupport::SetTableRows(TableDefine::military_rank, std::vector{rank});
  auto quality = std::make_shared<QualityData>();
  quality->id = 800;
  testsupport::SetTableRows(TableDefine::rpg_quality_para, std::vector{quality});
  GlobalRPG::rpgConstantConfigParam() = [](const std::string& key) {
    return key == "hero_rpg_skill_unlock_1" || key == "hero_rpg_skill_unlock_2" ? std::string("1")
                                                                                : std::string();
  };
  common::UserHero hero;
  hero.set_heroid(kHeroId);
  hero.set_level(5);
  hero.set_rank(1);
  hero.set_quality(1);
  SectorInfo sector;
  sector.HeroPosX = 2;
  sector.lstMonsters = {Mon(kMonster, 0, 9, 0), Mon(kMonster, 1, 9, 3)};
  // Both heroes come from the same row, so both carry the aura and buff each other with the same
  // buff id. That is why the attack rises by 50 and not by 100.
  testsupport::BattleRoomDriver driver({hero, hero}, sector);

  EXPECT_EQ(driver.Room().teamB->getUnits().size(), 1u);  // the hidden monster waits
  BattleUnit& first = driver.Hero(0);
  EXPECT_EQ(first.transform->gameObject().name(), "Hero1001");
  EXPECT_EQ(driver.Hero(1).getPosition(), glm::vec3(2, 0, 1.5f));
  ASSERT_NE(first.getSkillByIdx(1), nullptr);
  EXPECT_EQ(first.getSkillByIdx(1)->level, 5);
  EXPECT_EQ(first.getSkillByIdx(2), nullptr);                   // its rank does not open slot 3
  EXPECT_EQ(first.getPhysicAttack(), first.physicAttack + 50);  // the other hero's aura; its own restarted
  // The aura stays with its own team: the monster keeps the 100 of its row.
  EXPECT_EQ(driver.Monster(0).getPhysicAttack(), 100);
  // The callback is global and not part of the fixture, so the test clears it itself.
  GlobalRPG::rpgConstantConfigParam() = {};
}

// ---- searches ----

TEST_F(BattleRoomTest, AreaSearchesKeepLivingUnitsInTheirShape) {
  std::vector<std::pair<CopyMonster, glm::vec3>> left{{Mon(kMonster), glm::vec3(0.0f)}};
  std::vector<std::pair<CopyMonster, glm::vec3>> right;
  for (const glm::vec3& at :
       {glm::vec3(1, 0, 0), glm::vec3(3, 5, 0), glm::vec3(0, 0, 2.5f), glm::vec3(-2, 0, 0)})
    right.push_back({Mon(kMonster), at});
  room = std::make_unique<BattleRoom>(std::make_unique<BattleMonsterTeam>(left),
                                      std::make_unique<BattleMonsterTeam>(right));
  BattleUnit& me = A();
  const auto count = [](const std::vector<BattleUnit*>& v) { return v.size(); };
  // On the ground the enemies are 1, 3, 2.5 and 2 away, the second one's height of 5 not counted.
  // A radius of 2.6 therefore takes three.
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, 2.6f, false, false)), 3u);
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, 2.5f, false, false)), 2u);  // strictly inside
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, -1, false, false)), 4u);
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, 0, false, false)), 0u);
  // The unit found is the searcher itself, the only member of its team.
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, -1, true, true)), 1u);  // own team
  // Towards +x: a quarter turn keeps (1,0,0) and (3,5,0) (its height ignored), not (0,0,2.5).
  EXPECT_EQ(count(me.findPostionSectorUnits({0, 0, 0}, {5, 0, 0}, 4, 1.6f, false, false)), 2u);
  // The direction is 5 long but gives only the way; the length is 4 and the width 1, half of it to
  // each side. Both units on the x axis lie inside.
  EXPECT_EQ(count(me.findPositionRectUnits({0, 0, 0}, {5, 0, 0}, 4, 1, false, false)), 2u);
  EXPECT_EQ(count(me.findPositionRectUnits({0, 0, 0}, {0, 0, 5}, 4, 1, false, false)), 1u);
  EXPECT_EQ(me.findNearstUnit(), &B(0));
  // A dead unit drops out of the searches at once, though it is still in its team. The nearest one
  // left is at (-2, 0, 0).
  B(0).onEvent(E::Die);
  EXPECT_EQ(me.findNearstUnit(), &B(3));  // the first of the two at distance 2
  EXPECT_EQ(count(me.findPostionAroundUnits({0, 0, 0}, -1, false, false)), 3u);
}

// ---- bullets ----

TEST_F(BattleRoomTest, BulletsWithoutFlightHitAtTheirFirstStep) {
  for (const int path : {Trace_None, Trace_TimeFollow, Trace_Time}) {
    MakeRoom(1, 1);
    BattleSkill& skill = *A().getSkillByIdx(0);
    skill.skillData->BulletPath = path;
    // With no time or speed set the three paths have nothing to fly and arrive in the first step.
    skill.skillData->BulletSpeedOrTimeAndHeight = 0;
    room->teamA->addBullet(testsupport::BattleRoomDriver::MakeBullet(A(), &B(), skill));
    room->teamA->update(1.0f / 30);
    EXPECT_EQ(B().getHp(), 900) << path;
    EXPECT_TRUE(room->teamA->getBullets().empty()) << path;
  }
  MakeRoom(1, 1);
  BattleSkill& skill = *A().getSkillByIdx(0);
  skill.skillData->BulletPath = Trace_Time;
  // A flight of 0.05 s is longer than one step of 0.033 s and shorter than two, so the hit comes
  // with the second.
  skill.skillData->BulletSpeedOrTimeAndHeight = 0.05f;
  room->teamA->addBullet(testsupport::BattleRoomDriver::MakeBullet(A(), &B(), skill));
  room->teamA->update(1.0f / 30);
  EXPECT_EQ(B().getHp(), 1000);
  room->teamA->update(1.0f / 30);
  EXPECT_EQ(B().getHp(), 900);
  skill.skillData->BulletPath = Trace_None;
}

TEST_F(BattleRoomTest, AnArrivedBulletLeavesItsTeamAndPutsItsPointsAwayForTheTeamsNextBullet) {
  MakeRoom(1, 1);
  auto bullet = std::make_unique<BulletNone>(&A(), &B(), A().getSkillByIdx(0));
  // Good only until the update in which the bullet arrives, since the team then deletes it.
  const Bullet& flying = *bullet;
  EXPECT_EQ(flying.targetTransform->position(), B().getPosition());
  // Held apart from the bullet to see what becomes of its two points once the bullet is gone.
  const engine::Ref<engine::GameObject> src(&flying.srcTransform->gameObject());
  const engine::Ref<engine::GameObject> aimed(&flying.targetTransform->gameObject());
  EXPECT_EQ(src->name(), "bullet_src");
  EXPECT_EQ(aimed->name(), "bullet_target");
  room->teamA->addBullet(std::move(bullet));
  EXPECT_EQ(flying.team, room->teamA.get());
  room->teamA->update(0.1f);
  EXPECT_TRUE(room->teamA->getBullets().empty());
  // A destroyed object goes with the engine's next frame. The points are still there after it, so
  // they were put away and not destroyed.
  engine::Engine::Current().Advance(0.1);
  ASSERT_TRUE(src && aimed);
  EXPECT_FALSE(src->activeSelf());
  EXPECT_FALSE(aimed->activeSelf());
  // Leaves a turn behind on purpose: a bullet that takes the point again must not start with the
  // direction of the last one.
  src->transform().SetRotation(engine::LookRotation({1, 0, 0}));

  // The team's next bullet takes them, active, unturned, at its own points.
  B().setPosition({4, 0, 2});
  room->teamA->addBullet(std::make_unique<BulletNone>(&A(), &B(), A().getSkillByIdx(0)));
  const Bullet& next = *room->teamA->getBullets().front();
  EXPECT_EQ(&next.srcTransform->gameObject(), src.Get());
  EXPECT_EQ(&next.targetTransform->gameObject(), aimed.Get());
  EXPECT_TRUE(src->activeSelf() && aimed->activeSelf());
  EXPECT_EQ(next.targetTransform->position(), glm::vec3(4, 0, 2));
  EXPECT_EQ(next.srcTransform->position(), A().getPosition());
  // The quaternion's first number is w, so this is no rotation at all.
  EXPECT_EQ(next.srcTransform->rotation(), glm::quat(1, 0, 0, 0));
  // The other team has none put away: its bullet makes its own.
  room->teamB->addBullet(std::make_unique<BulletNone>(&B(), &A(), B().getSkillByIdx(0)));
  EXPECT_NE(&room->teamB->getBullets().front()->srcTransform->gameObject(), src.Get());

  // The points put away go with the room, like those of bullets still in flight.
  room->teamA->update(0.1f);
  room.reset();
  // The objects disappear only with this frame, and the references turn empty then.
  engine::Engine::Current().Advance(0.1);
  EXPECT_FALSE(src);
  EXPECT_FALSE(aimed);
}

TEST_F(BattleRoomTest, AParabolaLandsAfterItsFlightTimeAtAnyDistance) {
  for (const float distance : {1.0f, 10.0f, 100.0f}) {
    MakeRoom(1, 1);
    B().setPosition({distance, 0, 0});
    BattleSkill& skill = *A().getSkillByIdx(0);
    // The height and gravity alone set the time, half a second up and half a second down, so the
    // distance changes the speed and not the moment of landing.
    skill.skillData->BulletSpeedOrTimeAndHeight = 1.25f;  // 2 x sqrt(2 x 1.25 / 10) = 1 s
    skill.skillData->BulletGravity = 10;
    room->teamA->addBullet(std::make_unique<BulletParabola>(&A(), &B(), &skill));
    // Valid while the bullet flies; after the landing step below it must not be used.
    const Bullet& bullet = *room->teamA->getBullets().front();
    room->teamA->update(0.25f);
    EXPECT_GT(bullet.flyingPoint().y, 0) << distance;
    room->teamA->update(0.25f);
    room->teamA->update(0.25f);
    EXPECT_EQ(B().getHp(), 1000) << distance;
    // The fourth quarter brings the sum to exactly 1 s, as 0.25 adds up without rounding.
    room->teamA->update(0.25f);
    EXPECT_EQ(B().getHp(), 900) << distance;
  }
}

TEST_F(BattleRoomTest, AParabolaWithoutHeightOrGravityLandsAtOnce) {
  // Put into the flight time formula, no height gives 0, no gravity a division by zero, and a
  // negative value the root of a negative number. All four must count as no flight.
  for (const auto& [height, gravity] :
       {std::pair{0.0f, 10.0f}, {2.0f, 0.0f}, {-1.0f, 10.0f}, {2.0f, -3.0f}}) {
    MakeRoom(1, 1);
    BattleSkill& skill = *A().getSkillByIdx(0);
    skill.skillData->BulletSpeedOrTimeAndHeight = height;
    skill.skillData->BulletGravity = gravity;
    room->teamA->addBullet(std::make_unique<BulletParabola>(&A(), &B(), &skill));
    room->teamA->update(1.0f / 30);
    EXPECT_EQ(B().getHp(), 900) << height << " " << gravity;
    // A flight time that is not a number must not find its way into the hit points.
    EXPECT_TRUE(std::isfinite(B().getHp()));
  }
}

TEST_F(BattleRoomTest, ALineFliesToTheAimedPointAndHitsOncePast) {
  MakeRoom(1, 1);
  B().setPosition({3, 0, 0});
  BattleSkill& skill = *A().getSkillByIdx(0);
  // 10 m/s make 1 m for each step of 0.1 s.
  skill.skillData->BulletSpeedOrTimeAndHeight = 10;
  room->teamA->addBullet(std::make_unique<BulletLine>(&A(), &B(), &skill));
  for (int step = 0; step < 3; ++step) room->teamA->update(0.1f);  // 3 of the 3 m
  EXPECT_EQ(B().getHp(), 1000);
  room->teamA->update(0.1f);  // at the point: hits
  EXPECT_EQ(B().getHp(), 900);
}

TEST_F(BattleRoomTest, AreaBulletsHitEveryEnemyAround) {
  MakeRoom(1, 3);
  BattleSkill& skill = *A().getSkillByIdx(0);
  skill.skillData->DamageRangeType = AttackRange_Around;
  // The second enemy lies inside this radius whether it is measured from the shooter (3.4 m) or
  // from the target (3 m), and the third lies outside it either way.
  skill.skillData->DamageRange1 = 4;
  room->teamA->addBullet(std::make_unique<BulletNone>(&A(), &B(), &skill));
  room->teamA->update(0.1f);
  EXPECT_EQ(B(0).getHp(), 900);
  EXPECT_EQ(B(1).getHp(), 900);
  EXPECT_EQ(B(2).getHp(), 1000);  // 6.2 m away
  // The row is shared through the table, so the range is put back for whoever uses it next.
  skill.skillData->DamageRangeType = AttackRange_Single;
}

// ---- the room ----

TEST_F(BattleRoomTest, ADeadUnitLeavesItsTeamAndEndsTheBattle) {
  MakeRoom(1, 1);
  bool win = true;
  EXPECT_FALSE(room->battleEnd(win));
  A().setTarget(&B());
  // The time a dead unit stays in its team: after 0.3 s it is still there, after 0.6 s it is gone.
  B().duration = 0.5f;
  B().onEvent(E::Die);
  // The target is let go at the moment of death and not when the unit is removed, so no unit is
  // left pointing at one that its team has deleted.
  EXPECT_EQ(A().getTarget(), nullptr);
  room->update(0.3f);
  EXPECT_EQ(room->teamB->getUnits().size(), 1u);
  room->update(0.3f);
  EXPECT_TRUE(room->teamB->getUnits().empty());
  EXPECT_TRUE(room->battleEnd(win));
  EXPECT_TRUE(win);
}

// A room the driver plays: monsters of each side walk up, shoot lines and arcs, burn and heal.
struct Outcome {
  // Holds the units still in their teams at the end, first team first. The dead have left, so the
  // length of the list also tells who survived.
  std::vector<float> hp;
  int steps = 0;
  bool win = false;
  // Compares the floats exactly: a replay has to agree to the last bit, and a tolerance would hide
  // a drift.
  bool operator==(const Outcome&) const = default;
};

Outcome PlayOnce(std::uint32_t seed) {
  // Removes the scripted draws, which would make each seed play alike. The seed is set before the
  // room exists, so that building it cannot use draws of an earlier stage.
  BattleRandom::SetSource({});
  BattleRandom::StartStage(seed);
  std::vector<std::pair<CopyMonster, glm::vec3>> left, right;
  for (int i = 0; i < 4; ++i) left.push_back({Mon(kMonster), glm::vec3(0, 0, 2.0f * i)});
  // Every second unit on the right is a healer. The teams start 8 m apart with an attack distance
  // of 2, so they have to walk first.
  for (int i = 0; i < 6; ++i) right.push_back({Mon(i % 2 ? kHealer : kMonster), glm::vec3(8, 0, 1.5f * i)});
  testsupport::BattleRoomDriver driver(std::make_unique<BattleRoom>(
      std::make_unique<BattleMonsterTeam>(left), std::make_unique<BattleMonsterTeam>(right)));
  for (BattleTeam* team : {driver.Room().teamA.get(), driver.Room().teamB.get()}) {
    for (const auto& unit : team->getUnits()) {
      // With dodge 40 against hit rating 0 and crit 300 both rolls can go either way, which lets
      // the seed affect the fight.
      unit->dodge = 40;
      unit->physicCrit = 300;
    }
  }
  Outcome out;
  bool win = false;
  // Healers could keep a fight going without end, so it is broken off after 3000 steps, 100 s of
  // play.
  while (out.steps < 3000 && !driver.Room().battleEnd(win)) {
    driver.Step(1.0f / 30);
    ++out.steps;
  }
  out.win = win;
  for (BattleTeam* team : {driver.Room().teamA.get(), driver.Room().teamB.get()}) {
    for (const auto& unit : team->getUnits()) out.hp.push_back(unit->getHp());
  }
  return out;
}

TEST_F(BattleRoomTest, ARoomPlayedTwiceWithOneSeedEndsTheSame) {
  // The rows are changed in the table before any play, so all three plays use the same skills and
  // differ only by their seed.
  auto& strike = *TableTool<SkillData>::GetTableDataRow(TableType::SkillData, kStrike);
  strike.BulletPath = Trace_Line;
  strike.BulletSpeedOrTimeAndHeight = 12;
  strike.BuffID1 = kBurn;
  strike.SkillEngryAddSpeed = 60;
  auto& heal = *TableTool<SkillData>::GetTableDataRow(TableType::SkillData, kHeal);
  heal.BulletPath = Trace_Parabola;
  heal.BulletSpeedOrTimeAndHeight = 2;
  heal.BulletGravity = 9.8f;
  heal.SkillEngryAddSpeed = 40;
  const Outcome first = PlayOnce(11);
  const Outcome second = PlayOnce(11);
  EXPECT_EQ(first, second);
  // More than a second of play, so the equality is not that of two rooms that ended at once.
  EXPECT_GT(first.steps, 30);
  const Outcome other = PlayOnce(12);
  // Another seed has to change the result; otherwise the equal plays above would say nothing about
  // the seed.
  EXPECT_NE(first.hp, other.hp);
}

}  // namespace
