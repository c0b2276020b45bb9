/*
 * Takes one hero's special skill, kept in slot 4, from aiming through release and opening to the
 * hit, and checks energy, AI state and clock along the way. The fixture replaces the global aim
 * hooks with counters, so a test can tell a player's aim from an automatic cast. A manual aim
 * halts the engine's time scale and sets a global stop flag, and both have to be undone together.
 * The last two tests turn to a revival skill and to the hooks run when units join or are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "tests/battle/FightFixture.h"

namespace {

using battletest::FightTest;

// A hero of rank 3 whose special skill is full and ready: one target, reach 5.
class SpecialSkillTest : public FightTest {
 protected:
  SpecialSkillTest() {
    // The hooks capture this fixture, so they hold good only while it lives; the update hook
    // records the aim after clamping and drops the other vector.
    GlobalRPG::startSpecialSkillState() = [this](engine::Transform*, int, float) { ++aimStarts; };
    GlobalRPG::updateSpecialSkillState() = [this](engine::Transform*, glm::vec3 clamped, glm::vec3, int,
                                                  float) { aimedAt.push_back(clamped); };
    GlobalRPG::endSpecialSkillState() = [this] { ++aimEnds; };
    auto skill = battletest::Strike(14, 100);
    skill->SkillEngryMax = 200;
    skill->HitMaxDistance = 5;
    hero.m_skillDatas[4] = skill;
    hero.m_skillEnergy[4] = 200;
    hero.m_attackwaiting[4] = true;
  }
  // Made by its member initialiser, before the constructor's body and before a test installs hooks
  // of its own.
  CAIHeroPlayer& hero = Unit(0, {0, 0, 0}, 3);
  int aimStarts = 0, aimEnds = 0;
  std::vector<glm::vec3> aimedAt;
};

TEST_F(SpecialSkillTest, WithTheAutomaticSkillTheButtonDoesNothing) {
  // Within reach 5, so the automatic flag alone can be what turns the button off.
  Unit(1, {3, 0, 0});
  hero.SetAutoSkill(true);
  hero.StartSpecialSkillState();
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(aimStarts, 0);
}

TEST_F(SpecialSkillTest, AReleaseWithoutAnEnemyInReachKeepsTheSkillAndRestartsTheTime) {
  Unit(1, {40, 0, 0});
  hero.StartSpecialSkillState();
  EXPECT_EQ(hero.m_aiState, CAIState_WaitSpecialAttack);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(GlobalRPG::m_allTimeStop());
  hero.EndSpecialSkillState();
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(GlobalRPG::m_allTimeStop());
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[4], 200);
  EXPECT_TRUE(hero.m_attackwaiting[4]);
  EXPECT_EQ(aimEnds, 1);
}

TEST_F(SpecialSkillTest, ATapCastsAtThePreselectedTargetOnceTheOpeningHasPlayedInRealTime) {
  CAIHeroPlayer& monster = Unit(1, {3, 0, 0});
  monster.SetCurrentHp(1000);
  std::vector<float> energy;
  hero.RegistDataListener(
      nullptr, [&](float ratio) { energy.push_back(ratio); }, nullptr);
  hero.DoSkill();
  EXPECT_EQ(hero.m_skillTarget, &monster);
  // -1 marks the skill as spent while the cast is pending; the listener hears it as a share of the
  // maximum, -1 / 200, and the energy reads 0 once the hit has landed.
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[4], -1);
  EXPECT_EQ(energy, std::vector<float>{-1.0f / 200});
  const float gameTime = engine::Time::time();
  int frames = 0;
  while (hero.m_aiState == CAIState_WaitSpecialAttack && frames < 60) {
    Frame();
    ++frames;
    // The frame that ends the wait also lets time run again, so the game clock is compared only
    // while the wait lasts.
    if (hero.m_aiState == CAIState_WaitSpecialAttack) {
      EXPECT_FLOAT_EQ(engine::Time::time(), gameTime);
    }
  }
  // Half a second in 15 to 17 frames puts a frame near 1/30 s; the margin allows for rounding.
  EXPECT_GE(frames, 15);  // "skill_01_01" lasts half a second of real time
  EXPECT_LE(frames, 17);
  EXPECT_EQ(hero.m_aiState, CAIState_SpecialAttack);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(GlobalRPG::m_allTimeStop());
  EXPECT_EQ(aimEnds, 1);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FLOAT_EQ(monster.CurrentHp(), 900);
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[4], 0);
  for (int i = 0; i < 30 && hero.m_aiState == CAIState_SpecialAttack; ++i) Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_Idle);
}

TEST_F(SpecialSkillTest, AnAimBeyondTheReachIsPulledOntoItsCircleAndTheAllRangeIgnoresAims) {
  Unit(1, {3, 0, 0});
  hero.StartSpecialSkillState();
  // From the origin, (20, 0, 0) is shortened to length 5; (0, 0, -3) lies inside and must arrive
  // unchanged, hence the exact comparison.
  hero.UpdateSpecialSkillState({20, 0, 0});
  hero.UpdateSpecialSkillState({0, 0, -3});
  ASSERT_EQ(aimedAt.size(), 2u);
  EXPECT_NEAR(aimedAt[0].x, 5, 1e-5f);
  EXPECT_EQ(aimedAt[1], glm::vec3(0, 0, -3));
  hero.m_skillDatas[4]->DamageRangeType = AttackRange_All;
  hero.UpdateSpecialSkillState({1, 0, 0});
  EXPECT_EQ(aimedAt.size(), 2u);
  hero.EndSpecialSkillState();
}

TEST_F(SpecialSkillTest, TheAutomaticCastRunsWithTheTimeGoingOn) {
  CAIHeroPlayer& monster = Unit(1, {3, 0, 0});
  monster.SetCurrentHp(1000);
  hero.SetAutoSkill(true);
  Frame();
  EXPECT_EQ(hero.m_aiState, CAIState_WaitSpecialAttack);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  for (int i = 0; i < 30 && monster.CurrentHp() == 1000; ++i) Frame();
  EXPECT_FLOAT_EQ(monster.CurrentHp(), 900);
  EXPECT_EQ(aimStarts, 0);
}

TEST_F(SpecialSkillTest, ClearingTheBattleWhileAHeroAimsEndsTheTimeStop) {
  Unit(1, {3, 0, 0});
  hero.StartSpecialSkillState();
  ASSERT_TRUE(GlobalRPG::m_allTimeStop());
  // No release comes here: the stop is global and would outlive the battle if the clear didn't
  // lift it.
  CAIFcatoryManage::ClearFcatoryManage();
  EXPECT_FALSE(GlobalRPG::m_allTimeStop());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SpecialSkillTest, ARevivalOfAFriendRestoresItsHpAndCastsTheOwnersSkill) {
  CAIHeroPlayer& friendUnit = Unit(0, {1, 0, 0});
  Unit(1, {3, 0, 0});
  auto revive = battletest::Skill(50, 0, 10, SKILL_CAUSE_CONDITION_FriendDie);
  revive->DamageType = SKILL_HURT_TYPE_FuHuo;
  revive->SkillArmType = CATTACKARM_TYPE_Friend;
  hero.m_skillDatas[2] = revive;
  hero.m_skillEnergy[2] = 10;
  CAIFcatoryManage::RegisterDieConditionSkill(&hero, 2, SKILL_CAUSE_CONDITION_FriendDie);
  // No frame passes between the blow and the checks, so the revival and the spending of the energy
  // happen inside GetHurt.
  friendUnit.GetHurt(1e6f, SKILL_HURT_TYPE_TRUE);
  EXPECT_FLOAT_EQ(friendUnit.CurrentHp(), friendUnit.m_maxHp);
  EXPECT_EQ(friendUnit.m_aiState, CAIState_Die);  // a dead unit keeps its state
  EXPECT_FLOAT_EQ(hero.m_skillEnergy[2], 0);
  EXPECT_EQ(hero.m_aiState, CAIState_SpecialAttack);
}

TEST_F(SpecialSkillTest, OnlyAUnitOfThePlayersCampJoinsTheSkillBarAndTheHealthBarIsReleasedOnDestroy) {
  int bar = 0, blood = 0, released = 0;
  GlobalRPG::setBattleSkill() = [&](CAIHeroPlayer&) { ++bar; };
  GlobalRPG::initBattleBlood() = [&](CAIHeroPlayer& unit) {
    ++blood;
    unit.releasePlayerHP = [&] { ++released; };
  };
  // The monster gets a health bar but no place in the skill bar; the hero existed before both
  // hooks and is counted in neither.
  CAIHeroPlayer& monster = Unit(1, {3, 0, 0});
  EXPECT_EQ(bar, 0);
  CAIHeroPlayer& other = Unit(0, {1, 0, 0});
  EXPECT_EQ(bar, 1);
  EXPECT_EQ(blood, 2);
  other.InitAIPlayer(0, battletest::kHero, 10, 1, 1, CAIType_Hero, {1, 0, 0}, 0, false, "", false);
  EXPECT_EQ(bar, 2);
  hero.OnDestory();  // its model came before the health bar was there
  EXPECT_EQ(released, 0);
  monster.OnDestory();
  EXPECT_EQ(released, 1);
}

}  // namespace
