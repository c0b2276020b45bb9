/*
 * Plays small fights frame by frame and checks how a unit passes between idle, running, attacking,
 * being hit, frozen and dead. The tests place units of camp 0 and camp 1, fill skill slots or add
 * buffs by hand, then call Frame or hit a unit directly and read the state it is left in. To make
 * a slot ready they give it both a skill and a raised waiting flag. The frame counts rest on 30
 * frames a second.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/battle/FightFixture.h"

namespace {

using battletest::Buff;
using battletest::FightTest;

class UnitBehaviourTest : public FightTest {
 protected:
  // A hero at the origin (attack distance 2) with its common attacks not filling by themselves.
  CAIHeroPlayer& Hero(glm::vec3 at = {0, 0, 0}) {
    CAIHeroPlayer& hero = Unit(0, at);
    // Emptied slots leave the choice of attack to the test, so a test must fill its slots after
    // this call and not before it.
    for (auto& skill : hero.m_skillDatas) skill = nullptr;
    return hero;
  }
};

TEST_F(UnitBehaviourTest, ALoadedModelMakesTheUnitIdleWithItsAnimationAndPoints) {
  CAIHeroPlayer& hero = Unit(0, {0, 0, 0});
  ASSERT_TRUE(hero.m_animationManage);
  EXPECT_EQ(hero.m_animationManage->m_currentAnimationName, "stand");
  EXPECT_EQ(hero.m_animationManage->m_characterData, hero.m_clientData);
  EXPECT_EQ(hero.m_baseModelObj->parent(), hero.m_rootTrans.Get());
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
}

TEST_F(UnitBehaviourTest, TheLowestReadySlotAttacksFirst) {
  CAIHeroPlayer& hero = Hero();
  Unit(1, {1, 0, 0});
  hero.m_skillDatas[0] = battletest::Strike(30, 10);
  hero.m_skillDatas[2] = battletest::Strike(31, 10);
  // Both filled slots are ready in the same frame, so only their order can decide between them.
  hero.m_attackwaiting[0] = hero.m_attackwaiting[2] = true;
  Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_CommonAttack);
  EXPECT_EQ(hero.m_curSkillIndex, 0);
}

TEST_F(UnitBehaviourTest, AUnitAtTheAttackDistanceRunsAndStopsBelowFourFifthsOfIt) {
  CAIHeroPlayer& hero = Hero();
  CAIHeroPlayer& monster = Unit(1, {2, 0, 0});
  hero.m_skillDatas[0] = battletest::Strike(30, 10);
  // The attack is ready, yet at a distance of exactly 2 the unit must still walk: the attack
  // distance itself does not count as in reach.
  hero.m_attackwaiting[0] = true;
  Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_Run);
  std::optional<float> stoppedAt;
  float before = 2;
  for (int i = 0; i < 30 && !stoppedAt; ++i) {
    // Measured before the frame, so after the loop it is the last distance at which the unit still
    // ran. With stoppedAt it encloses the stopping point, 0.8 x 2 = 1.6.
    before = monster.Position().x - hero.Position().x;
    Frame();
    if (hero.m_aiState != CAIState_Run) stoppedAt = monster.Position().x - hero.Position().x;
  }
  ASSERT_TRUE(stoppedAt);
  EXPECT_LT(*stoppedAt, 1.6f);
  EXPECT_GE(before, 1.6f);
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
  // Stopping and attacking take two frames: the frame that ends the run leaves the unit idle, and
  // the next one starts the attack.
  Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_CommonAttack);
}

TEST_F(UnitBehaviourTest, ACommonAttackShootsAfterItsDelayWithTheAttackValueAndGoesBackToIdle) {
  CAIHeroPlayer& hero = Hero();
  CAIHeroPlayer& monster = Unit(1, {1, 0, 0});
  auto skill = battletest::Strike(30, 10);
  skill->DamageType = SKILL_HURT_TYPE_Wuli;
  hero.m_skillDatas[0] = skill;
  hero.m_attackwaiting[0] = true;
  rows.constants.clear();
  TableTool<ModelData>::GetTableDataRow(TableType::ModelData, 10001)->rpgCommonDelay = 0.2f;
  hero.PhysicAttack = 100;
  hero.AddAttackUp(20, 0.5f, 1);  // this frame's buff sums are read by the shot
  // Defence 100 leaves physical damage unscaled, so the full (100 + 20) x 1.5 = 180 arrives.
  monster.m_initPhysicDefend = 100;
  monster.SetCurrentHp(1000);
  Frame();
  ASSERT_EQ(hero.m_aiState, CAIState_CommonAttack);
  int frames = 0;
  // A busy object in the pool means the shot has left. The limit of 30 frames ends the loop if no
  // shot ever comes.
  while (CSkilldObjectManage::m_skillObjListPool().CurrentBusyCount() == 0 && frames < 30) {
    // The sums last for one frame, so they are raised again before each one; otherwise the frame
    // of the shot would find no bonus.
    hero.AddAttackUp(20, 0.5f, 1);
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // 0.2 s
  // Shooting spends the slot: its waiting flag and its energy are both cleared.
  EXPECT_FALSE(hero.m_attackwaiting[0]);
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[0], 0);
  Frame();  // the shot lands: the attack value (1.5 x 120), then the skill's own 10
  EXPECT_FLOAT_EQ(monster.CurrentHp(), 1000 - 180 - 10);
  for (int i = 0; i < 30 && hero.m_aiState != CAIState_Idle; ++i) Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
}

TEST_F(UnitBehaviourTest, AFrozenUnitThatIsKilledPlaysDie) {
  SetBuffRows({Buff(1, SKILL_BUFFER_FROZEN, 5)});
  CAIHeroPlayer& hero = Hero();
  CAIHeroPlayer& monster = Unit(1, {1, 0, 0});
  monster.AddBuff(1, &hero);
  EXPECT_EQ(monster.m_aiState, CAIState_SwimAndFrozen);
  // The buff freezes the unit again in each frame after its first: the clip stands still.
  Frame();
  Frame();
  EXPECT_FALSE(monster.m_animationManage->m_animation->isPlaying());
  // Death has to get past the frozen state and set the stopped animation going again.
  monster.GetHurt(1e6f, SKILL_HURT_TYPE_TRUE);
  EXPECT_EQ(monster.m_aiState, CAIState_Die);
  EXPECT_TRUE(monster.m_animationManage->m_animation->IsPlaying("die"));
  // The corpse waits 4 s, then sinks for 1.5 s.
  for (int i = 0; i < 30 * 6; ++i) Frame();
  // 180 frames are 6 s, which is more than the 4 + 1.5 s the corpse needs.
  EXPECT_TRUE(monster.m_dieFinished);
  EXPECT_NEAR(monster.Position().y, -1.2f, 0.05f);
}

TEST_F(UnitBehaviourTest, AUnitWithoutItsModelDoesNothingButResetsItsStatusSums) {
  // Has to be set before the units are made, as it decides whether they get a model.
  loadModels = false;
  SetBuffRows({Buff(9, SKILL_BUFFER_AddATTACK, 10, 5, 0.1f), Buff(14, SKILL_BUFFER_AddFangYu, 10, 0, 0.5f)});
  CAIHeroPlayer& hero = Hero();
  Unit(1, {1, 0, 0});
  hero.m_skillDatas[0] = battletest::Strike(30, 10);
  hero.m_attackwaiting[0] = true;
  hero.AddBuff(9, &hero);
  hero.AddBuff(14, &hero);
  for (int i = 0; i < 20; ++i) {
    Frame();
    // The resting values differ: the added attack goes back to 0, the defence factor to 1. If the
    // unit's frame did not reset them, the buffs would pile up over the 20 frames.
    EXPECT_FLOAT_EQ(hero.m_bufferState.m_addAttack_Value_1, 0);
    EXPECT_FLOAT_EQ(hero.m_bufferState.m_addDefend_Precent_1, 1);
  }
  // Between the buff pass and the unit's frame the sums are one frame's.
  eng.Advance(battletest::kFrame);
  // Only the buff pass runs here, without the unit's own frame that would clear the sums again.
  CSkillBufferManage::OnUpdate();
  EXPECT_FLOAT_EQ(hero.m_bufferState.m_addAttack_Value_1, 5);
  EXPECT_FLOAT_EQ(hero.m_bufferState.m_addDefend_Precent_1, 0.5f);
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
  EXPECT_EQ(hero.Position(), glm::vec3(0.0f));
}

TEST_F(UnitBehaviourTest, DuringTheTimeStopOnlyTheUnitPlayingInRealTimeActs) {
  CAIHeroPlayer& aiming = Hero();
  // About 1.41 from the monster, so this hero is in reach too and only the time stop can hold it
  // back.
  CAIHeroPlayer& other = Hero({0, 0, 1});
  Unit(1, {1, 0, 0});
  for (CAIHeroPlayer* hero : {&aiming, &other}) {
    hero->m_skillDatas[0] = battletest::Strike(30, 10);
    hero->m_attackwaiting[0] = true;
  }
  // Putting one unit on real time is what raises the global time stop; taking it back below ends
  // the stop, and the other hero's waiting attack starts in the next frame.
  aiming.m_animationManage->SetNoScaleAnimation(true);
  ASSERT_TRUE(GlobalRPG::m_allTimeStop());
  Frame();
  EXPECT_EQ(aiming.m_aiState, CAIState_CommonAttack);
  EXPECT_EQ(other.m_aiState, CAIState_Idle);
  aiming.m_animationManage->SetNoScaleAnimation(false);
  Frame();
  EXPECT_EQ(other.m_aiState, CAIState_CommonAttack);
}

TEST_F(UnitBehaviourTest, AHitFlashesTheUnitForAQuarterSecondAndPlaysTheHitClipOnlyWhenIdle) {
  CAIHeroPlayer& hero = Hero();
  CAIHeroPlayer& monster = Unit(1, {1, 0, 0});
  auto skill = battletest::Strike(30, 1);
  skill->ImpactColorChange = 4;
  const auto material =
      monster.m_animationManage->gameObject().GetComponent<engine::SkinnedMeshRenderer>()->material();
  monster.SetCurrentHp(1000);
  monster.SetAIBasePlayerState(CAIState_Run);
  monster.BeAttacked(1, skill.get(), SKILL_HURT_TYPE_TRUE, &hero, false);
  EXPECT_EQ(monster.m_aiState, CAIState_Run);
  EXPECT_FLOAT_EQ(material->GetFloat("_BeAttacked"), 1);
  engine::Time::SetTimeScale(0);  // real time goes on
  // 8 frames are about 0.27 s of real time, just past the quarter second of the flash.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_FLOAT_EQ(material->GetFloat("_BeAttacked"), 0);
  engine::Time::SetTimeScale(1);

  monster.SetAIBasePlayerState(CAIState_Idle);
  // Without a skill the hit still plays its clip, but there is no colour change to read.
  monster.BeAttacked(1, nullptr, SKILL_HURT_TYPE_TRUE, &hero, false);
  EXPECT_EQ(monster.m_aiState, CAIState_BeAttacked);
  EXPECT_TRUE(monster.m_animationManage->m_animation->IsPlaying("hit"));
  EXPECT_FLOAT_EQ(material->GetFloat("_BeAttacked"), 0);  // no colour change: no flash
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(monster.m_aiState, CAIState_Idle);
}

}  // namespace
