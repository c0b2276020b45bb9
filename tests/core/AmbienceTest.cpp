/*
 * Exercises scene and animation helpers against a small engine whose virtual time moves only when
 * a test advances it. Each test builds an Engine, hangs components on game objects, steps frames
 * and looks at what is active or playing. Because no real time is involved, delays can be checked
 * to within a few frames. The helpers covered show scenery by camera distance, delay callbacks and
 * objects, and choose animations by weight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AnimationHelpers.h"
#include "core/SceneAssistantManage.h"
#include "core/SceneHelpers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

using engine::Ref;

// The camera stays at the origin, so each x is a distance. 11.9 is inside the limit and exactly
// 12.0 is already outside it, which pins the comparison as strict.
TEST(SceneAssistantManage, SceneryIsShownWithinTwelveUnitsOfTheCameraCheckedEveryThreeTenths) {
  engine::Engine eng;
  auto camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>()->isMainCamera = true;
  SceneAssistantManage::InitSceneAssistantManage();
  auto near = engine::GameObject::Create("Near");
  near->transform().SetPosition({11.9f, 0, 0});
  auto far = engine::GameObject::Create("Far");
  far->transform().SetPosition({12.0f, 0, 0});
  SceneAssistantManage::RegisterSceneAssistantObj(near->transform());
  SceneAssistantManage::RegisterSceneAssistantObj(far->transform());
  // The advances add up to 0.2, 0.45 and 0.8 seconds. The first is too short for a check, so the
  // far object is still active although it is out of range.
  eng.Advance(0.2);
  SceneAssistantManage::UpdateCheck();  // 0.1 s of the 0.3 s gone: no check yet
  EXPECT_TRUE(far->activeSelf());
  eng.Advance(0.25);
  SceneAssistantManage::UpdateCheck();
  EXPECT_TRUE(near->activeSelf());
  EXPECT_FALSE(far->activeSelf());
  // The object is destroyed while it is still registered. The next check must notice this and free
  // its pool entry, which takes the busy count from two to one.
  engine::Object::Destroy(Ref<engine::Object>(near.Get()));
  eng.Advance(0.35);
  SceneAssistantManage::UpdateCheck();  // the gone one goes back to the pool
  EXPECT_EQ(SceneAssistantManage::m_SceneAssistantPool().CurrentBusyCount(), 1);
  // The far object is hidden but still registered, so its entry remains for this call to release.
  SceneAssistantManage::Destory();
  EXPECT_EQ(SceneAssistantManage::m_SceneAssistantPool().CurrentBusyCount(), 0);
}

// Two timers lead to one callback, and it belongs to whichever ends last. Equal delays are the
// delicate case, since neither is later: the callback could run twice or not at all.
TEST(PlayUIAnimAndParticle, TheCallbackRunsOnceAfterTheLaterDelayAlsoWhenTheyAreEqual) {
  struct Case {
    float anim, particle;
  };
  for (const Case c : {Case{1, 2}, {2, 1}, {1, 1}, {0, 0}}) {
    // A new engine for each case starts the clock again, so the recorded time can be compared
    // directly with the delay.
    engine::Engine eng;
    auto effect = engine::GameObject::Create("Effect");
    auto particle = engine::GameObject::Create("Particle");
    particle->SetActive(false);
    particle->transform().SetParent(&effect->transform());
    auto animator = effect->AddComponent<engine::Animator>();
    auto play = effect->AddComponent<PlayUIAnimAndParticle>();
    play->animDelay = c.anim;
    play->particleDelay = c.particle;
    play->PlayStateName = "open";
    int calls = 0;
    float at = -1;
    play->Play([&] {
      ++calls;
      at = engine::Time::time();
    });
    // These hold straight after Play, before a frame has passed and whatever the delays are.
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_EQ(animator->currentState(), "open");
    EXPECT_TRUE(animator->GetBool("play"));
    // 150 frames of 0.02 make 3 seconds, one more than the longest delay, so a second call would
    // still be counted.
    for (int i = 0; i < 150; ++i) eng.Advance(0.02);
    EXPECT_EQ(calls, 1) << c.anim << " " << c.particle;
    EXPECT_NEAR(at, std::max(c.anim, c.particle), 0.05f) << c.anim << " " << c.particle;
  }
}

// The weights 1, 1 and 2 divide the draws into ranges: 0 is idle, 1 is wave, 2 and 3 are the
// nameless item. Pick walks the running sum, and a draw of 4 or more matches no range.
TEST(PlayAnimLoopRandom, EachItemTakesAsManyDrawsAsItsWeight) {
  engine::Engine eng;
  auto figure = engine::GameObject::Create("Figure");
  auto loop = figure->AddComponent<PlayAnimLoopRandom>();
  loop->LoopItems = {{"idle", 1}, {"wave", 1}, {"", 2}};
  EXPECT_EQ(loop->Pick(0)->Name, "idle");
  EXPECT_EQ(loop->Pick(1)->Name, "wave");  // not the first again: both weights count
  EXPECT_EQ(loop->Pick(3)->Name, "");
  EXPECT_EQ(loop->Pick(9)->Name, "idle");  // past the sum: the first
}

// A template sets the items as "name:weight" pairs; any other text is refused and changes nothing.
TEST(PlayAnimLoopRandom, ATemplateSetsTheItemsAsNameWeightPairs) {
  engine::Engine eng;
  auto figure = engine::GameObject::Create("Figure");
  // The name may be empty but the colon and the weight may not be missing: ":2" is a nameless item
  // of weight 2.
  const std::pair<std::string_view, std::string_view> properties[] = {{"LoopItems", "idle:3,wave:1,:2"},
                                                                      {"StandTime", "4"}};
  auto* made = engine::ComponentRegistry::Add(*figure, "PlayAnimLoopRandom", properties);
  ASSERT_NE(made, nullptr);
  // The cast relies on the registry having made the type named in the call above.
  auto& loop = static_cast<PlayAnimLoopRandom&>(*made);
  ASSERT_EQ(loop.LoopItems.size(), 3u);
  EXPECT_EQ(loop.LoopItems[0].Name, "idle");
  EXPECT_EQ(loop.LoopItems[0].Weight, 3);
  EXPECT_EQ(loop.LoopItems[1].Name, "wave");
  EXPECT_EQ(loop.LoopItems[1].Weight, 1);
  EXPECT_EQ(loop.LoopItems[2].Name, "");  // stands
  EXPECT_EQ(loop.LoopItems[2].Weight, 2);
  EXPECT_FLOAT_EQ(loop.StandTime, 4.0f);
  // The sum is read after a frame has run: 3 + 1 + 2 = 6.
  eng.Step();
  EXPECT_EQ(loop.SumWeight, 6);

  engine::LogCapture log;
  // In turn: no colon, a weight that is no number, an empty item after the last comma, and one
  // between two commas.
  for (const char* text : {"idle", "idle:x", "idle:1,", "idle:1,,wave:2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(engine::ComponentRegistry::SetProperty(loop, "PlayAnimLoopRandom", "LoopItems", text));
    // The last two texts begin with a valid pair, yet the three old items remain, so the list may
    // be replaced only after the whole text has been read.
    EXPECT_EQ(loop.LoopItems.size(), 3u);
  }
  // Empty text is not an error: it is a valid list without items and clears the old one.
  EXPECT_TRUE(engine::ComponentRegistry::SetProperty(loop, "PlayAnimLoopRandom", "LoopItems", ""));
  EXPECT_TRUE(loop.LoopItems.empty());
}

// "stand" is no loop item, so it can appear only because the component plays it between two draws.
TEST(PlayAnimLoopRandom, PlaysTheDrawnClipThenStandsAndDrawsAgain) {
  engine::Engine eng;
  std::vector<engine::ObjectPtr<engine::AnimationClip>> clips{
      engine::MakeObject<engine::AnimationClip>("wave", 0.5f, "Once", ""),
      engine::MakeObject<engine::AnimationClip>("idle", 1.0f, "Loop", ""),
      engine::MakeObject<engine::AnimationClip>("stand", 1.0f, "Loop", "")};
  auto figure = engine::GameObject::Create("Figure");
  auto animation = figure->AddComponent<engine::Animation>();
  for (const auto& clip : clips) animation->AddClip(Ref<engine::AnimationClip>(clip), clip->name());
  auto loop = figure->AddComponent<PlayAnimLoopRandom>();
  loop->LoopItems = {{"wave", 1}, {"idle", 1}};
  // A fixed seed makes the draws the same in every run; 1500 frames give 30 seconds, enough for
  // both clips to be drawn.
  engine::Random::InitState(7);
  std::set<std::string> played;
  for (int i = 0; i < 1500; ++i) {
    eng.Advance(0.02);
    played.insert(animation->playingClip());
  }
  // Equality also rules out any frame in which no clip, or an unexpected one, was playing.
  EXPECT_EQ(played, (std::set<std::string>{"wave", "idle", "stand"}));
}

// Activating the badge makes it hide itself at once and return when the delay is over. That return
// is an activation too and must not start another delay.
TEST(Delay, EveryShowingIsDelayed) {
  engine::Engine eng;
  auto badge = engine::GameObject::Create("Badge");
  badge->SetActive(false);
  badge->AddComponent<Delay>()->delayTime = 0.5f;
  for (int round = 0; round < 2; ++round) {
    badge->SetActive(true);
    EXPECT_FALSE(badge->activeSelf()) << round;
    // 20 frames make 0.4 seconds, short of the 0.5; the next 10 bring it to 0.6.
    for (int i = 0; i < 20; ++i) eng.Advance(0.02);
    EXPECT_FALSE(badge->activeSelf()) << round;
    for (int i = 0; i < 10; ++i) eng.Advance(0.02);
    EXPECT_TRUE(badge->activeSelf()) << round;
    // Hiding the badge prepares the second round, which shows that the delay is not used up by the
    // first showing.
    badge->SetActive(false);
  }
}

TEST(animateController, AnEmptyRandomRangeStartsAtOnce) {
  engine::Engine eng;
  auto object = engine::GameObject::Create("Door");
  // The object stays inactive until the range and state name are set, so the component cannot
  // start with its default values.
  object->SetActive(false);
  auto animator = object->AddComponent<engine::Animator>();
  auto start = object->AddComponent<animateController>();
  start->randomRange = 0;
  start->name = "open";
  object->SetActive(true);
  eng.Step();
  eng.Step();
  EXPECT_TRUE(start->isStart);
  EXPECT_EQ(animator->currentState(), "open");
}

}  // namespace
