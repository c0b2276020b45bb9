#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/engine/ChangeCount.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Time;
using enginetest::Journal;
using enginetest::Recorder;
using enginetest::TakeJournal;
using testing::ElementsAre;

class FrameLoopTest : public testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  engine::Engine eng;
};

TEST_F(FrameLoopTest, TimeValuesFollowTheVirtualClockAndTheTimeScale) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  eng.Advance(0.1);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.1f);

  Time::SetTimeScale(0.5f);
  eng.Advance(0.2);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);

  Time::SetTimeScale(0);
  eng.Advance(0.3);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.6f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.6f);
  EXPECT_EQ(Time::frameCount(), 3);

  Time::SetTimeScale(1);
  eng.Advance(5.0);  // a long stall: the scaled step is capped
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);

  engine::LogCapture log;
  Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "timeScale"));
}

class FixedCounter : public engine::Behaviour {
 public:
  int fixed = 0;
  float fixedDelta = 0;

 protected:
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = Time::deltaTime();
  }
};

TEST_F(FrameLoopTest, TimeReadsTheEngineMadeLastUntilItGoesThenThePreviousOneAgain) {
  eng.Advance(0.1);
  Time::SetFixedDeltaTime(0.05f);
  {
    engine::Engine inner;
    EXPECT_EQ(&engine::Engine::Current(), &inner);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    inner.Advance(0.25);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  }
  EXPECT_EQ(&engine::Engine::Current(), &eng);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
}

// Engines made one inside another: each is read while it is the newest, the one below it again
// once it goes, whatever each was advanced by and its fixed step set to.
TEST_F(FrameLoopTest, TimeReadsFollowEachNestedEngineAndTheOneBelowOnceItGoes) {
  struct Level {
    double frame;
    float fixedStep;
  };
  const Level levels[] = {{0.125, 0.04f}, {0.25, 0.03f}, {0.0625, 0.01f}};
  eng.Advance(0.3);
  std::vector<std::unique_ptr<engine::Engine>> stack;
  for (const Level& level : levels) {
    stack.push_back(std::make_unique<engine::Engine>());
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::SetFixedDeltaTime(level.fixedStep);
    stack.back()->Advance(level.frame);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(level.frame));
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(level.frame));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), level.fixedStep);
  }
  for (std::size_t i = std::size(levels); i-- > 1;) {
    stack.pop_back();
    EXPECT_EQ(&engine::Engine::Current(), stack.back().get());
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(levels[i - 1].frame)) << "level " << i - 1;
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(levels[i - 1].frame));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), levels[i - 1].fixedStep);
  }
  stack.clear();
  EXPECT_EQ(&engine::Engine::Current(), &eng);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.3f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// Engines let go out of the order they were made in: the current one stays current while one
