/*
 * Hits one victim directly and checks what becomes of the damage on its way through dodge,
 * defence, crit, shield and protection from death. BeAttacked is used where the attacker or the
 * skill matters, GetHurt where only the damage does. The dodge and crit draws come from the test's
 * own variables, so each roll is chosen and not left to chance, except in the test of the random
 * source itself. The messages list holds what a hit showed, and is cleared before each case so
 * that its first entry belongs to that case.
 */
#include <gtest/gtest.h>

#include "tests/battle/FightFixture.h"

namespace {

using battletest::Buff;
using battletest::FightTest;

class UnitHitTest : public FightTest {
 protected:
  // The base class is constructed before these members, so its Unit can be called here. The victim
  // stands at +x of the attacker, which gives the knock-back its direction.
  CAIHeroPlayer& attacker = Unit(0, {0, 0, 0});
  CAIHeroPlayer& victim = Unit(1, {1, 0, 0});
};

TEST_F(UnitHitTest, TheDodgeRollHitsUpToTheChanceAndShowsADodgeAbove) {
  // Draws count in hundredths of a percent and the chance itself still hits: at 75 % a draw of
  // 7500 hits and 7501 is dodged. A hit rating above the dodge, as 150 against 100, gives no more
  // than 100 %.
  const struct {
    float dodge, hitRating;
    int draw;
    bool dodged;
  } cases[] = {
      {0, 0, 9999, false},   {0, 80, 9999, false},  // dodge 0: a chance of 100 %
      {120, 0, 7500, false}, {120, 0, 7501, true},  // dodge - hit rating 120: 75 %
      {170, 50, 7501, true}, {100, 150, 9999, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dodge) + " " + std::to_string(c.draw));
    victim.SetCurrentHp(1000);
    victim.m_shanbi = c.dodge;
    attacker.m_minzhong = c.hitRating;
    dodgeDraw = c.draw;
    messages.clear();
    victim.BeAttacked(100, nullptr, SKILL_HURT_TYPE_TRUE, &attacker, false);
    EXPECT_FLOAT_EQ(victim.CurrentHp(), c.dodged ? 1000 : 900);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, c.dodged ? SKILL_HURT_TYPE_SHANBI : SKILL_HURT_TYPE_TRUE);
  }
}

TEST_F(UnitHitTest, DefenceScalesMagicAndPhysicalDamageAndCritsDoubleIt) {
  // The damage is divided by 1 + 0.004 x (defence - 100): defence 100 leaves 200, 350 halves it to
  // 100, and 0 divides it by 0.6. The crit chance itself no longer crits: at 1 % draw 99 crits and
  // 100 does not.
  const struct {
    SKILL_HURT_TYPE type;
    float defence, crit;
    int draw;
    float taken;
    SKILL_HURT_TYPE shown;
  } cases[] = {
      {SKILL_HURT_TYPE_Wuli, 100, 0, 0, 200, SKILL_HURT_TYPE_Wuli},  // crit 0 never crits
      {SKILL_HURT_TYPE_Mofa, 350, 0, 0, 100, SKILL_HURT_TYPE_Mofa},
      {SKILL_HURT_TYPE_Wuli, 0, 0, 0, 200 / 0.6f, SKILL_HURT_TYPE_Wuli},
      {SKILL_HURT_TYPE_TRUE, 350, 0, 99, 400, SKILL_HURT_TYPE_Crit},  // true damage: 1 %
      {SKILL_HURT_TYPE_TRUE, 350, 0, 100, 200, SKILL_HURT_TYPE_TRUE},
      {SKILL_HURT_TYPE_Wuli, 100, 700, 6666, 400, SKILL_HURT_TYPE_Crit},  // 66.7 %
      {SKILL_HURT_TYPE_Wuli, 100, 700, 6667, 200, SKILL_HURT_TYPE_Wuli},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.defence) + " " + std::to_string(c.draw));
    victim.SetCurrentHp(1000);
    victim.m_initMagicDefend = victim.m_initPhysicDefend = c.defence;
    // GetHurt is given no attacker, so the crit value that counts here is the victim's own.
    victim.m_initMagicCrit = victim.m_initPhysicCrit = c.crit;
    victim.m_initSuckHP = 0;
    critDraw = c.draw;
    messages.clear();
    victim.GetHurt(200, c.type);
    EXPECT_NEAR(victim.CurrentHp(), 1000 - c.taken, 0.01f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, c.shown);
  }
}

