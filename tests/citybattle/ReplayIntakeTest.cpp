// A replay log becomes the corps battle's state: winners, losses reported at once, death counts
// and target lists of the steps, the player's camp.
#include <gtest/gtest.h>

#include <limits>

#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/ViewCityBattleResult.h"
#include "data/TextTables.h"
#include "net/proto/fight.pb.h"
#include "tests/citybattle/CorpsFixture.h"

namespace corpstest {
namespace {

using Manage = CBaseAiCorpsManage;

// The role is the side that strikes, and the killed soldiers are counted on the other side: a
// DEFENDER step with 30 killed costs the attacker 30.
fight::ReplayStep* Step(fight::FightReplayLog& log, fight::RoleType role, int armyId, int target,
                        int64_t killed, int round = 1) {
  auto* step = log.add_steps();
  step->set_role(role);
  step->set_armyid(armyId);
  step->set_targetarmyid(target);
  step->set_killed(killed);
  step->set_round(round);
  return step;
}

// Each call appends one more unit to the member, and the starting numbers of the units add up to
// the camp's total. In these tests army id 10 is infantry and id 30 bowmen.
void Army(fight::ReplayMember* member, int armyId, int64_t count) {
  auto* army = member->add_armyunit();
  army->set_armyid(armyId);
  army->set_armynum(count);
}

class ReplayIntakeTest : public CorpsTest {};

// Everything short of a victory goes to the defender, a draw included, so a battle without a
// winner cannot arise. Index 0 is the attacker's camp and index 1 the defender's.
TEST_F(ReplayIntakeTest, TheResultMakesExactlyOneCampWinner) {
  struct Case {
    fight::FightResult result;
    bool attackerWins;
  };
  for (const Case c :
       {Case{fight::DRAW, false}, Case{fight::DEFEAT, false}, Case{fight::MASSIVE_DEFEAT, false},
        Case{fight::VICTORY, true}, Case{fight::GLORIOUS_VICTORY, true}}) {
    fight::FightReplayLog log;
    log.set_result(c.result);
    CityBattleReplayManager::PlayReport(log);
    EXPECT_EQ(Manage::S().m_battleResult[0]->m_winner, c.attackerWins) << c.result;
    EXPECT_EQ(Manage::S().m_battleResult[1]->m_winner, !c.attackerWins) << c.result;
  }
}

// The first call plays an empty log and must still produce a report with zero losses; the second
// shows that a later call reports again and does not stay silent after the first.
TEST_F(ReplayIntakeTest, LossesAreReportedAtOnceAndOnEveryCall) {
  fight::FightReplayLog log;
  CityBattleReplayManager::PlayReport(log);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].dead, (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(ViewCityBattleResult::LastBattle().has_value());

  Army(log.mutable_attacker(), 10, 500);
  Army(log.mutable_defender(), 30, 500);
  // Two steps against the same army add up: 30 + 40 = 70 dead of the attacker's 500 leave 430
  // alive. The attacker's single step kills 50 of the defender's 500 and leaves 450.
  Step(log, fight::DEFENDER, 30, 10, 30);
  Step(log, fight::DEFENDER, 30, 10, 40);
  Step(log, fight::ATTACKER, 10, 30, 50);
  CityBattleReplayManager::PlayReport(log);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].dead, (std::array<int, 2>{70, 50}));
  // The same losses are also booked per corps type, on the type of the army that was hit, not of
  // the one that struck.
  EXPECT_EQ(Manage::Count(0, CORP_TYPE_INFANTRY)->m_dieSoilderNum, 70);
  EXPECT_EQ(Manage::Count(1, CORP_TYPE_BOWMAN)->m_dieSoilderNum, 50);
  EXPECT_EQ(Manage::S().m_liveSoldierNums, (std::array<int64_t, 2>{430, 450}));
}

TEST_F(ReplayIntakeTest, SoldierNumbersStayWideUpToTheReport) {
  // This is 6442450944, which does not fit in 32 bits. The sum of two such armies is 3 * 2^32,
  // whose low 32 bits are all zero, so a narrowing at any step on the way would show up as a
  // plainly wrong number.
  const int64_t huge = int64_t{3} << 31;
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, huge);
  Army(log.mutable_attacker(), 20, huge);
  Army(log.mutable_defender(), 30, 10);
  Step(log, fight::DEFENDER, 30, 10, huge);
  CityBattleReplayManager::PlayReport(log);
  EXPECT_EQ(Manage::S().m_totalSoldierNum[0], 2 * huge);
  EXPECT_EQ(Manage::S().m_dieSoldierNums[0], huge);
  EXPECT_EQ(Manage::S().m_liveSoldierNums[0], huge);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].dead[0], std::numeric_limits<int>::max());  // the report's numbers are clamped
}