// below it goes, and once the newer ones go, the current engine is the newest still there, never
// one already gone.
TEST_F(FrameLoopTest, AnEngineLetGoBelowANewerOneIsNeverCurrentAgain) {
  struct Case {
    const char* order;  // the engines made (1, 2, 3 on top of the fixture's), in the order let go
    int current[3];     // the current engine after each goes: 0 the fixture's, else its number
  };
  const Case cases[] = {
      {"123", {3, 3, 0}}, {"132", {3, 2, 0}}, {"213", {3, 3, 0}},
      {"231", {3, 1, 0}}, {"312", {2, 2, 0}}, {"321", {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::unique_ptr<engine::Engine> made[3];
    for (int i = 0; i < 3; ++i) {
      made[i] = std::make_unique<engine::Engine>();
      made[i]->Advance(0.01 * (i + 1));
    }
    for (int step = 0; step < 3; ++step) {
      made[c.order[step] - '1'].reset();
      const int expected = c.current[step];
      engine::Engine* want = expected == 0 ? &eng : made[expected - 1].get();
      ASSERT_NE(want, nullptr);
      EXPECT_EQ(&engine::Engine::Current(), want) << "after letting go of " << c.order[step];
      EXPECT_FLOAT_EQ(Time::deltaTime(), expected == 0 ? 0.0f : 0.01f * expected);
    }
  }
}

TEST_F(FrameLoopTest, FixedStepsRunAsOftenAsScaledTimeAllows) {
  auto c = GameObject::Create("a")->AddComponent<FixedCounter>();
  struct Case {
    double frame;
    float scale;
    int steps;
  };
  for (const Case& k :
       {Case{0.05, 1, 2}, Case{0.01, 1, 1}, Case{0.01, 1, 0}, Case{0.1, 0, 0}, Case{0.1, 0.2f, 1}}) {
    Time::SetTimeScale(k.scale);
    const int before = c->fixed;
    eng.Advance(k.frame);
    EXPECT_EQ(c->fixed - before, k.steps) << k.frame << " at scale " << k.scale;
  }
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);  // deltaTime inside FixedUpdate is the fixed step
}

// Has no fixed step of its own; its task enables a behaviour after some fixed steps of a frame.
class FixedWaker : public engine::Behaviour {
 public:
  engine::Task EnableAfterFixedSteps(Ref<FixedCounter> counter, int steps) {
    for (int i = 0; i < steps; ++i) co_await engine::WaitForFixedUpdate{};
    counter->SetEnabled(true);
  }
};

TEST_F(FrameLoopTest, ABehaviourEnabledAgainDuringAFramesFixedStepsTakesTheLaterOnes) {
  auto counter = GameObject::Create("a")->AddComponent<FixedCounter>();
  auto waker = GameObject::Create("b")->AddComponent<FixedWaker>();
  eng.Advance(0.02);  // both start; the waker shows it has no fixed step
  ASSERT_EQ(counter->fixed, 1);
  counter->SetEnabled(false);
  eng.Advance(0.04);  // two steps with no behaviour to call
  EXPECT_EQ(counter->fixed, 1);
  waker->StartCoroutine(waker->EnableAfterFixedSteps(counter, 2));
  eng.Advance(0.1);  // five steps: the counter is back after the second
  EXPECT_EQ(counter->fixed, 4);
}

class Thrower : public engine::Behaviour {
 public:
  std::string where;

 protected:
  void Check(const char* step) {
    if (where == step) throw engine::NullReferenceException(std::string("boom in ") + step);
  }
  void Awake() override { Check("Awake"); }
  void OnEnable() override { Check("OnEnable"); }
  void Start() override { Check("Start"); }
  void FixedUpdate() override { Check("FixedUpdate"); }
  void Update() override {
    Check("Update");
    if (where == "std") throw std::out_of_range("index past the end");
  }
  void LateUpdate() override { Check("LateUpdate"); }
  void OnDisable() override { Check("OnDisable"); }
  void OnDestroy() override { Check("OnDestroy"); }
};

TEST_F(FrameLoopTest, AnExceptionInAnyStepIsLoggedAndTheNextComponentStillRuns) {
  for (std::string where :
       {"Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy", "std"}) {
    engine::LogCapture log;
    auto go = GameObject::Create("t");
    auto t = go->AddComponent<Thrower>();
    t->where = where;
    auto after = GameObject::Create("after")->AddComponent<Recorder>();
    eng.Advance(0.02);
    GameObject::Destroy(go);
    eng.Advance(0.02);
    EXPECT_EQ(after->updates, 2) << where;
    const std::string expected = where == "std" ? "index past the end" : "boom in " + where;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, expected)) << where;
    EXPECT_FALSE(go) << where;
    GameObject::Destroy(Ref<engine::Object>(&after->gameObject()));
    eng.Advance(0.02);
  }
}

TEST_F(FrameLoopTest, AnExceptionInAwakeOrOnEnableDoesNotStopTheComponentFromRunning) {
  for (std::string where : {"Awake", "OnEnable"}) {
    engine::LogCapture log;
    auto go = GameObject::Create("t");
    go->SetActive(false);
    auto t = go->AddComponent<Thrower>();
    t->where = where;
    go->SetActive(true);
    auto r = go->AddComponent<Recorder>();
    eng.Advance(0.02);
    EXPECT_EQ(r->updates, 1) << where;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "boom in " + where));
  }
}