TEST_F(UnitHitTest, RollsOfOneKindInOneFrameAgreeAndAStageRepeatsWithItsSeed) {
  // Drops the scripted draws, so that the real generator is tested.
  BattleRandom::SetSource(nullptr);
  BattleRandom::StartStage(77);
  // A draw depends on its kind and frame number, so asking twice within one frame gives the same
  // answer to everyone.
  const int dodge = BattleRandom::Draw(BattleRoll::Dodge, 12);
  EXPECT_EQ(BattleRandom::Draw(BattleRoll::Dodge, 12), dodge);
  std::vector<int> draws;
  for (int frame = 0; frame < 50; ++frame) {
    BattleRandom::NextFrame();
    draws.push_back(BattleRandom::Draw(BattleRoll::Crit, BattleRandom::FrameNumber()));
    EXPECT_GE(draws.back(), 0);
    EXPECT_LT(draws.back(), BattleRandom::kDrawCount);
  }
  // This second pass makes no dodge draws first, unlike the one above. The crit draws still agree,
  // so rolls of one kind do not shift those of another.
  BattleRandom::StartStage(77);
  for (int frame = 0; frame < 50; ++frame) {
    BattleRandom::NextFrame();
    EXPECT_EQ(BattleRandom::Draw(BattleRoll::Crit, BattleRandom::FrameNumber()),
              draws[static_cast<std::size_t>(frame)]);
  }
  BattleRandom::StartStage(78);
  BattleRandom::NextFrame();
  // Starting a stage sets the frame number back, so the first frame after it is 1 and not 52.
  EXPECT_EQ(BattleRandom::FrameNumber(), 1);
}

TEST_F(UnitHitTest, AShieldTakesHitsUntilItIsUsedUp) {
  SetBuffRows({Buff(1, SKILL_BUFFER_Hudun, 10, 50), Buff(2, SKILL_BUFFER_Hudun, 20, 40)});
  victim.SetCurrentHp(1000);
  victim.AddBuff(1, &attacker);
  EXPECT_FLOAT_EQ(victim.GetHudunValue(), 50);
  victim.AddBuff(2, &attacker);  // a weaker shield only lengthens the first
  EXPECT_FLOAT_EQ(victim.GetHudunValue(), 50);
  ASSERT_NE(victim.SerchSkillBufferType(SKILL_BUFFER_Hudun), nullptr);
  EXPECT_FLOAT_EQ(victim.SerchSkillBufferType(SKILL_BUFFER_Hudun)->m_totalTime, 20);
  victim.GetHurt(30, SKILL_HURT_TYPE_TRUE);
  EXPECT_FLOAT_EQ(victim.CurrentHp(), 1000);
  EXPECT_FLOAT_EQ(victim.GetHudunValue(), 20);
  // 20 of the 30 are taken by what is left of the shield, and the other 10 reach the hit points:
  // 1000 - 10 = 990.
  victim.GetHurt(30, SKILL_HURT_TYPE_TRUE);
  EXPECT_FLOAT_EQ(victim.CurrentHp(), 990);
  EXPECT_FLOAT_EQ(victim.GetHudunValue(), 0);
  Frame();  // the used-up shield ends its buff
  Frame();
  EXPECT_EQ(victim.SerchSkillBufferType(SKILL_BUFFER_Hudun), nullptr);
}

TEST_F(UnitHitTest, UnderTheCannotDieEffectALethalHitLeavesOneHpAndReportsNoDeath) {
  std::vector<float> hp;
  int deaths = 0;
  victim.RegistDataListener([&](float ratio) { hp.push_back(ratio); }, nullptr, nullptr);
  // Counts each call whatever its argument, so 0 means that nothing at all was reported.
  victim.RegistOnStateChange([&](CAIBasePlayer&, int) { ++deaths; });
  victim.CanNotDie(true);
  victim.GetHurt(5000, SKILL_HURT_TYPE_TRUE);
  EXPECT_FLOAT_EQ(victim.CurrentHp(), 1);
  EXPECT_EQ(deaths, 0);
  ASSERT_FALSE(hp.empty());
  // The listener must not see 0 even for a moment, since a hit point bar would show the unit as
  // dead.
  for (float ratio : hp) EXPECT_GT(ratio, 0);
  EXPECT_NE(victim.m_aiState, CAIState_Die);

  victim.CanNotDie(false);
  victim.GetHurt(5000, SKILL_HURT_TYPE_TRUE);
  EXPECT_EQ(victim.m_aiState, CAIState_Die);
  EXPECT_GE(deaths, 1);
  EXPECT_EQ(CAIFcatoryManage::m_lastDiePlayer(), &victim);
  // Despite its name the value is the camp that was wiped out, here the victim's.
  EXPECT_EQ(CAIFcatoryManage::m_winCampID(), 1);  // the only monster
}