// An acting army id of 0 names no type, so the step's target is entered in the list of all nine
// corps types of the acting camp.
TEST_F(ReplayIntakeTest, AStepWithoutAnActingArmyTargetsForEveryType) {
  fight::FightReplayLog log;
  Step(log, fight::ATTACKER, 0, 30, 5);
  CityBattleReplayManager::PlayReport(log);
  for (int type = 0; type < 9; ++type) {
    const auto& target = Manage::S().m_armAttackTargets[0][static_cast<size_t>(type)];
    ASSERT_TRUE(target) << type;
    // The field holds the index of the last entry, not a count: 0 means one target, and -1 an
    // empty list.
    EXPECT_EQ(target->m_lastTargetIndex, 0) << type;
    EXPECT_EQ(target->m_targetTypeIDs[0], CORP_TYPE_BOWMAN) << type;
  }
}

// Army id 999 has no table row, so its corps type is unknown. The 25 dead still count in the
// camp's total and the report, while no type's count changes.
TEST_F(ReplayIntakeTest, AStepAgainstAMissingRowBooksNoCountButItsLosses) {
  fight::FightReplayLog log;
  Army(log.mutable_attacker(), 10, 100);
  Step(log, fight::DEFENDER, 30, 999, 25);
  CityBattleReplayManager::PlayReport(log);
  EXPECT_EQ(reports.at(0).dead, (std::array<int, 2>{25, 0}));
  EXPECT_EQ(Manage::Count(0, CORP_TYPE_INFANTRY)->m_dieSoilderNum, 0);
}

// Three cases in one call: height1 has a usable row and takes 30.5, speed2 has a row whose text is
// no number and keeps 4.5, and height2 has no row and keeps 18.5.
TEST_F(ReplayIntakeTest, CameraConstantsComeFromTheTableAndAMissingOneKeepsItsValue) {
  auto row = std::make_shared<DataConfigData>();
  row->name = "height1";
  row->value = "30.5";
  auto bad = std::make_shared<DataConfigData>();
  bad->name = "speed2";
  bad->value = "fast";
  testsupport::SetTableRows(TableDefine::data_config, std::vector{row, bad});
  CityBattleReplayManager::PlayReport(fight::FightReplayLog());
  EXPECT_FLOAT_EQ(Manage::S().cameraHeight1, 30.5f);
  EXPECT_FLOAT_EQ(Manage::S().cameraSpeed2, 4.5f);
  EXPECT_FLOAT_EQ(Manage::S().cameraHeight2, 18.5f);
  // The distance is the negated cameraHeight1, so the constants have to be read before the reset
  // applies the style; in the other order the table's 30.5 would not show here.
  EXPECT_FLOAT_EQ(Manage::S().dxDistance.y, -30.5f);  // style 1 applied by the reset
}

// The report's camp and the player's own victory both follow from comparing the player's id with
// the attacker's.
TEST_F(ReplayIntakeTest, ThePlayerAsAttackerSeesTheAttackersSide) {
  GlobalRPG::m_userInfo().userID = 4242;
  fight::FightReplayLog log;
  log.mutable_attacker()->set_uid(4242);
  log.mutable_defender()->set_uid(7);
  log.set_result(fight::VICTORY);
  CityBattleReplayManager::PlayReport(log);
  EXPECT_EQ(reports.at(0).camp, CORP_ATTACETYPE_ATTACK);
  EXPECT_TRUE(Manage::GetSelfWinner());
  // Now the player is neither 9 nor 7. Whoever is not the attacker watches from the defender's
  // side, so the attacker's victory counts as a defeat for the player.
  log.mutable_attacker()->set_uid(9);
  CityBattleReplayManager::PlayReport(log);
  EXPECT_EQ(reports.at(1).camp, CORP_ATTACETYPE_DEFEND);
  EXPECT_FALSE(Manage::GetSelfWinner());
}

// Playing a report after Replay must not clear the mark. Each of the two calls sends its own
// report, hence two.
TEST_F(ReplayIntakeTest, ReplayStaysMarkedUntilTheSceneTakesIt) {
  CityBattleReplayManager::Replay(fight::FightReplayLog());
  CityBattleReplayManager::PlayReport(fight::FightReplayLog());
  EXPECT_TRUE(CityBattleReplayManager::Replaying());
  EXPECT_EQ(reports.size(), 2u);
}

