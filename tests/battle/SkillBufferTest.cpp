/*
 * Runs buffs on two units, one frame at a time, and reads the result from the unit's slots, its
 * buffer state and the pool's busy count. A test fills the buff table first, then adds buffs by id
 * and calls BuffPass. Adding only fills a slot; the effect on the unit comes with a pass. A buff
 * that runs out takes two passes to go: the first sets m_remove, the next empties the slot and
 * returns the pool entry.
 */
#include <gtest/gtest.h>

#include "tests/battle/FightFixture.h"

namespace {

using battletest::Buff;
using battletest::FightTest;

class SkillBufferTest : public FightTest {
 protected:
  CAIHeroPlayer& caster = Unit(0, {0, 0, 0});
  CAIHeroPlayer& unit = Unit(1, {5, 0, 0});
  // The clock moves first, so the manager's update sees one new frame of time.
  void BuffPass() {
    eng.Advance(battletest::kFrame);
    CSkillBufferManage::OnUpdate();
  }
};

// A life of 0 is already over in the first pass, so the bonus of 5 is never added. The slot still
// holds the marked buff until the second pass.
TEST_F(SkillBufferTest, ABuffWithoutTimeEndsInItsFirstUpdateWithoutEffect) {
  SetBuffRows({Buff(9, SKILL_BUFFER_AddATTACK, 0, 5)});
  unit.AddBuff(9, &caster);
  BuffPass();
  EXPECT_FLOAT_EQ(unit.m_bufferState.m_addAttack_Value_1, 0);
  ASSERT_NE(unit.m_skillBufferList[0], nullptr);
  EXPECT_TRUE(unit.m_skillBufferList[0]->m_remove);
  BuffPass();
  EXPECT_EQ(unit.m_skillBufferList[0], nullptr);
  EXPECT_EQ(CSkillBufferManage::m_skillBuffPool().CurrentBusyCount(), 0);
}

// With a life of 1.2 s and an interval of 0.5 s the ticks fall at about 0.5 and 1.0 s: 2 x 10 = 20
// health. An interval equal to the life, or longer, gives no tick at all, not even at the end.
TEST_F(SkillBufferTest, APeriodicBuffTicksEachIntervalAndNeverWhenTheIntervalIsNotShorterThanItsLife) {
  const struct {
    float total, interval;
    float hpLost;
  } cases[] = {{1.2f, 0.5f, 20}, {1.0f, 1.0f, 0}, {0.5f, 2.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.interval));
    auto burn = Buff(5, SKILL_BUFFER_ContinueHURT, c.total, 0, 10, SKILL_HURT_TYPE_TRUE);
    burn->FormulaType = 2;
    burn->IntervalTime = c.interval;
    SetBuffRows({burn});
    unit.SetCurrentHp(1000);
    unit.AddBuff(5, &caster);
    // Enough passes to outlast the longest life and the extra pass that frees the pool entry.
    for (int i = 0; i < 90; ++i) BuffPass();
    EXPECT_FLOAT_EQ(unit.CurrentHp(), 1000 - c.hpLost);
    EXPECT_EQ(CSkillBufferManage::m_skillBuffPool().CurrentBusyCount(), 0);
  }
}

TEST_F(SkillBufferTest, ATauntEndsInTheUpdateAfterItsTaunterDies) {
  SetBuffRows({Buff(3, SKILL_BUFFER_ChaoFeng, 10)});
  unit.m_lastAttacker = &caster;
  unit.AddBuff(3, &caster);
  ASSERT_EQ(unit.m_tauntPlayer, &caster);
  BuffPass();
  EXPECT_TRUE(unit.m_bufferState.m_chaofengAction);
  // The state is reset by hand, so that a taunt flag read after the next pass could only have been
  // set by that pass.
  unit.m_bufferState.InitBufferStateValue();
  caster.GetHurt(1e6f, SKILL_HURT_TYPE_TRUE);
  BuffPass();
  EXPECT_FALSE(unit.m_bufferState.m_chaofengAction);
  EXPECT_EQ(unit.m_tauntPlayer, nullptr);
  EXPECT_TRUE(unit.m_skillBufferList[0]->m_remove);
}

TEST_F(SkillBufferTest, DuringTheTimeStopNoBuffAgesOrActs) {
  SetBuffRows({Buff(9, SKILL_BUFFER_AddATTACK, 1, 5)});
  unit.AddBuff(9, &caster);
  GlobalRPG::m_allTimeStop() = true;
  // Twice the buff's life in passes, yet its time stays at exactly 1 and the bonus at 0. After the
  // stop one pass is enough to bring the 5.
  for (int i = 0; i < 60; ++i) BuffPass();
  EXPECT_FLOAT_EQ(unit.m_skillBufferList[0]->m_totalTime, 1);
  EXPECT_FLOAT_EQ(unit.m_bufferState.m_addAttack_Value_1, 0);
  GlobalRPG::m_allTimeStop() = false;
  BuffPass();
  EXPECT_FLOAT_EQ(unit.m_bufferState.m_addAttack_Value_1, 5);
}

TEST_F(SkillBufferTest, AnEndedFreezeKeepsTheUnitFrozenUntilTheNextPassReleasesIt) {
  SetBuffRows({Buff(1, SKILL_BUFFER_FROZEN, 0.05f), Buff(13, SKILL_BUFFER_UNControl, 5)});
  unit.AddBuff(1, &caster);
  BuffPass();
  BuffPass();  // life below 0: ended
  EXPECT_TRUE(unit.m_skillBufferList[0]->m_remove);
  EXPECT_EQ(unit.m_aiState, CAIState_SwimAndFrozen);
  BuffPass();
  EXPECT_EQ(unit.m_aiState, CAIState_Idle);

  // Immune to control: a new freeze is refused.
  unit.AddBuff(13, &caster);
  // This pass lets the immunity take effect before the freeze is tried again.
  BuffPass();
  unit.AddBuff(1, &caster);
  EXPECT_EQ(unit.SerchSkillBufferType(SKILL_BUFFER_FROZEN), nullptr);
  EXPECT_NE(unit.m_aiState, CAIState_SwimAndFrozen);
}

// DeBuff needs both the id and the caster who put the buff on. With the right owner the slot is
// empty at once, without the marking pass of a buff that runs out.
TEST_F(SkillBufferTest, ClearingEmptiesEverySlotAndTakingOffNeedsTheOwner) {
  SetBuffRows({Buff(9, SKILL_BUFFER_AddATTACK, 10, 5), Buff(16, SKILL_BUFFER_Hudun, 10, 30)});
  unit.AddBuff(9, &caster);
  unit.AddBuff(16, &caster);
  caster.AddBuff(9, &unit);
  unit.DeBuff(9, nullptr);  // logged: no owner
  unit.DeBuff(9, &unit);    // not its owner
  EXPECT_NE(unit.m_skillBufferList[0], nullptr);
  unit.DeBuff(9, &caster);
  EXPECT_EQ(unit.m_skillBufferList[0], nullptr);
  BuffPass();
  EXPECT_FLOAT_EQ(unit.m_bufferState.m_addAttack_Value_1, 0);  // taken off, it acts no more

  // Buffs are left on both units here, so the clearing has to reach beyond a single unit.
  CSkillBufferManage::ClearAllBufferInfo();
  EXPECT_EQ(unit.m_skillBufferList[1], nullptr);
  EXPECT_EQ(caster.m_skillBufferList[0], nullptr);
  EXPECT_EQ(CSkillBufferManage::m_skillBuffPool().CurrentBusyCount(), 0);
}

}  // namespace
