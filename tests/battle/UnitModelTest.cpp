/*
 * Loads two sample battle models by name and checks that each brings what a unit later relies on:
 * an animation manager with its four points set, a clip for each state, and a skinned mesh.
 */
#include <gtest/gtest.h>

#include "assets/BundleManager.h"
#include "battle/CAIBasePlayer.h"
#include "battle/CAnimationManage.h"
#include "core/GlobalData.h"
#include "platform/engine/Rendering.h"
#include "tests/ui/UIFixture.h"

namespace {

class UnitModelTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  // The bundle manager is put in the scene before a test asks for a model.
  void SetUp() override { engine::GameObject::Create("Boot")->AddComponent<BundleManager>(); }
};

// The sample battle models come through the engine's loader with their animation manager, its
// four attachment points and a clip for every state of a unit.
TEST_F(UnitModelTest, TheSampleModelsCarryTheirAnimationManagerPointsAndClips) {
  for (const char* name : {"10001", "20001"}) {
    SCOPED_TRACE(name);
    engine::Ref<engine::GameObject> model;
    GlobalData::LoadRPGResByType(4, name, [&](const engine::Ref<engine::GameObject>& copy) { model = copy; });
    // Can be checked straight after the call only because the loader hands over the copy before it
    // returns.
    ASSERT_TRUE(model);
    auto manage = model->GetComponent<CAnimationManage>();
    ASSERT_TRUE(manage);
    ASSERT_TRUE(manage->headTrans && manage->emitTrans && manage->bodyTrans && manage->footTrans);
    EXPECT_EQ(manage->headTrans->gameObject().name(), "head");
    EXPECT_EQ(manage->footTrans->parent()->gameObject().name(), "node");
    ASSERT_TRUE(manage->m_animation);
    // The names come from the unit's own table, so a state added there without a clip in the
    // models fails here.
    for (const char* clip : CAIBasePlayer::animationName)
      EXPECT_TRUE(manage->m_animation->GetClip(clip)) << clip;
    EXPECT_EQ(manage->m_animation->defaultClip(), "stand");
    EXPECT_TRUE(model->GetComponentInChildren<engine::SkinnedMeshRenderer>());
    manage->ChangeAnimation("die", CAIBasePlayer::animationWrap[CAIState_Die], 1, false);
    EXPECT_TRUE(manage->IsPlaying("die"));
  }
}

}  // namespace
