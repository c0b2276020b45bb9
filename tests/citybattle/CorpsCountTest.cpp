// The split of an army into shown corps and figures, the death budget, and the pacing that makes
// both camps spend their budgets at about the same time.
#include <gtest/gtest.h>

#include "tests/citybattle/CorpsFixture.h"

namespace corpstest {
namespace {

using Manage = CBaseAiCorpsManage;

// One row of the table: the soldiers and deaths fed in with the legion size, then the four answers
// expected. In each row corps times perCorps equals survivors plus toDie, for example 4 * 12 = 15
// + 33.
struct Split {
  int64_t soldiers;
  int64_t killed;
  int legion;
  int corps, perCorps, survivors, toDie;
};

TEST(CorpsCount, SplitsAnArmyIntoCorpsAndABudgetOfDeaths) {
  // With 1000 soldiers in 48 figures a figure stands for about 21. The 300 left alive fill 14.3
  // figures, rounded up to 15, so 33 die. The other rows hold the edges: fewer soldiers than
  // corps, an empty army, more deaths than soldiers, and a legion size of 0, which still shows one
  // figure a corps.
  for (const Split c :
       {Split{1000, 700, 12, 4, 12, 15, 33}, Split{3, 0, 12, 3, 1, 3, 0}, Split{0, 0, 12, 0, 0, 0, 0},
        Split{100, 500, 12, 4, 12, 0, 48}, Split{40, 0, 0, 4, 1, 4, 0}, Split{40, 0, 30, 4, 10, 40, 0}}) {
    CorpsCount count;
    count.ADDCorpsCount(c.soldiers, SoldierRow(CORP_TYPE_INFANTRY, c.legion));
    count.ADDieCount(c.killed);
    // Starting at -1 proves that the call writes both values, even the zeros of an empty army.
    int corps = -1;
    int perCorps = -1;
    count.GetCorpsNumCount(corps, perCorps);
    EXPECT_EQ(corps, c.corps) << c.soldiers;
    EXPECT_EQ(perCorps, c.perCorps) << c.soldiers;
    EXPECT_EQ(count.CountCorpsResult(), c.toDie) << c.soldiers;
    EXPECT_EQ(count.m_currentSoliderCount, c.survivors) << c.soldiers;
    // Holds also for the row with 500 deaths against 100 soldiers.
    EXPECT_GE(count.m_soliderNum, 0);
  }
}

TEST(CorpsCount, TheBudgetIsSpentOnceAndThenAnswersTheSame) {
  CorpsCount count;
  count.ADDCorpsCount(24, SoldierRow(CORP_TYPE_INFANTRY, 3));  // 4 corps of 3, 2 soldiers a figure
  // 24 - 20 leaves 4 soldiers, which is 2 figures, so 10 of the 12 figures are due to die.
  count.ADDieCount(20);
  int corps = 0;
  int perCorps = 0;
  count.GetCorpsNumCount(corps, perCorps);
  ASSERT_EQ(count.CountCorpsResult(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(count.GetDieState(), CorpsCount::kOneDies);
  EXPECT_EQ(count.GetDieState(), CorpsCount::kNothingToKill);
  EXPECT_EQ(count.GetDieState(), CorpsCount::kNothingToKill);
  EXPECT_FALSE(count.CanBeAttacked());

  // More deaths than soldiers: no figure survives, so the final death is told apart from the one
  // before it, and later calls answer kNoneLeft instead of kNothingToKill.
  CorpsCount wiped;
  wiped.ADDCorpsCount(2, SoldierRow(CORP_TYPE_INFANTRY));
  wiped.ADDieCount(5);
  wiped.GetCorpsNumCount(corps, perCorps);
  ASSERT_EQ(wiped.CountCorpsResult(), 2);
  EXPECT_EQ(wiped.GetDieState(), CorpsCount::kOneDies);
  EXPECT_EQ(wiped.GetDieState(), CorpsCount::kLastDies);
  EXPECT_EQ(wiped.GetDieState(), CorpsCount::kNoneLeft);
}

class PacingTest : public CorpsTest {
 protected:
  // Camp 0 infantry with a budget; the camps' deaths left and their maxima.
  void Budget(std::array<int, 2> left, std::array<int, 2> max) {
    Manage::initStart();
    Manage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE_ATTACK, 10, 1000);
    Manage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE_DEFEND, 10, 1000);
    Manage::AddAttackRoundList(1, 0, CORP_ATTACETYPE_DEFEND, 1, 1, 900);
    Manage::CountAllCorpsDieResult();
    int corps = 0;
    int perCorps = 0;
    Manage::Count(0, 1)->GetCorpsNumCount(corps, perCorps);
    Manage::Count(0, 1)->CountCorpsResult();
    // Written last, so the pace depends on the given numbers and not on what the calls above
    // counted.
    Manage::S().m_totalDieSoldiers = left;
    Manage::S().m_maxDieTotalSoldiers = max;
  }
};

TEST_F(PacingTest, TheCampAheadHoldsOrHurries) {
  struct Case {
    std::array<int, 2> left, max;
    std::array<int, 2> paces;
  };
  // The pace follows the shares left once this death is booked: 20% against 50% gives camp 0 pace
  // 1, 50% against 52% gives it pace 2, and 40% against 50% gives pace 2 to camp 1 instead.
  for (const Case c : {Case{{3, 5}, {10, 10}, {1, 0}}, Case{{51, 52}, {100, 100}, {2, 0}},
                       Case{{41, 50}, {100, 100}, {0, 2}}}) {
    Budget(c.left, c.max);
    EXPECT_TRUE(Manage::GetWhetherDie(0, CORP_TYPE_INFANTRY, true, 1));
    EXPECT_EQ(Manage::S().m_speedUPDie, c.paces) << c.left[0] << " " << c.left[1];
    EXPECT_EQ(Manage::S().m_totalDieSoldiers[0], c.left[0] - 1);
  }
}

TEST_F(PacingTest, AnUncheckedDeathBooksNothingAndTheLastEndsTheFight) {
  // One death is left to camp 0. The unchecked call grants a death but leaves that total alone;
  // the checked one takes it to 0, which ends the fight and also clears the 4 deaths camp 1 still
  // had.
  Budget({1, 4}, {10, 10});
  EXPECT_TRUE(Manage::GetWhetherDie(0, CORP_TYPE_INFANTRY, false, 1));
  EXPECT_EQ(Manage::S().m_totalDieSoldiers[0], 1);
  EXPECT_FALSE(Manage::S()._isBattleOver);
  EXPECT_TRUE(Manage::GetWhetherDie(0, CORP_TYPE_INFANTRY, true, 1));
  EXPECT_TRUE(Manage::S()._isBattleOver);
  EXPECT_EQ(Manage::S().m_totalDieSoldiers, (std::array<int, 2>{0, 0}));
  EXPECT_FLOAT_EQ(Manage::S().f_battleOverTime, 3);
}

TEST_F(PacingTest, AWallWithNothingToLoseDoesNotPassItsHitOutOfTheGrid) {
  Manage::initStart();
  // No round is added, so the wall has no deaths to spend and both calls below must refuse, also
  // for type 9, one past the last corps type.
  Manage::RegisterAttackCorpsTypeInfo(CORP_ATTACETYPE_DEFEND, 80, 10);
  Manage::CountAllCorpsDieResult();
  Manage::InitAllCorpsTypes(formation1, formation2, walls, kFormation, kFormation, idle1, idle2);
  Manage::CountTotalSoldierCount();
  EXPECT_FALSE(Manage::GetWhetherDie(1, CORP_TYPE_RAMPART, true, 1));
  EXPECT_FALSE(Manage::GetWhetherDie(1, 9, true, 1));
}

}  // namespace
}  // namespace corpstest