TEST_F(FrameLoopTest, ActionsPostedFromOtherThreadsRunFirstInTheNextFrameInOrder) {
  auto r = GameObject::Create("a")->AddComponent<Recorder>();
  TakeJournal();
  std::vector<std::thread> threads;
  std::vector<int> seen;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) engine::Engine::PostToMainThread([] {});
      engine::Engine::PostToMainThread([t] { Journal().push_back("posted " + std::to_string(t)); });
    });
  }
  for (auto& th : threads) th.join();
  eng.mainThread().Post([] { throw std::runtime_error("action failed"); });
  eng.mainThread().Post([] { Journal().push_back("after failure"); });
  engine::LogCapture log;
  eng.Advance(0.1);
  auto j = TakeJournal();
  ASSERT_GE(j.size(), 6u);
  // All four posts ran before Start, and the failing action did not stop the next one.
  std::vector<std::string> head(j.begin(), j.begin() + 5);
  EXPECT_THAT(head,
              testing::UnorderedElementsAre("posted 0", "posted 1", "posted 2", "posted 3", "after failure"));
  EXPECT_EQ(head.back(), "after failure");
  EXPECT_EQ(j[5], "a.Start");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "action failed"));
  EXPECT_TRUE(eng.mainThread().Empty());
}

TEST_F(FrameLoopTest, AnActionPostedWhileDrainingWaitsForTheNextFrame) {
  int frameSeen = 0;
  eng.mainThread().Post([&] { eng.mainThread().Post([&] { frameSeen = Time::frameCount(); }); });
  eng.Advance(0.1);
  EXPECT_EQ(frameSeen, 0);
  eng.Advance(0.1);
  EXPECT_EQ(frameSeen, 2);
}

// The queue runs what was posted since the last drain or clearing, and nothing more.
TEST_F(FrameLoopTest, AQueueDrainedOrClearedRunsOnlyWhatIsPostedAfterwards) {
  std::vector<std::string> ran;
  auto& queue = eng.mainThread();
  eng.Advance(0.1);  // nothing posted yet
  queue.Post([&] { ran.push_back("dropped"); });
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
  eng.Advance(0.1);
  EXPECT_TRUE(ran.empty());
  queue.Post({});  // an empty action is dropped
  eng.Advance(0.1);
  queue.Post([&] { ran.push_back("a"); });
  eng.Advance(0.1);
  eng.Advance(0.1);  // already run: not again
  std::thread([&] { engine::Engine::PostToMainThread([&] { ran.push_back("b"); }); }).join();
  EXPECT_FALSE(queue.Empty());
  eng.Advance(0.1);
  queue.Post([&] { ran.push_back("c"); });
  queue.Drain();
  queue.Drain();
  EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
  EXPECT_TRUE(queue.Empty());
}

TEST_F(FrameLoopTest, PauseFocusAndQuitReachActiveComponents) {
  auto a = GameObject::Create("a");
  a->AddComponent<Recorder>()->tag = "a";
  auto b = GameObject::Create("b");
  b->AddComponent<Recorder>()->tag = "b";
  b->SetActive(false);
  eng.Advance(0.1);
  TakeJournal();
  eng.SetPaused(true);
  eng.SetFocused(false);
  engine::Application::Quit();
  eng.RunRealTime({});  // returns at once: quit was asked
  eng.Shutdown();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Pause(true)", "a.Focus(false)", "a.Quit", "a.OnDisable",
                                         "a.OnDestroy", "b.OnDestroy"));
  EXPECT_TRUE(engine::Application::isPaused());
  EXPECT_FALSE(a);
}