// The second 3 is ignored, which leaves 3 and 4 at indexes 0 and 1.
TEST(AttackTarget, KeepsEachIdOnceAndAtMostEighteen) {
  AttackTarget target;
  target.AddTargetType(3);
  target.AddTargetType(4);
  target.AddTargetType(3);
  EXPECT_EQ(target.m_lastTargetIndex, 1);
  EXPECT_EQ(target.m_targetTypeIDs[0], 3);
  EXPECT_EQ(target.m_targetTypeIDs[1], 4);
  // Two places are taken, so 16 of these 20 ids fit: 10 to 25. The last one lands at index 17, and
  // 26 to 29 are dropped without moving the index.
  for (int id = 10; id < 30; ++id) target.AddTargetType(id);
  EXPECT_EQ(target.m_lastTargetIndex, 17);
  EXPECT_EQ(target.m_targetTypeIDs[17], 25);
}

// This test drives the manager's calls directly instead of through a log, because the order of the
// rounds decides which target ids the defender gets.
TEST_F(ReplayIntakeTest, DefenderTargetsBehindTheWallUntilItFalls) {
  Manage::initStart();
  Manage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE_DEFEND, 80, 1000);
  Manage::AddAttackRoundList(5, 0, CORP_ATTACETYPE_ATTACK, CORP_TYPE_INFANTRY, CORP_TYPE_RAMPART, 10);
  // Round 3 lies before round 5, in which the wall falls, so the target is stored with
  // kBehindWallTarget added. Round 6 lies after it, and the next step keeps the plain type id.
  Manage::AddAttackRoundList(3, 1, CORP_ATTACETYPE_DEFEND, CORP_TYPE_BOWMAN, CORP_TYPE_INFANTRY, 5);
  Manage::AddAttackRoundList(6, 1, CORP_ATTACETYPE_DEFEND, CORP_TYPE_BOWMAN, CORP_TYPE_CAVALRY, 5);
  const auto& target = *Manage::S().m_armAttackTargets[1][CORP_TYPE_BOWMAN];
  ASSERT_EQ(target.m_lastTargetIndex, 1);
  EXPECT_EQ(target.m_targetTypeIDs[0], CORP_TYPE_INFANTRY + kBehindWallTarget);
  EXPECT_EQ(target.m_targetTypeIDs[1], CORP_TYPE_CAVALRY);
  EXPECT_EQ(Manage::S().m_wallBrokenRound, 5);
  EXPECT_FALSE(Manage::S().ifCityWallNeedDisappear);
  // Steps against traps and the wall add no target.
  Manage::AddAttackRoundList(6, 2, CORP_ATTACETYPE_ATTACK, CORP_TYPE_INFANTRY, CORP_TYPE_ANTI_CAVALRY, 1);
  // The list may not have been created at all or may exist and be empty; both mean that no target
  // was added.
  const auto& attackers = Manage::S().m_armAttackTargets[0][CORP_TYPE_INFANTRY];
  EXPECT_TRUE(!attackers || attackers->m_lastTargetIndex == -1);

  // Behind-the-wall ids find a corps only while the wall stands.
  Manage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE_ATTACK, 10, 12);
  Manage::CountAllCorpsDieResult();
  Manage::InitAllCorpsTypes(formation1, formation2, walls, kFormation, kFormation, idle1, idle2);
  CBaseAiCorps* wall = nullptr;
  // The wall is looked up among the pool's busy elements, which InitAllCorpsTypes has just filled.
  auto seek = Manage::S().m_baseAiCorpsPool.GetBusyListSeek();
  while (auto* e = seek.GetNextElement())
    if (e->baseElement.m_corpType == CORP_TYPE_RAMPART) wall = &e->baseElement;
  ASSERT_NE(wall, nullptr);
  // The same search is made before and after the wall breaks. The shifted id stops matching once
  // it is down, while the plain infantry id then finds the corps, so the corps itself is still
  // there.
  EXPECT_NE(Manage::SearchSpecialIDTargetAICorps(*wall, CORP_TYPE_INFANTRY + kBehindWallTarget), nullptr);
  Manage::BrokenCityWall();
  EXPECT_EQ(Manage::SearchSpecialIDTargetAICorps(*wall, CORP_TYPE_INFANTRY + kBehindWallTarget), nullptr);
  EXPECT_NE(Manage::SearchSpecialIDTargetAICorps(*wall, CORP_TYPE_INFANTRY), nullptr);
}

}  // namespace
}  // namespace corpstest
