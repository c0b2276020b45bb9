// Shown fights: corps, figures, heroes and bullets stepped at 1/30 s lose exactly the budgeted
// figures and report once, 3 s after the end; a fight repeats with one seed; and the figures'
// hits, deaths, movement and shots.
#include <gtest/gtest.h>

#include <cmath>

#include "citybattle/CityBattleReplayManager.h"
#include "net/proto/fight.pb.h"
#include "tests/citybattle/CorpsFixture.h"

namespace corpstest {
namespace {

using Manage = CBaseAiCorpsManage;

// The tens of the army id select the corps type: 10 is infantry, 30 bowmen, 50 the traps against
// infantry and 80 the wall.
void Army(fight::ReplayMember* member, int armyId, int64_t count) {
  auto* army = member->add_armyunit();
  army->set_armyid(armyId);
  army->set_armynum(count);
}

// The role and armyId name the side that strikes, and target is the army struck on the other side.
// A DEFENDER step therefore adds to the attacker's dead.
void Step(fight::FightReplayLog& log, fight::RoleType role, int armyId, int target, int64_t killed) {
  auto* step = log.add_steps();
  step->set_role(role);
  step->set_armyid(armyId);
  step->set_targetarmyid(target);
  step->set_killed(killed);
  step->set_round(1);
}

// Two armies a side, each side with heroes; the attacker wins.
fight::FightReplayLog TwoArmiesASide() {
  fight::FightReplayLog log;
  log.set_result(fight::VICTORY);
  Army(log.mutable_attacker(), 10, 200);
  Army(log.mutable_attacker(), 30, 100);
  log.mutable_attacker()->add_heroes(kHeroInfantry);
  log.mutable_attacker()->add_heroes(kHeroBowman);
  Army(log.mutable_defender(), 10, 200);
  Army(log.mutable_defender(), 20, 150);
  log.mutable_defender()->add_heroes(kHeroInfantry);
  // The defender's steps cost the attacker 90 + 40 = 130 soldiers, and the attacker's steps cost
  // the defender 150 + 120 = 270. No army loses more than it has.
  Step(log, fight::DEFENDER, 10, 10, 90);
  Step(log, fight::DEFENDER, 20, 30, 40);
  Step(log, fight::ATTACKER, 10, 10, 150);
  Step(log, fight::ATTACKER, 30, 20, 120);
  return log;
}

class CorpsFightTest : public CorpsTest {
 protected:
  // What one played fight leaves behind. Budget and lost count shown figures by camp, while the
  // dead in a report count soldiers. An overFrame of -1 means the end was not seen, and 0 means
  // that set-up already ended the fight.
  struct Outcome {
    std::array<int, 2> budget{};
    std::array<int, 2> lost{};
    int overFrame = -1;
    std::vector<Report> reports;
  };

  // Shown figures each camp has lost, by the corps' counts.
  static std::array<int, 2> Lost() {
    // Sums the gap between the figures a corps began with and those it has now, over the corps
    // still on the pool's busy list. A corps that had left the list would no longer count.
    std::array<int, 2> lost{};
    auto seek = Manage::S().m_baseAiCorpsPool.GetBusyListSeek();
    while (auto* e = seek.GetNextElement()) {
      const CBaseAiCorps& corps = e->baseElement;
      lost[static_cast<size_t>(corps.m_campID)] += corps.m_showSoldierMax - corps.m_showSoldierNum;
    }
    return lost;
  }