TEST_F(FrameLoopTest, ShutdownOrAStepAskedForByAHandlerWaitsForTheEndOfTheFrame) {
  struct Quitter : engine::Behaviour {
    engine::Engine* eng = nullptr;
    void Update() override {
      eng->Step();  // refused: a frame is running
      eng->Shutdown();
      Journal().push_back("Update went on");
    }
  };
  auto q = GameObject::Create("q")->AddComponent<Quitter>();
  q->eng = &eng;
  auto r = GameObject::Create("r")->AddComponent<Recorder>();
  TakeJournal();
  engine::LogCapture log;
  Time::SetFixedDeltaTime(1.0f);
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("r.Start", "Update went on", "r.Update", "r.LateUpdate", "r.Quit",
                                         "r.OnDisable", "r.OnDestroy"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Engine::Step inside"));
  EXPECT_FALSE(q);
}

TEST_F(FrameLoopTest, StartRunsForComponentsAddedDuringStartBeforeTheirFirstUpdate) {
  struct Spawner : engine::Behaviour {
    void Start() override { gameObject().AddComponent<Recorder>()->tag = "spawned"; }
  };
  GameObject::Create("a")->AddComponent<Spawner>();
  eng.Advance(0.01);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a.Awake", "a.OnEnable", "spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

// Only Start is written: each frame's starts, their order and those left out.
class Starter : public engine::Behaviour {
 public:
  std::function<void()> onStart;

 protected:
  void Start() override {
    Journal().push_back(name() + ".Start");
    if (onStart) onStart();
  }
};

TEST_F(FrameLoopTest, EachFramesStartsRunInTheOrderOfEnablingWhateverTheFramesBeforeQueued) {
  // Frames of new behaviours, fewer and more than the frames before; in some, the first one's
  // Start enables one more (started in the same frame, after the rest) and disables the last
  // queued (never started while disabled).
  struct Case {
    int count;
    bool firstActs;
  };
  const Case frames[] = {{3, false}, {40, true}, {1, false}, {100, true}, {2, true}, {70, false}};
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    SCOPED_TRACE(f);
    std::vector<Ref<Starter>> made;
    std::vector<std::string> expected;
    for (int i = 0; i < frames[f].count; ++i) {
      const std::string name = std::to_string(f) + "-" + std::to_string(i);
      made.push_back(GameObject::Create(name)->AddComponent<Starter>());
    }
    const bool acts = frames[f].firstActs && frames[f].count > 1;
    for (int i = 0; i < frames[f].count; ++i) {
      if (!acts || i + 1 < frames[f].count)
        expected.push_back(std::to_string(f) + "-" + std::to_string(i) + ".Start");
    }
    if (acts) {
      Ref<Starter> last = made.back();
      made.front()->onStart = [f, last] {
        last->SetEnabled(false);
        GameObject::Create(std::to_string(f) + "-late")->AddComponent<Starter>();
      };
      expected.push_back(std::to_string(f) + "-late.Start");
    }
    eng.Advance(0.01);
    EXPECT_EQ(TakeJournal(), expected);
    if (acts) {
      made.back()->SetEnabled(true);  // enabled again: its Start runs in the next frame
      eng.Advance(0.01);
      EXPECT_THAT(TakeJournal(),
                  ElementsAre(std::to_string(f) + "-" + std::to_string(frames[f].count - 1) + ".Start"));
    }
  }
}

TEST_F(FrameLoopTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
  struct Spawner : engine::Behaviour {
    bool done = false;
    void Update() override {
      if (!done) gameObject().AddComponent<Recorder>()->tag = "late";
      done = true;
    }
  };
  GameObject::Create("a")->AddComponent<Spawner>();
  Time::SetFixedDeltaTime(1.0f);
  eng.Advance(0.01);
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));  // tagged after its Awake
  eng.Advance(0.01);
  EXPECT_THAT(TakeJournal(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

// Counts the steps it has of its own; a subclass of it keeps them.
class StepCounter : public engine::Behaviour {
 public:
  int fixed = 0, updates = 0, lates = 0;

 protected:
  void FixedUpdate() override { ++fixed; }
  void LateUpdate() override { ++lates; }
};
class UpdateCounter : public StepCounter {
 protected:
  void Update() override { ++updates; }
};
class NoSteps : public engine::Behaviour {};

TEST_F(FrameLoopTest, EachComponentKeepsItsOwnStepsWhileOthersAreLeftOutDisabledOrMoved) {
  Time::SetFixedDeltaTime(0.25f);  // one fixed step a frame
  std::vector<Ref<NoSteps>> quiet;
  for (int i = 0; i < 6; ++i) quiet.push_back(GameObject::Create("quiet")->AddComponent<NoSteps>());
  auto counter = GameObject::Create("counter")->AddComponent<StepCounter>();
  auto updater = GameObject::Create("updater")->AddComponent<UpdateCounter>();
  eng.Advance(0.25);
  // The components before them go and come back: their places in the frame move.
  for (int i = 0; i < 4; ++i) quiet[static_cast<std::size_t>(i)]->SetEnabled(false);
  eng.Advance(0.25);
  updater->SetEnabled(false);
  for (int i = 0; i < 4; ++i) quiet[static_cast<std::size_t>(i)]->SetEnabled(true);
  eng.Advance(0.25);
  updater->SetEnabled(true);
  engine::Object::Destroy(Ref<GameObject>(&quiet[5]->gameObject()));
  eng.Advance(0.25);
  eng.Advance(0.25);
  EXPECT_EQ(counter->fixed, 5);
  EXPECT_EQ(counter->updates, 0);
  EXPECT_EQ(counter->lates, 5);
  EXPECT_EQ(updater->fixed, 4);
  EXPECT_EQ(updater->updates, 4);
  EXPECT_EQ(updater->lates, 4);
}

// The defaults of the steps take a behaviour out of the lists of the current engine only where
// its slot holds it: an older engine stepped while a newer one is current keeps calling them (its
// behaviours stay listed, the newer engine's lists are left as they are), and once it is current
// again they leave its lists, so that destroying them leaves no stale entry behind.
TEST_F(FrameLoopTest, AStepsDefaultLeavesOnlyTheCurrentEnginesListWhereItsSlotHoldsIt) {
  Time::SetFixedDeltaTime(0.25f);  // one fixed step a frame
  std::vector<Ref<NoSteps>> quiet;
  for (int i = 0; i < 3; ++i) quiet.push_back(GameObject::Create("quiet")->AddComponent<NoSteps>());
  auto updater = GameObject::Create("updater")->AddComponent<UpdateCounter>();
  {
    engine::Engine newer;
    Time::SetFixedDeltaTime(0.25f);
    // The newer engine's lists hold its own behaviours with steps at the same places.
    std::vector<Ref<UpdateCounter>> newerUpdaters;
    for (int i = 0; i < 3; ++i)
      newerUpdaters.push_back(GameObject::Create("updater")->AddComponent<UpdateCounter>());
    newer.Advance(0.25);
    eng.Advance(0.25);
    eng.Advance(0.25);
    newer.Advance(0.25);
    newer.Advance(0.25);
    for (const auto& u : newerUpdaters) {
      EXPECT_EQ(u->fixed, 3);
      EXPECT_EQ(u->updates, 3);
      EXPECT_EQ(u->lates, 3);
    }
  }
  eng.Advance(0.25);
  for (const auto& q : quiet) engine::Object::Destroy(Ref<GameObject>(&q->gameObject()));
  eng.Advance(0.25);
  eng.Advance(0.25);
  EXPECT_EQ(updater->fixed, 5);
  EXPECT_EQ(updater->updates, 5);
  EXPECT_EQ(updater->lates, 5);
}

// Notes its object's name at each update.
class UpdateNote : public engine::Behaviour {
 protected:
  void Update() override { Journal().push_back(name()); }
};

TEST_F(FrameLoopTest, AmongManyComponentsTheFewThatGoLeaveTheOthersUpdatingInTheOrderOfEnabling) {
  std::vector<Ref<NoSteps>> quiet;
  for (int i = 0; i < 40; ++i) quiet.push_back(GameObject::Create("quiet")->AddComponent<NoSteps>());
  auto a = GameObject::Create("a")->AddComponent<UpdateNote>();
  auto b = GameObject::Create("b")->AddComponent<UpdateNote>();
  auto c = GameObject::Create("c")->AddComponent<UpdateNote>();
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a", "b", "c"));
  b->SetEnabled(false);  // one slot of 43 emptied
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a", "c"));
  b->SetEnabled(true);  // enabled again: after the others
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a", "c", "b"));
  engine::Object::Destroy(Ref<GameObject>(&a->gameObject()));
  eng.Advance(0.1);
  TakeJournal();
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("c", "b"));
  // Most of the list goes: the rest keep their order.
  for (int i = 0; i < 30; ++i) quiet[static_cast<std::size_t>(i)]->SetEnabled(false);
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("c", "b"));
  c->SetEnabled(false);
  c->SetEnabled(true);
  for (int i = 0; i < 30; ++i) quiet[static_cast<std::size_t>(i)]->SetEnabled(true);
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("b", "c"));
}

