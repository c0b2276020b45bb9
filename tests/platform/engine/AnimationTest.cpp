/*
 * Plays short clips on a model and compares the playing clip's name and time after fixed frames of
 * 0.25 s. One table covers changes made during playback: other clips, wrap modes, speeds, removal
 * and restart. Two further tests follow the play time across speed changes and check that a copied
 * object shares no playback state with its original. Time moves only through `eng.Advance`, so
 * each expected value can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAreArray;

// A model with a looping one-second "walk", a half-second "hit" played once and a second "run"
// clamped for ever, stepped in frames of a quarter second.
class AnimationTest : public testing::Test {
 protected:
  // An entry reads name, length and wrap mode; "hit" leaves the mode out and then plays once.
  AnimationTest() { EXPECT_TRUE(animation->AddClips("walk:1:Loop;hit:0.5;run:1:ClampForever")); }
  // What plays after each of `frames` frames ("" when stopped), `act` run before frame `at`.
  std::vector<std::string> Frames(int frames, int at = -1, const std::function<void(Animation&)>& act = {}) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      // `act` runs before the frame's advance, so `seen[at]` is the first entry to show its
      // effect. With `at` = 1, `seen[0]` is still the state from `start` alone. The default -1
      // matches no frame.
      if (i == at && act) act(*animation);
      eng.Advance(0.25);
      seen.push_back(animation->playingClip());
    }
    return seen;
  }
  // Members are built in this order: the engine first, then the model, then the component added to
  // it. The constructor body above runs after all three.
  engine::Engine eng;
  Ref<GameObject> model = GameObject::Create("model");
  Ref<Animation> animation = model->AddComponent<Animation>();
};

// The returned pointer owns the clip, while a `Ref` made from it is only a handle. The clip is
// gone once its owner is, which one case below uses on purpose.
engine::ObjectPtr<AnimationClip> MakeClip(const std::string& name, float length, const std::string& wrap) {
  return engine::MakeObject<AnimationClip>(name, length, wrap, "");
}

TEST_F(AnimationTest, ThePlayingClipGoesOnOrEndsByItsWrapModeAndSpeedAcrossChangesWhilePlaying) {
  struct Case {
    const char* what;
    std::function<void(Animation&)> start;
    int at;  // the frame before which `act` runs
    std::function<void(Animation&)> act;
    std::vector<std::string> playing;  // after each of 5 frames
  };
  // Clips kept alive by the case table, given to the animation as handles.
  auto longHit = MakeClip("hit", 2.0f, "Once");
  auto loopHit = MakeClip("hit", 0.5f, "Loop");
  // Owned here so that "the playing clip freed" can reset it during playback; after that case it
  // is empty.
  auto gone = MakeClip("walk", 1.0f, "Loop");
  // A clip played once ends in the frame that reaches its length: "hit" stands at 0.25 after the
  // first frame and at 0.5, its full length, after the second, which already reports "". In "the
  // same clip played again" the second `Play` starts again from 0, so the end comes one frame
  // later.
  const std::vector<Case> cases = {
      {"a loop goes on",
       [](Animation& a) { a.Play("walk"); },
       -1,
       {},
       {"walk", "walk", "walk", "walk", "walk"}},
      {"a clip played once ends", [](Animation& a) { a.Play("hit"); }, -1, {}, {"hit", "", "", "", ""}},
      {"a clamped clip stays",
       [](Animation& a) { a.Play("run"); },
       -1,
       {},
       {"run", "run", "run", "run", "run"}},
      {"the queued clip follows",
       [](Animation& a) {
         // "hit" ends in the second frame and "walk" is reported in that same frame, with no empty
         // entry between them.
         a.Play("hit");
         a.PlayQueued("walk");
       },
       -1,
       {},
       {"hit", "walk", "walk", "walk", "walk"}},
      {"a cross-fade plays the new clip with its own mode",
       [](Animation& a) { a.Play("walk"); },
       1,
       [](Animation& a) { a.CrossFade("hit"); },
       {"walk", "hit", "", "", ""}},
      {"a cross-fade back to the loop",
       [](Animation& a) { a.Play("hit"); },
       1,
       [](Animation& a) { a.CrossFade("walk"); },
       {"hit", "walk", "walk", "walk", "walk"}},
      {"another clip added while playing",
       [](Animation& a) { a.Play("hit"); },
       1,
       [](Animation& a) { a.AddClip(Ref<AnimationClip>(MakeClip("jump", 1.0f, "Loop")), "jump"); },
       {"hit", "", "", "", ""}},
      {"the playing name given a longer clip",
       [](Animation& a) { a.Play("hit"); },
       1,
       [&](Animation& a) { a.AddClip(Ref<AnimationClip>(longHit), "hit"); },
       {"hit", "hit", "hit", "hit", "hit"}},
      {"the playing name given a looping clip",
       [](Animation& a) { a.Play("hit"); },
       1,
       [&](Animation& a) { a.AddClip(Ref<AnimationClip>(loopHit), "hit"); },
       {"hit", "hit", "hit", "hit", "hit"}},
      {"the playing clip removed",
       [](Animation& a) { a.Play("walk"); },
       2,
       [](Animation& a) { a.AddClip(Ref<AnimationClip>(), "walk"); },
       {"walk", "walk", "", "", ""}},
      {"the playing clip freed",
       [&](Animation& a) {
         // Replaces the model's own "walk" with the clip held by the table, so that resetting
         // `gone` takes away the clip being played.
         a.AddClip(Ref<AnimationClip>(gone), "walk");
         a.Play("walk");
       },
       2,
       [&](Animation&) { gone.reset(); },
       {"walk", "walk", "", "", ""}},
      {"the playing loop set to play once",
       [](Animation& a) { a.Play("walk"); },
       1,
       [](Animation& a) { a.SetWrapMode("walk", engine::WrapMode::Once); },
       {"walk", "walk", "walk", "", ""}},
      {"the playing clip set to loop",
       [](Animation& a) { a.Play("hit"); },
       1,
       [](Animation& a) { a.SetWrapMode("hit", engine::WrapMode::Loop); },
       {"hit", "hit", "hit", "hit", "hit"}},
      {"the playing clip's set mode cleared back to its own",
       [](Animation& a) {
         // Looping carries "hit" past its 0.5 s. Once the set mode is cleared, its own play-once
         // mode applies to the time already passed, so it ends in the very next frame.
         a.SetWrapMode("hit", engine::WrapMode::Loop);
         a.Play("hit");
       },
       2,
       [](Animation& a) { a.SetWrapMode("hit", engine::WrapMode::Default); },
       {"hit", "hit", "", "", ""}},
      {"the playing clip sped up",
       [](Animation& a) { a.Play("walk"); },
       1,
       [](Animation& a) {
         // At half speed a frame adds 0.125 s. From 0.25 the clip gets to 0.25 + 4 × 0.125 = 0.75
         // by the fifth frame, short of its 1 s, so it is still playing although set to play once.
         a.SetSpeed("walk", 0.5f);
         a.SetWrapMode("walk", engine::WrapMode::Once);
       },
       {"walk", "walk", "walk", "walk", "walk"}},
      {"modes set for other names while playing",
       [](Animation& a) {
         // At a quarter speed five frames add up to 0.3125 s, less than the clip's 0.5 s.
         a.SetSpeed("hit", 0.25f);
         a.Play("hit");
       },
       1,
       [](Animation& a) {
         // Adding state for many other names must leave the playing clip's state alone. If "hit"
         // picked up the speed 4, one frame would add a full second and end it.
         for (const char* name : {"a", "b", "c", "d", "e", "f", "walk", "run"}) a.SetSpeed(name, 4.0f);
       },
       {"hit", "hit", "hit", "hit", "hit"}},
      {"stopped while playing",
       [](Animation& a) { a.Play("walk"); },
       2,
       [](Animation& a) { a.Stop(); },
       {"walk", "walk", "", "", ""}},
      {"the same clip played again",
       [](Animation& a) { a.Play("hit"); },
       1,
       [](Animation& a) { a.Play("hit"); },
       {"hit", "hit", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new model, because clips, speeds and modes set by one case would otherwise
    // carry over into the next.
    GameObject::Destroy(model);
    model = GameObject::Create("model");
    animation = model->AddComponent<Animation>();
    ASSERT_TRUE(animation->AddClips("walk:1:Loop;hit:0.5;run:1:ClampForever"));
    c.start(*animation);
    EXPECT_THAT(Frames(5, c.at, c.act), ElementsAreArray(c.playing));
  }
}

// A new speed applies to later frames only and does not rescale the time already played: 0.25 × 2
// = 0.5, then two frames at half speed add 0.25 to make 0.75.
TEST_F(AnimationTest, TheTimeFollowsTheSpeedSetForThePlayingClipBeforeOrWhileItPlays) {
  animation->SetSpeed("walk", 2.0f);
  animation->Play("walk");
  Frames(1);
  EXPECT_FLOAT_EQ(animation->playTime(), 0.5f);
  animation->SetSpeed("walk", 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(animation->playTime(), 0.75f);
  EXPECT_FLOAT_EQ(animation->NormalizedTimeOf("walk"), 0.75f);
  animation->SetSpeed("run", 8.0f);  // another name's state added beside the playing one's
  Frames(1);
  EXPECT_FLOAT_EQ(animation->playTime(), 0.875f);
  // The new clip starts from 0 at its own speed of 1, so one frame gives 0.25 whatever "walk" had
  // reached.
  animation->CrossFade("hit", 0.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(animation->playTime(), 0.25f);
  EXPECT_FLOAT_EQ(animation->lastFadeLength(), 0.2f);
}

TEST_F(AnimationTest, ACopyPlaysItsOwnClipsAndStatesWhateverTheOriginalDoes) {
  auto longWalk = MakeClip("walk", 1.0f, "Once");
  animation->SetSpeed("walk", 2.0f);
  animation->Play("walk");
  Frames(1);
  // Copied during playback, the copy takes over the clip, its time of 0.5 and the speed of 2.
  auto copyObject = GameObject::Instantiate(model);
  auto copy = copyObject->GetComponent<Animation>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->playingClip(), "walk");
  EXPECT_FLOAT_EQ(copy->playTime(), 0.5f);
  // The original's clip and speed changed, then the original removed: the copy goes on with its
  // own looping clip at its own speed.
  animation->AddClip(Ref<AnimationClip>(longWalk), "walk");
  animation->SetSpeed("walk", 1.0f);
  copy->SetSpeed("walk", 4.0f);
  Frames(1);
  // The copy adds 0.25 × 4 = 1 to its 0.5, while the original adds 0.25 at speed 1. The play time
  // of a loop is not wrapped at the clip's length of 1 s.
  EXPECT_FLOAT_EQ(copy->playTime(), 1.5f);
  EXPECT_FLOAT_EQ(animation->playTime(), 0.75f);
  GameObject::Destroy(model);
  // Three more frames at speed 4 take the copy from 1.5 to 4.5 with the original gone.
  for (int i = 0; i < 3; ++i) eng.Advance(0.25);
  EXPECT_EQ(copy->playingClip(), "walk");
  EXPECT_FLOAT_EQ(copy->playTime(), 4.5f);
  // A copy made while the original played once ends as the clip's length passes.
  auto onceObject = GameObject::Instantiate(copyObject);
  auto once = onceObject->GetComponent<Animation>();
  // Set after the second copy was made, so it touches only `copy`, whose time is far beyond 1 s
  // and which therefore ends in the next frame.
  copy->SetWrapMode("walk", engine::WrapMode::Once);
  once->Play("hit");
  eng.Advance(0.25);
  EXPECT_EQ(copy->playingClip(), "");
  EXPECT_EQ(once->playingClip(), "hit");
  eng.Advance(0.25);
  EXPECT_EQ(once->playingClip(), "");
}

}  // namespace
