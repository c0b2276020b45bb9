/*
 * Drives an animation manager on a bare model by advancing the engine in small steps, then checks
 * what the Animation component on the same object plays. Requests go to the manager, which keeps
 * the current clip's name, a waiting change and the clip's effect, while the effects are counted
 * in a pool reached through a static call. The time scale is static as well, so a test that
 * changes it sets it back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/CAnimationManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Engine.h"
#include "tests/battle/BattleUnitFixture.h"

namespace {

// A character model: a looping one-second "stand", a half-second "attack_01" played once, and
// its animation manager.
class AnimationManageTest : public testing::Test {
 protected:
  AnimationManageTest() {
    animation->AddClips("stand:1:Loop;attack_01:0.5;die:1:ClampForever");
    manage = model->AddComponent<CAnimationManage>();
  }
  // Declared first because members are built in this order and destroyed in reverse: the engine
  // outlives the model and its components.
  engine::Engine eng;
  engine::Ref<engine::GameObject> model = engine::GameObject::Create("10001");
  engine::Ref<engine::Animation> animation = model->AddComponent<engine::Animation>();
  engine::Ref<CAnimationManage> manage;
};

TEST_F(AnimationManageTest, AQueuedChangeHappensInTheLastPartOfTheLoopUnlessChangesAreClosed) {
  EXPECT_FALSE(manage->IsPlaying());  // before the first change
  manage->ChangeAnimation("stand", engine::WrapMode::Loop, 1, false);
  EXPECT_TRUE(manage->IsPlaying());
  manage->WaitChangeAnimation("attack_01", engine::WrapMode::Once);
  std::optional<float> changedAt;
  // Sixty steps of 0.02 s make 1.2 s, more than one round of the loop, so a change that never
  // comes ends the search instead of hanging it.
  for (int i = 0; i < 60 && !changedAt; ++i) {
    eng.Advance(0.02);
    if (manage->m_currentAnimationName == "attack_01") changedAt = engine::Time::time();
  }
  ASSERT_TRUE(changedAt);
  EXPECT_GE(*changedAt, 0.78f);
  EXPECT_LT(*changedAt, 1.0f);
  EXPECT_TRUE(animation->IsPlaying("attack_01"));
  EXPECT_FALSE(manage->m_waitChange);

  manage->ChangeAnimation("stand", engine::WrapMode::Loop, 1, false);
  manage->SetCloseAnimation(true);
  manage->WaitChangeAnimation("attack_01", engine::WrapMode::Once);
  // Two seconds pass the end of the loop twice, so the queued change had its chance and was
  // refused.
  for (int i = 0; i < 100; ++i) eng.Advance(0.02);
  EXPECT_EQ(manage->m_currentAnimationName, "stand");
  EXPECT_FALSE(manage->m_waitChange);  // dropped
}

TEST_F(AnimationManageTest, AClipsEffectStartsOnAChangeAndAgainOnlyOnARefresh) {
  battletest::BattleRows rows;
  auto modelRow = TableTool<ModelData>::GetTableDataRow(TableType::ModelData, 10001);
  modelRow->animationEffectTime = "attack_01,fx_slash,0.2,0.8";
  manage->m_characterData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 1001);
  auto& pool = CEffectGObjectManage::m_effectManagePool();
  manage->ChangeAnimation("attack_01", engine::WrapMode::Once, 1, false);
  ASSERT_EQ(pool.CurrentBusyCount(), 1);
  ASSERT_NE(manage->m_animationEffect, nullptr);
  EXPECT_EQ(manage->m_animationEffect->m_effectName, "fx_slash");
  EXPECT_FLOAT_EQ(manage->m_animationEffect->m_delayTime, 0.2f);
  EXPECT_TRUE(manage->m_animationEffect->m_noTimeScale);
  // The same clip without a refresh starts no second effect; the count stays at 1.
  manage->ChangeAnimation("attack_01", engine::WrapMode::Once, 1, false);
  EXPECT_EQ(pool.CurrentBusyCount(), 1);
  for (int i = 0; i < 5; ++i) eng.Advance(0.02);
  // The refresh starts the clip over after 0.1 s and adds a second effect while the first is still
  // busy.
  manage->ChangeAnimation("attack_01", engine::WrapMode::Once, 1.5f, true);
  EXPECT_EQ(pool.CurrentBusyCount(), 2);
  EXPECT_FLOAT_EQ(animation->playTime(), 0);  // restarted
  EXPECT_FLOAT_EQ(animation->SpeedOf("attack_01"), 1.5f);
  manage->ChangeAnimation("stand", engine::WrapMode::Loop, 1, false);  // no effect for it
  EXPECT_EQ(pool.CurrentBusyCount(), 2);

  // The effect's end lets the manager forget it.
  CEffectGObjectManage::ClearEffectManage();
  EXPECT_EQ(manage->m_animationEffect, nullptr);
}

TEST_F(AnimationManageTest, InRealTimeModeTheClipPlaysWhileTheGameTimeStands) {
  // With the game time at a standstill, the clip can advance only by real time.
  engine::Time::SetTimeScale(0);
  manage->SetNoScaleAnimation(true);
  EXPECT_TRUE(GlobalRPG::m_allTimeStop());
  manage->ChangeAnimation("attack_01", engine::WrapMode::Once, 1, false);
  EXPECT_TRUE(manage->IsPlaying());
  for (int i = 0; i < 20; ++i) eng.Advance(0.02);  // 0.4 s of real time
  EXPECT_TRUE(manage->IsPlaying());
  // 0.4 s of the half-second clip is 0.8 of its length.
  EXPECT_NEAR(animation->NormalizedTimeOf("attack_01"), 0.8f, 0.05f);
  EXPECT_GT(animation->sampleCount(), 10);
  for (int i = 0; i < 10; ++i) eng.Advance(0.02);
  EXPECT_FALSE(manage->IsPlaying());  // its length of real time has passed
  manage->SetNoScaleAnimation(false);
  EXPECT_FALSE(GlobalRPG::m_allTimeStop());
  engine::Time::SetTimeScale(1);
}

TEST_F(AnimationManageTest, StoppingAndStartingPlaysTheDefaultClip) {
  manage->ChangeAnimation("attack_01", engine::WrapMode::Once, 1, false);
  manage->StopAnim();
  EXPECT_FALSE(animation->isPlaying());
  // The default clip plays, not the attack that was stopped.
  manage->StartAnim();
  EXPECT_TRUE(animation->IsPlaying("stand"));
  // The name records the request and not what plays: after an unknown clip it says "missing" while
  // "stand" continues.
  manage->ChangeAnimation("missing", engine::WrapMode::Loop, 1, true);  // logged; the name changes
  EXPECT_EQ(manage->m_currentAnimationName, "missing");
  EXPECT_TRUE(animation->IsPlaying("stand"));
}

}  // namespace