  Outcome Play(const fight::FightReplayLog& log) {
    // The same seed at the start of each call is what lets a second fight repeat the first one
    // frame by frame.
    BattleRandom::StartStage(7);
    CityBattleReplayManager::PlayReport(log);
    // A report left from an earlier call would stop the loop below before its first frame, and the
    // frame count must restart for two fights to be comparable.
    reports.clear();
    frames = 0;
    SetUp_Fight();
    Outcome outcome;
    // Read after set-up, which fills the maxima, and before the first frame.
    outcome.budget = Manage::S().m_maxDieTotalSoldiers;
    if (Manage::S()._isBattleOver) outcome.overFrame = 0;
    // At most 9000 frames, or 300 s, so a fight that never reports fails its test instead of
    // hanging.
    for (int i = 0; i < 30 * 300 && reports.empty(); ++i) {
      Frame();
      if (outcome.overFrame < 0 && Manage::S()._isBattleOver) outcome.overFrame = frames;
    }
    outcome.lost = Lost();
    // Another 5 s, longer than the 3 s delay of the report, so that a second report would show up
    // in the copy taken below.
    for (int i = 0; i < 30 * 5; ++i) Frame();
    outcome.reports = reports;
    return outcome;
  }
};

TEST_F(CorpsFightTest, EachCampLosesItsBudgetAndTheEndIsReportedOnce3sLater) {
  const Outcome first = Play(TwoArmiesASide());
  // With a budget of 0 the comparison of lost and budget would hold even if no figure ever died.
  ASSERT_GT(first.budget[0], 0);
  ASSERT_GT(first.budget[1], 0);
  EXPECT_EQ(first.lost, first.budget);
  ASSERT_EQ(first.reports.size(), 1u);
  EXPECT_EQ(first.reports[0].dead, (std::array<int, 2>{130, 270}));
  // 3 s are 90 frames of 1/30 s; one frame either way allows for rounding in the summed time.
  EXPECT_NEAR(first.reports[0].frame - first.overFrame, 90, 1);

  const Outcome again = Play(TwoArmiesASide());
  ASSERT_EQ(again.reports.size(), 1u);
  EXPECT_EQ(again.reports[0].frame, first.reports[0].frame);
  EXPECT_EQ(again.lost, first.lost);
}

TEST_F(CorpsFightTest, AFightWithNothingToLoseEndsAtSetUp) {
  // No steps means no deaths on either side, so the fight is over before a frame runs, yet the
  // report still waits its 90 frames.
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 200);
  Army(log.mutable_defender(), 10, 200);
  const Outcome outcome = Play(log);
  EXPECT_EQ(outcome.overFrame, 0);
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_NEAR(outcome.reports[0].frame, 90, 1);
  EXPECT_EQ(outcome.lost, (std::array<int, 2>{0, 0}));
}

class FigureTest : public CorpsTest {
 protected:
  // The shown corps after set-up of a replay with these armies (no fight stepped).
  void Build(const fight::FightReplayLog& log) {
    CityBattleReplayManager::PlayReport(log);
    SetUp_Fight();
  }
  // Walks the whole busy list without an early exit, so with several matching corps the last one
  // met is returned. The result is null when the camp has none of that type, and callers use it
  // unchecked.
  static CBaseAiCorps* FirstCorps(int camp, int type) {
    CBaseAiCorps* found = nullptr;
    auto seek = Manage::S().m_baseAiCorpsPool.GetBusyListSeek();
    while (auto* e = seek.GetNextElement())
      if (e->baseElement.m_campID == camp && e->baseElement.m_corpType == type) found = &e->baseElement;
    return found;
  }
};

TEST_F(FigureTest, HitsGrowByAThirdAndAHeldFigureDoesNotDie) {
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 100);
  Army(log.mutable_defender(), 10, 100);
  // Gives camp 0 a death budget; without one the figure below could not be granted its death.
  Step(log, fight::DEFENDER, 10, 10, 50);
  Build(log);
  CSoldierAnimation& figure = *FirstCorps(0, CORP_TYPE_INFANTRY)->m_soldierAnimations[0];
  ASSERT_EQ(figure.m_tempHPCount, 16);
  // The hits take 1, 3 and 6 points, as 1.3 times the hit cut to a whole number would: 1.3, 3.9
  // and 6.5. From 16 that leaves 15, 12 and 6.
  for (const auto& [hit, left] : {std::pair{1, 15}, std::pair{3, 12}, std::pair{5, 6}}) {
    figure.BeAttacked(hit, true);
    EXPECT_EQ(figure.m_tempHPCount, left) << hit;
  }
  // Pace 1 holds the deaths of camp 0. The next hit of 5 uses up the 6 points left, but the figure
  // stays standing until a hit arrives with the pace back at 0.
  Manage::S().m_speedUPDie = {1, 0};
  figure.BeAttacked(5, true);
  EXPECT_LT(figure.m_tempHPCount, 1);
  EXPECT_FALSE(figure.Dying());
  Manage::S().m_speedUPDie = {0, 0};
  figure.BeAttacked(1, true);
  EXPECT_TRUE(figure.Dying());