// Notes at each update its object's name and the name of the behaviour the walk stepped right
// before it ("-": none, an empty place or the first).
class BeforeNote : public engine::Behaviour {
 public:
  const engine::Behaviour* Before() const { return UpdatedBefore(); }
  int Place() const { return updatePlace(); }

 protected:
  void Update() override {
    const engine::Behaviour* before = UpdatedBefore();
    Journal().push_back(name() + "<" + (before ? before->name() : "-"));
  }
};

// The behaviour stepped right before another is the one at the place before it in this frame's
// walk: an empty place there (switched off, destroyed, a default step's leaving) is none, and
// one enabled again is stepped after the others; switched off, or with another engine current,
// a behaviour has none.
TEST_F(FrameLoopTest, EachUpdateKnowsTheBehaviourSteppedRightBeforeIt) {
  auto quiet = GameObject::Create("quiet")->AddComponent<NoSteps>();
  auto a = GameObject::Create("a")->AddComponent<BeforeNote>();
  auto b = GameObject::Create("b")->AddComponent<BeforeNote>();
  auto c = GameObject::Create("c")->AddComponent<BeforeNote>();
  auto d = GameObject::Create("d")->AddComponent<BeforeNote>();
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a<-", "b<a", "c<b", "d<c"));
  EXPECT_EQ(c->Before(), b.Get());
  EXPECT_EQ(c->Place(), b->Place() + 1);
  b->SetEnabled(false);
  EXPECT_EQ(b->Place(), -1);
  EXPECT_EQ(b->Before(), nullptr);
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a<-", "c<-", "d<c"));
  b->SetEnabled(true);  // after the others, in the list packed at the last frame's end
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a<-", "c<a", "d<c", "b<d"));
  engine::Object::Destroy(Ref<GameObject>(&c->gameObject()));
  eng.Advance(0.1);
  TakeJournal();
  eng.Advance(0.1);  // packed again: the places follow the order left
  EXPECT_THAT(TakeJournal(), ElementsAre("a<-", "d<a", "b<d"));
  {
    engine::Engine newer;
    EXPECT_EQ(d->Before(), nullptr);
  }
  EXPECT_EQ(d->Before(), a.Get());
}