TEST_F(UnitHitTest, AShowThresholdCallsItsMonstersOnceOnTheFirstHitBelowIt) {
  std::vector<std::pair<int, int>> shown;
  GlobalRPG::rpgTriggerMonsters() = [&](int id, int camp) { shown.emplace_back(id, camp); };
  victim.showIDList = {300002};
  victim.m_maxHp = 1000;
  victim.SetCurrentHp(1000);
  // The hit points go 1000, 400, 250, 150. The entry is dropped once it has called its monsters,
  // so a later hit finds nothing left to call.
  for (float hit : {600.0f, 150.0f, 100.0f}) victim.GetHurt(hit, SKILL_HURT_TYPE_TRUE);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_TRUE(victim.showIDList.empty());
}

TEST_F(UnitHitTest, ABuffFindsTheLowestFreeSlotAndAnEleventhIsRefused) {
  SetBuffRows({Buff(9, SKILL_BUFFER_AddATTACK, 10, 5)});
  // Attack buffs of one id take a slot each, where the shields above share one.
  for (int i = 0; i < 10; ++i) victim.AddBuff(9, &attacker);
  ASSERT_EQ(victim.m_skillBufferList.size(), 10u);
  victim.AddBuff(9, &attacker);
  EXPECT_EQ(victim.m_skillBufferList.size(), 10u);
  // The refused buff must not keep an object of the pool either.
  EXPECT_EQ(CSkillBufferManage::m_skillBuffPool().CurrentBusyCount(), 10);

  CSkillBuffer* third = victim.m_skillBufferList[3];
  // The flag only marks the buff; the next frame releases it. Its entry becomes null and is not
  // erased, so the other buffs keep their slot indices.
  third->m_remove = true;
  Frame();  // released: its slot is free
  EXPECT_EQ(victim.m_skillBufferList[3], nullptr);
  victim.AddBuff(9, &attacker);
  ASSERT_NE(victim.m_skillBufferList[3], nullptr);
  EXPECT_EQ(victim.m_skillBufferList[3]->m_slotIndex, 3);
  EXPECT_EQ(victim.m_skillBufferList.size(), 10u);
}

TEST_F(UnitHitTest, ASkillsHitAddsItsBuffsScalesItsDamageAndKnocksBack) {
  SetBuffRows({Buff(3, SKILL_BUFFER_ChaoFeng, 5)});
  auto skill = battletest::Strike(20, 100);
  skill->BuffID1 = 3;
  skill->MoveEffect = SKILL_MOVE_EFFECT_HITBACK;
  // The growth is added to the full rate: 100 x (100 + 100) % = 200 damage.
  skill->DamageRateGrow = 100;  // twice the damage
  victim.SetCurrentHp(1000);
  victim.BeAttacked(skill->Damage, skill.get(), SKILL_HURT_TYPE_TRUE, &attacker, false);
  EXPECT_FLOAT_EQ(victim.CurrentHp(), 800);
  EXPECT_EQ(victim.m_tauntPlayer, &attacker);
  EXPECT_EQ(victim.m_aiState, CAIState_HitBack);
  EXPECT_EQ(victim.m_moveDir, glm::vec3(1.0f, 0.0f, 0.0f));

  // Continuous damage: a buff of the attack's percentage plus a flat part.
  auto burn = Buff(5, SKILL_BUFFER_ContinueHURT, 5, 0.5f, 10, SKILL_HURT_TYPE_TRUE);
  // Formula 2 takes a share of an attribute and adds the flat part: 0.5 x 40 + 10 = 30, so 800
  // falls to 770.
  burn->FormulaType = 2;
  burn->AttributeType = 1;
  victim.PhysicAttack = 40;
  victim.AddSkillBuffHurt(*burn, &attacker);
  EXPECT_FLOAT_EQ(victim.CurrentHp(), 770);
  burn->FormulaType = 9;
  // An unknown formula is reported to the caller by an exception and not passed over as zero
  // damage.
  EXPECT_THROW(victim.AddSkillBuffHurt(*burn, &attacker), std::out_of_range);
}

}  // namespace
