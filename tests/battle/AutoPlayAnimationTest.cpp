#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CAnimationManage.h"
#include "battle/CAutoPlayAnimation.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Ref;

// A unit with a one-second "attack" and a two-second "idle" that plays once by its own wrap mode.
struct Unit {
  Unit() {
    for (const auto& clip : clips) animation->AddClip(Ref<engine::AnimationClip>(clip), clip->name());
  }
  std::vector<engine::ObjectPtr<engine::AnimationClip>> clips{
      engine::MakeObject<engine::AnimationClip>("attack", 1.0f, "Once", ""),
      engine::MakeObject<engine::AnimationClip>("idle", 2.0f, "Once", "")};
  Ref<engine::GameObject> object = engine::GameObject::Create("Unit");
  Ref<engine::Animation> animation = object->AddComponent<engine::Animation>();
  Ref<CAnimationManage> manage = object->AddComponent<CAnimationManage>();
};

TEST(CAnimationManage, PlaysTheClipWithItsWrapModeAndSpeed) {
  engine::Engine eng;
  Unit unit;
  unit.manage->ChangeAnimation("attack", engine::WrapMode::Default, 2.0f, false);
  for (int i = 0; i < 24; ++i) eng.Advance(0.02);  // 0.48 s at double speed: 0.96 s of the clip
  EXPECT_TRUE(unit.animation->IsPlaying("attack"));
  eng.Advance(0.04);
  EXPECT_FALSE(unit.animation->isPlaying());

  unit.manage->ChangeAnimation("idle", engine::WrapMode::Loop, 1.0f, false);  // a clip of "Once" looped
  for (int i = 0; i < 250; ++i) eng.Advance(0.02);
  EXPECT_TRUE(unit.animation->IsPlaying("idle"));
  EXPECT_EQ(unit.animation->WrapModeOf("idle"), "Loop");

  unit.manage->ChangeAnimation("run", engine::WrapMode::Loop, 1.0f, false);  // no such clip
  EXPECT_TRUE(unit.animation->IsPlaying("idle"));
}

TEST(CAutoPlayAnimation, PlaysEachConfiguredClipAfterItsWait) {
  engine::Engine eng;
  Unit unit;
  auto autoPlay = unit.object->AddComponent<CAutoPlayAnimation>();
  autoPlay->animationConfigList = {{"attack", engine::WrapMode::Default, 1.0f, 0.5f},
                                   {"idle", engine::WrapMode::ClampForever, 0.5f, 0.3f}};
  std::vector<std::string> played;  // the clips in the order they started
  for (int i = 0; i < 200; ++i) {
    eng.Advance(0.02);
    const std::string& now = unit.animation->playingClip();
    if (!now.empty() && (played.empty() || played.back() != now)) played.push_back(now);
    if (i == 20) {
      EXPECT_FALSE(unit.animation->isPlaying());  // 0.42 s: the first clip waits 0.5 s
    }
  }
  EXPECT_EQ(autoPlay->cAnimationManage, unit.manage);
  EXPECT_EQ(played, (std::vector<std::string>{"attack", "idle"}));
  // Clamped for ever, the idle clip stays on its last pose long after its length at half speed.
  EXPECT_TRUE(unit.animation->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(unit.animation->SpeedOf("idle"), 0.5f);
}

}  // namespace