// A list packed at a frame's end (an eighth or more of it emptied) keeps the others' order, and
// each moved behaviour's slot is its new place: emptied again later, it alone leaves.
TEST_F(FrameLoopTest, APackedListKeepsTheOrderAndEachSlotWhereverTheGapsWere) {
  struct Case {
    const char* name;
    std::vector<int> gone;  // of 16, in the order they are disabled
  };
  const Case cases[] = {
      {"first two", {0, 1}},       {"last two", {14, 15}},
      {"middle", {7, 8, 9}},       {"spread", {2, 5, 11, 13}},
      {"first and last", {15, 0}}, {"all but one", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& k : cases) {
    std::vector<Ref<UpdateNote>> notes;
    for (int i = 0; i < 16; ++i)
      notes.push_back(GameObject::Create(std::to_string(i))->AddComponent<UpdateNote>());
    eng.Advance(0.1);
    TakeJournal();
    std::vector<std::string> left;
    for (int i = 0; i < 16; ++i) {
      if (std::find(k.gone.begin(), k.gone.end(), i) == k.gone.end()) left.push_back(std::to_string(i));
    }
    for (int i : k.gone) notes[static_cast<std::size_t>(i)]->SetEnabled(false);
    eng.Advance(0.1);  // packed at its end
    EXPECT_EQ(TakeJournal(), left) << k.name;
    // The last of those left goes, then the first gone comes back after the others.
    notes[static_cast<std::size_t>(std::stoi(left.back()))]->SetEnabled(false);
    notes[static_cast<std::size_t>(k.gone.front())]->SetEnabled(true);
    eng.Advance(0.1);
    std::vector<std::string> then(left.begin(), left.end() - 1);
    then.push_back(std::to_string(k.gone.front()));
    EXPECT_EQ(TakeJournal(), then) << k.name;
    for (auto& n : notes) engine::Object::Destroy(Ref<GameObject>(&n->gameObject()));
    eng.Advance(0.1);
    eng.Advance(0.1);
    TakeJournal();
  }
}

// Notes each of its steps as "<name>.<step>" and runs its act at that step of the frame named.
class StepScript : public engine::Behaviour {
 public:
  int frame = 0;
  std::string at;
  std::function<void()> act;

 protected:
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }

 private:
  void Note(const std::string& step) {
    Journal().push_back(name() + "." + step);
    if (act && step == at && Time::frameCount() == frame) act();
  }
};

