/*
 * Runs battle effects on a virtual clock and checks when they ask for their asset, how long they
 * last and what is left once they end. An effect comes from the manager's pool, gets a timed or an
 * animation start, and then moves on with each frame's pass. The stub loader notes every request
 * with its time, from which the tests read the delay. The time scale and the time-stop flag are
 * shared by all effects, so the test that changes them sets both back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/CEffectGObjectManage.h"
#include "battle/EffectComponents.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"

namespace {

// The battle engine's loader answering at once with a new asset: an object with a collider and
// a child holding a particle system.
class EffectObjectTest : public testing::Test {
 protected:
  EffectObjectTest() {
    // The callback runs done before it returns, so an asset arrives in the same pass that
    // requested it.
    GlobalRPG::LoadResCallBack() = [this](int kind, const std::string& name,
                                          const RPGGameobjectCallBack& done) {
      requests.push_back({kind, name, engine::Time::time()});
      auto asset = engine::GameObject::Create(name + "(Clone)");
      asset->AddComponent<engine::BoxCollider>();
      auto child = engine::GameObject::Create("particles");
      child->transform().SetParent(&asset->transform());
      // Looping keeps the particles playing for as long as a test runs, so their time can be read
      // at the end.
      child->AddComponent<engine::ParticleSystem>()->loop = true;
      done(engine::Ref<engine::GameObject>(asset));
    };
  }
  // One frame of `seconds`, then the effects' pass.
  void Frame(double seconds) {
    // The clock moves first, so the pass already sees the new time.
    eng.Advance(seconds);
    CEffectGObjectManage::OnUpdate();
  }
  // The effect stands at (1, 2, 3), where a test can tell if it has moved. It is started by the
  // caller. The reference points into the pool and is still read after the effect has ended.
  static CEffectGObject& Spawn(const std::string& name, bool realTime = false) {
    CEffectGObject* effect = CEffectGObjectManage::AddNewEffect();
    effect->InitEffect(name, glm::vec3(1, 2, 3), nullptr, nullptr, realTime);
    return *effect;
  }
  struct Request {
    int kind;
    std::string name;
    float at;
  };
  engine::Engine eng;
  std::vector<Request> requests;
};

TEST_F(EffectObjectTest, ATimedEffectRequestsItsAssetAfterTheDelayAndEndsItsTimeLater) {
  CEffectGObject& effect = Spawn("fx_hit");
  effect.SetTimeStart(2, 0.5f);
  int ended = 0;
  effect.TimeOverCallBack = [&] { ++ended; };
  const engine::Ref<engine::Transform> own = effect.m_transform;
  EXPECT_EQ(own->gameObject().name(), "fx_hit");
  std::optional<float> endedAt;
  // At most 150 frames of 0.02 s, which is 3 s, so an effect that never ended would fail the test
  // instead of hanging it.
  for (int i = 0; i < 150 && !endedAt; ++i) {
    Frame(0.02);
    if (ended) endedAt = engine::Time::time();
  }
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 3);
  EXPECT_EQ(requests[0].name, "fx_hit");
  EXPECT_NEAR(requests[0].at, 0.5f, 0.03f);
  ASSERT_TRUE(endedAt);
  EXPECT_NEAR(*endedAt, 2.5f, 0.05f);
  EXPECT_FALSE(effect.m_transform);
  // An ended effect goes back to the pool with its time set to the default, so the next user does
  // not inherit the old one.
  EXPECT_EQ(effect.m_effectTime, CEffectGObject::kDefaultEffectTime);
  EXPECT_EQ(CEffectGObjectManage::m_effectManagePool().CurrentBusyCount(), 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(EffectObjectTest, DuringTheTimeStopOnlyARealTimeEffectRuns) {
  CEffectGObject& realTime = Spawn("fx_cutin", true);
  realTime.SetTimeStart(5, 0);
  auto leader = engine::GameObject::Create("leader");
  CEffectGObject& frozen = Spawn("fx_aura");
  frozen.m_followTransform = engine::Ref<engine::Transform>(&leader->transform());
  frozen.SetTimeStart(5, 0.3f);
  engine::Time::SetTimeScale(0);
  GlobalRPG::m_allTimeStop() = true;
  // Moved after the stop has begun, so the frozen effect would leave (1, 2, 3) if following still
  // ran.
  leader->transform().SetPosition(glm::vec3(9, 9, 9));
  // With no delay the request falls in the first of the ten frames; the nine that remain take 0.9
  // s from the life, leaving about 4.1.
  for (int i = 0; i < 10; ++i) Frame(0.1);

  ASSERT_EQ(requests.size(), 1u);  // only the real-time effect's asset came
  EXPECT_EQ(requests[0].name, "fx_cutin");
  ASSERT_EQ(realTime.particleHelp.size(), 1u);
  EXPECT_TRUE(realTime.particleHelp[0]->isPlaying());
  EXPECT_NEAR(realTime.particleHelp[0]->time(), 0.8f, 0.05f);  // real time since the asset came
  EXPECT_NEAR(realTime.m_effectTime, 5 - 0.9f, 0.05f);         // counting from the request
  EXPECT_FLOAT_EQ(frozen.m_delayTime, 0.3f);                   // no delay, no countdown, no following
  EXPECT_EQ(frozen.m_transform->position(), glm::vec3(1, 2, 3));
  // The loaded asset hangs below the effect with its collider's back-reference.
  ASSERT_EQ(realTime.m_transform->childCount(), 1);
  EXPECT_TRUE(realTime.m_transform->GetChild(0)->gameObject().GetComponent<CStaticObjectHandle>());

  GlobalRPG::m_allTimeStop() = false;
  engine::Time::SetTimeScale(1);
  Frame(0.1);
  EXPECT_EQ(frozen.m_transform->position(), glm::vec3(9, 9, 9));  // following again
}

TEST_F(EffectObjectTest, ClearingEndsEveryRunningEffect) {
  int ended = 0;
  std::vector<engine::Ref<engine::Transform>> objects;
  for (const char* name : {"a", "b", ""}) {
    CEffectGObject& effect = Spawn(name);
    effect.SetTimeStart(0, 0);  // never ends by itself
    effect.TimeOverCallBack = [&] { ++ended; };
    // Copied here because an effect lets go of its m_transform when it ends, and the objects are
    // checked after that.
    objects.push_back(effect.m_transform);
  }
  for (int i = 0; i < 30; ++i) Frame(0.1);
  EXPECT_EQ(requests.size(), 2u);  // an empty name loads nothing
  // The effect without a name counts as busy like the others, although it has no asset.
  EXPECT_EQ(CEffectGObjectManage::m_effectManagePool().CurrentBusyCount(), 3);
  CEffectGObjectManage::ClearEffectManage();
  eng.Advance(0.02);  // destroys run at the frame's end
  // Clearing calls the end callback of effects that had not run out, once for each of the three.
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(CEffectGObjectManage::m_effectManagePool().CurrentBusyCount(), 0);
  for (const auto& object : objects) EXPECT_FALSE(object);
}

TEST_F(EffectObjectTest, AnAnimationEffectEndsWhenItsObjectHasNoPlayingAnimation) {
  CEffectGObject& effect = Spawn("fx_anim");
  effect.SetAnimationStart(EFFECT_Aimation);
  // Nothing in this test adds an Animation, so the first pass only marks the effect and the second
  // one takes it away.
  Frame(0.02);
  EXPECT_TRUE(effect.m_remove);
  Frame(0.02);
  EXPECT_FALSE(effect.m_transform);
}

}  // namespace