  // A dying figure keeps dying whatever its corps does.
  FirstCorps(0, CORP_TYPE_INFANTRY)->SetAllSoliderAction(SOLDIER_ACTION_Idle);
  EXPECT_TRUE(figure.Dying());
  // The corps counts the figure as lost as soon as it starts dying, not when its clip ends.
  EXPECT_EQ(FirstCorps(0, CORP_TYPE_INFANTRY)->m_showSoldierNum,
            FirstCorps(0, CORP_TYPE_INFANTRY)->m_showSoldierMax - 1);
}

TEST_F(FigureTest, AHitOnTheWallFallsOnATrapWhileTrapsHaveBudget) {
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 100);
  Army(log.mutable_defender(), 50, 100);
  Army(log.mutable_defender(), 80, 1000);
  // This step gives the traps their budget and the next gives the wall its own, so the hit moves
  // on because traps can still lose figures and not because the wall cannot.
  Step(log, fight::ATTACKER, 10, 50, 60);
  Step(log, fight::ATTACKER, 10, 80, 100);
  Build(log);
  CSoldierAnimation& wall = *FirstCorps(1, CORP_TYPE_RAMPART)->m_soldierAnimations[0];
  // Sums the points of all the trap figures, since the test does not fix which of them takes the
  // hit.
  const auto trapHits = [] {
    int sum = 0;
    auto seek = CSoldierAnimationManage::m_soldierAnimationPool().GetBusyListSeek();
    while (auto* e = seek.GetNextElement())
      if (e->baseElement.m_corpType == CORP_TYPE_ANTI_INFTRY) sum += e->baseElement.m_tempHPCount;
    return sum;
  };
  const int before = trapHits();
  wall.BeAttacked(3, true);
  EXPECT_EQ(wall.m_tempHPCount, 320);
  EXPECT_EQ(trapHits(), before - 3);
}

TEST_F(FigureTest, AGlidingFigureSpreadsOutAfterItsFirstSecondAndAHalf) {
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 100);
  Build(log);
  CBaseAiCorps& corps = *FirstCorps(0, CORP_TYPE_INFANTRY);
  CSoldierAnimation& figure = *corps.m_soldierAnimations[4];
  // A fixed speed ratio keeps the figure's timing the same in each run.
  figure.m_speedRotio = 1;
  figure.ChangeAction(SOLDIER_ACTION_Run);
  ASSERT_EQ(figure.m_moveType, Soldier_MoveType_Delay);
  // Only the figures are stepped, so the corps stays put and the goal does not move. The 4 s cover
  // the delay of 1.5 s and the glide after it.
  for (int i = 0; i < 30 * 4; ++i) {
    eng.Advance(kFrame);
    CSoldierAnimationManage::OnFrame();
  }
  // The spread place is the parent's position plus one and a half times its own local offset.
  const glm::vec3 goal = figure.m_parentTrans->position() + 1.5f * figure.m_parentTrans->localPosition();
  EXPECT_LT(glm::length(figure.m_soldierTrans->position() - goal), 0.05f);
}