TEST_F(FrameLoopTest, BehavioursEnabledOrDisabledDuringAStepKeepTheOrderOfEnablingInEveryStep) {
  using Scripts = std::map<std::string, Ref<StepScript>>;
  struct Case {
    const char* what;
    const char* actor;
    const char* at;
    std::function<void(Scripts&)> act;
    std::vector<std::string> second;  // the frame of the act
    std::vector<std::string> third;
    bool bOffFirst = false;  // b is disabled after the first frame
  };
  const auto off = [](const char* who) { return [who](Scripts& s) { s.at(who)->SetEnabled(false); }; };
  const auto on = [](const char* who) { return [who](Scripts& s) { s.at(who)->SetEnabled(true); }; };
  const std::vector<std::string> abc = {"a.Fixed",  "b.Fixed", "c.Fixed", "a.Update", "b.Update",
                                        "c.Update", "a.Late",  "b.Late",  "c.Late"};
  const std::vector<std::string> ac = {"a.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late"};
  const std::vector<std::string> acb = {"a.Fixed",  "c.Fixed", "b.Fixed", "a.Update", "c.Update",
                                        "b.Update", "a.Late",  "c.Late",  "b.Late"};
  const Case cases[] = {
      {"a disables the next one in its update",
       "a",
       "Update",
       off("b"),
       {"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late"},
       ac},
      {"a disables the next one in its fixed step",
       "a",
       "Fixed",
       off("b"),
       {"a.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late"},
       ac},
      {"a disables the next one in its late update",
       "a",
       "Late",
       off("b"),
       {"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "b.Update", "c.Update", "a.Late", "c.Late"},
       ac},
      {"c disables b, already past, in its update",
       "c",
       "Update",
       off("b"),
       {"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "b.Update", "c.Update", "a.Late", "c.Late"},
       ac},
      {"a disables the next one and enables it again in its update: it moves last",
       "a",
       "Update",
       [](Scripts& s) {
         s.at("b")->SetEnabled(false);
         s.at("b")->SetEnabled(true);
       },
       {"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late", "b.Late"},
       acb},
      {"b disables itself in its update and c enables it again",
       "b",
       "Update",
       [](Scripts& s) {
         s.at("b")->SetEnabled(false);
         StepScript& c = *s.at("c");
         c.frame = 2;
         c.at = "Update";
         c.act = [&s] { s.at("b")->SetEnabled(true); };
       },
       {"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "b.Update", "c.Update", "a.Late", "c.Late", "b.Late"},
       acb},
      {"a enables b, disabled before, in its fixed step: b runs the later steps of the frame",
       "a",
       "Fixed",
       on("b"),
       {"a.Fixed", "c.Fixed", "a.Update", "c.Update", "b.Update", "a.Late", "c.Late", "b.Late"},
       acb,
       true},
      {"a enables b, disabled before, in its update",
       "a",
       "Update",
       on("b"),
       {"a.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late", "b.Late"},
       acb,
       true},
      {"a adds a new behaviour in its update: it starts in the next frame, after the others",
       "a",
       "Update",
       [](Scripts& s) { s["d"] = GameObject::Create("d")->AddComponent<StepScript>(); },
       abc,
       {"a.Fixed", "b.Fixed", "c.Fixed", "d.Fixed", "a.Update", "b.Update", "c.Update", "d.Update", "a.Late",
        "b.Late", "c.Late", "d.Late"}},
  };
  for (const Case& k : cases) {
    engine::Engine frames;           // a fresh frame list for each case
    Time::SetFixedDeltaTime(0.25f);  // one fixed step a frame
    Scripts s;
    for (const char* name : {"a", "quiet", "b", "c"}) {
      if (std::string(name) == "quiet") {
        GameObject::Create("quiet")->AddComponent<NoSteps>();
        continue;
      }
      s[name] = GameObject::Create(name)->AddComponent<StepScript>();
    }
    frames.Advance(0.25);
    if (k.bOffFirst) s.at("b")->SetEnabled(false);
    StepScript& actor = *s.at(k.actor);
    actor.frame = 2;
    actor.at = k.at;
    actor.act = [&s, &k] { k.act(s); };
    TakeJournal();
    frames.Advance(0.25);
    EXPECT_THAT(TakeJournal(), testing::ElementsAreArray(k.second)) << k.what;
    frames.Advance(0.25);
    EXPECT_THAT(TakeJournal(), testing::ElementsAreArray(k.third)) << k.what;
  }
}

// A late behaviour that notes each late step; with `rest` it then rests on the test's count as
// it stands (and notes its updates, which a rest leaves alone); `act` runs once, in its next late
// step.
using RestCount = engine::ChangeCount<struct RestCountTag>;
class Rester : public engine::Behaviour {
 public:
  bool rest = false;
  std::function<void()> act;
  using Behaviour::Wake;

 private:
  void Update() override {
    if (rest) Journal().push_back(name() + " updates");
  }
  void LateUpdate() override {
    Journal().push_back(name());
    if (act) std::exchange(act, nullptr)();
    if (rest) RestWhile(RestCount::counter(), RestCount::count());
  }
};

// A resting behaviour is left out of the late walk while its count holds and is called in its
// place in the first walk that finds the count moved, even one moved earlier in that walk.
TEST_F(FrameLoopTest, ARestingBehaviourIsCalledInItsPlaceOnceItsCountMoves) {
  std::map<std::string, Ref<Rester>> r;
  for (const char* name : {"a", "b", "c"}) r[name] = GameObject::Create(name)->AddComponent<Rester>();
  r["b"]->rest = true;
  const auto frame = [&] {
    eng.Advance(0.1);
    return TakeJournal();
  };
  frame();
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c"));
  r["a"]->act = [] { RestCount::Note(); };  // moved before its place in the walk
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "b", "c"));
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c"));
  r["c"]->act = [] { RestCount::Note(); };  // moved after it: the next walk calls it
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c"));
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "b", "c"));
  r["b"]->Wake();
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "b", "c"));
  r["b"]->SetEnabled(false);  // a rest ends with the lists' slots
  r["b"]->SetEnabled(true);
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c", "b"));
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c"));
  eng.AllowRests(false);
  RestCount::Note();
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c", "b"));
  EXPECT_THAT(frame(), ElementsAre("b updates", "a", "c", "b"));
}

}  // namespace