TEST(CorpsBullet, ShotsLandAfterTheirFlightTimeWhateverTheDistance) {
  engine::Engine eng;
  struct Case {
    float height, gravity, distance, seconds;
  };
  // The times agree with a rise to the height and a fall back, 2 * sqrt(2 * height / gravity): 2 *
  // sqrt(16 / 23) = 1.67 and 2 * sqrt(2 / 13) = 0.78. The first two rows differ only in distance.
  for (const Case c : {Case{8, 23, 10, 1.67f}, Case{8, 23, 3, 1.67f}, Case{1, 13, 10, 0.78f}}) {
    CorpsBullet* bullet = CorpsBulletManage::GetNewBullet();
    bullet->InitCorpsBullet("", "", glm::vec3(0.0f), 1, c.height, c.gravity, 1);
    bullet->StartBullet(glm::vec3(c.distance, 0, 0), nullptr);
    int flown = 0;
    // The limit of 300 frames, or 10 s, ends the loop for a bullet that never lands.
    while (!bullet->m_remove && flown < 300) {
      eng.Advance(kFrame);
      bullet->OnFrameMove();
      ++flown;
    }
    EXPECT_NEAR(flown * kFrame, c.seconds, 0.05) << c.height;
    // The pool is shared by all the cases, so each starts without the bullet of the one before.
    CorpsBulletManage::ClearAllBullets();
  }
}

TEST_F(FigureTest, PooledPiecesStartFromTheirConstructionValues) {
  constexpr int kMany = 25;  // more than the pools' first block: every element is reused below
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kMany; ++i) {
      CSoldierAnimation* figure = CSoldierAnimationManage::GetNewSildierAnimation();
      EXPECT_EQ(figure->m_dieType, Soldier_DieType_Fly);
      EXPECT_FLOAT_EQ(figure->m_actionRunTime, 1.5f);
      EXPECT_EQ(figure->m_attackType, Soldier_AttackType_Idle);
      // These values differ from the ones just checked, so the second round fails if a reused
      // element keeps its old state.
      figure->m_dieType = Soldier_DieType_Ground;
      figure->m_actionRunTime = -3;
      figure->m_attackType = Soldier_AttackType_Wait;
      CorpsHero* hero = CorpsHeroManage::GetNewCorpHero();
      EXPECT_EQ(hero->m_heroState, CorpHeroState_idle);
      EXPECT_FLOAT_EQ(hero->m_maxMoveTime, 0);
      hero->m_heroState = CorpHeroState_die_ground;
      hero->m_maxMoveTime = 5;
    }
    // Hands the pieces back to their pools, which lets the next round draw used ones.
    CSoldierAnimationManage::ClearAllSoldierAnimation();
    CorpsHeroManage::ClearAllCorpHeros();
  }
}

TEST_F(FigureTest, FormationSlotsAreBoundedAndHeroesLeadOrCheer) {
  auto formation = std::make_shared<FormationClient>();
  formation->id = kFormation;
  // Entries read slot|type. Type 1 is given slots 0 to 4 but keeps only the first four, and
  // neither the entry that is not a number nor the one with type 12 adds to them.
  formation->position_info = "0|1,1|1,2|1,3|1,4|1,x|1,5|12";
  // Replaces the fixture's formation row, so it has to come before Build.
  testsupport::SetTableRows(TableDefine::formation_client, std::vector{formation});
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 100);
  Army(log.mutable_attacker(), 30, 100);  // no slots of its own: the slots of type 1
  for (int i = 0; i < 7; ++i) log.mutable_attacker()->add_heroes(kHeroBowman);
  Build(log);
  EXPECT_EQ(Manage::S().m_formationSlotCounts[0][1], 4);
  EXPECT_EQ(Manage::S().m_formationSlots[0][1][3], 3);
  const CBaseAiCorps& bowmen = *FirstCorps(0, CORP_TYPE_BOWMAN);
  EXPECT_FLOAT_EQ(bowmen.m_initPosition.z, formation1[0]->position().z);
  // Five heroes are registered: four lead the bowmen, one cheers at the first spot.
  int leading = 0;
  // A hero with a corps of its own leads it; one whose m_selfCorps is null is counted as cheering.
  int cheering = 0;
  auto seek = CorpsHeroManage::m_corpHerosPool().GetBusyListSeek();
  while (auto* e = seek.GetNextElement()) (e->baseElement.m_selfCorps ? leading : cheering)++;
  EXPECT_EQ(leading, 4);
  EXPECT_EQ(cheering, 1);
}

}  // namespace
}  // namespace corpstest
