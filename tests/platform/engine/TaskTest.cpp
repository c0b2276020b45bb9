#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Task;
using engine::Time;
using enginetest::Journal;
using enginetest::TakeJournal;
using testing::ElementsAre;

// Runs tasks and notes where each step of them ran.
class Runner : public engine::Behaviour {
 public:
  bool flag = false;

  Task Waits(std::string label, int kind, float seconds) {
    Journal().push_back(label + " begins");
    switch (kind) {
      case 0: co_await engine::WaitForNextFrame{}; break;
      case 1: co_await engine::WaitForEndOfFrame{}; break;
      case 2: co_await engine::WaitForFixedUpdate{}; break;
      case 3: co_await engine::WaitForSeconds{seconds}; break;
      case 4: co_await engine::WaitForSecondsRealtime{seconds}; break;
      case 5: co_await engine::WaitUntil{[this] { return flag; }}; break;
      case 6: co_await engine::WaitWhile{[this] { return !flag; }}; break;
    }
    Journal().push_back(label + " resumed at frame " + std::to_string(Time::frameCount()) + " in " + m_step);
  }

  Task Loop(std::string label) {
    for (;;) {
      Journal().push_back(label + " " + std::to_string(Time::frameCount()));
      co_await engine::WaitForNextFrame{};
    }
  }

  // Waits for the fixed step, the frame's end and the next frame in turn, `rounds` times.
  Task Cycle(std::string label, int rounds) {
    for (int r = 0; r < rounds; ++r) {
      co_await engine::WaitForFixedUpdate{};
      Journal().push_back(label + " fixed " + std::to_string(Time::frameCount()));
      co_await engine::WaitForEndOfFrame{};
      Journal().push_back(label + " end " + std::to_string(Time::frameCount()));
      co_await engine::WaitForNextFrame{};
      Journal().push_back(label + " next " + std::to_string(Time::frameCount()));
    }
  }

  // Waits for `seconds` `rounds` times, noting each frame it resumes at; then starts `next` when
  // given (a task begun within the walk that resumed this one).
  Task Ticks(std::string label, float seconds, int rounds, std::function<void()> next = {}) {
    for (int r = 0; r < rounds; ++r) {
      co_await engine::WaitForSeconds{seconds};
      Journal().push_back(label + " " + std::to_string(Time::frameCount()));
    }
    if (next) next();
  }

  Task Throws() {
    co_await engine::WaitForNextFrame{};
    throw engine::NullReferenceException("task failed");
  }

  Task AwaitsOperation(std::shared_ptr<engine::AsyncOperation> op) {
    co_await op;
    Journal().push_back("loaded at frame " + std::to_string(Time::frameCount()));
  }

  std::string m_step = "start";

 protected:
  void FixedUpdate() override { m_step = "fixed"; }
  void Update() override { m_step = "after update"; }
  void LateUpdate() override { m_step = "after late update"; }
};

class TaskTest : public testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    go = GameObject::Create("runner");
    runner = go->AddComponent<Runner>();
    eng.Advance(0.001);  // Start has run
  }
  engine::Engine eng;
  Ref<GameObject> go;
  Ref<Runner> runner;
};

TEST_F(TaskTest, EachWaitResumesInItsPhaseAndFrame) {
  struct Case {
    int kind;
    float seconds;
    double frame;  // length of each frame after the start
    const char* resumed;
  };
  // Started between frames 1 and 2 (outside a frame).
  for (const Case& c : {
           Case{0, 0, 0.001, "resumed at frame 2 in after update"},
           Case{1, 0, 0.001, "resumed at frame 2 in after late update"},
           Case{2, 0, 0.005, "resumed at frame 5 in fixed"},  // the first fixed step is due then
           Case{3, 0.25f, 0.1, "resumed at frame 4 in after update"},
           Case{3, 0.0f, 0.1, "resumed at frame 2 in after update"},  // at least one frame
           Case{4, 0.25f, 0.1, "resumed at frame 4 in after update"},
       }) {
    engine::Engine local;  // fresh time for each case
    Journal().clear();
    auto r = GameObject::Create("r")->AddComponent<Runner>();
    local.Advance(0.001);
    r->StartCoroutine(r->Waits("t", c.kind, c.seconds));
    for (int i = 0; i < 6; ++i) local.Advance(c.frame);
    EXPECT_THAT(TakeJournal(), ElementsAre("t begins", std::string("t ") + c.resumed)) << c.kind;
  }
}

TEST_F(TaskTest, TasksChangingTheirWaitRunInEachPhaseInTheOrderTheyWereStarted) {
  // a and b move from phase to phase at each resume; c waits for the next frame throughout.
  runner->StartCoroutine(runner->Cycle("a", 2));
  runner->StartCoroutine(runner->Loop("c"));
  runner->StartCoroutine(runner->Cycle("b", 2));
  for (int i = 0; i < 5; ++i) eng.Advance(0.02);  // one fixed step a frame
  EXPECT_THAT(TakeJournal(), ElementsAre("c 1",   // started
                                         "a fixed 2", "b fixed 2", "c 2", "a end 2", "b end 2",  //
                                         "a next 3", "c 3", "b next 3",                          //
                                         "a fixed 4", "b fixed 4", "c 4", "a end 4", "b end 4",  //
                                         "a next 5", "c 5", "b next 5",                          // a, b end
                                         "c 6"));
}

TEST_F(TaskTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  Time::SetTimeScale(0);
  runner->StartCoroutine(runner->Waits("scaled", 3, 0.5f));
  runner->StartCoroutine(runner->Waits("real", 4, 0.5f));
  for (int i = 0; i < 10; ++i) eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("scaled begins", "real begins", "real resumed at frame 6 in after update"));
  Time::SetTimeScale(1);
  for (int i = 0; i < 5; ++i) eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("scaled resumed at frame 16 in after update"));
}

// Waits for a time, tested apart from the waits that call out, still resume with the others in
// the order the tasks were started, and one stopped meanwhile is not resumed.
TEST_F(TaskTest, TimeWaitsAmongConditionWaitsResumeInTheOrderOfStarting) {
  runner->flag = true;
  runner->StartCoroutine(runner->Waits("s1", 3, 0.15f));
  runner->StartCoroutine(runner->Waits("c", 5, 0));
  runner->StartCoroutine(runner->Waits("s2", 3, 0.15f));
  const engine::Coroutine s3 = runner->StartCoroutine(runner->Waits("s3", 3, 0.15f));
  runner->StartCoroutine(runner->Waits("w", 6, 0));
  runner->StartCoroutine(runner->Waits("s4", 3, 0.15f));
  eng.Advance(0.1);
  runner->StopCoroutine(s3);
  eng.Advance(0.1);
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("s1 begins", "c begins", "s2 begins", "s3 begins", "w begins", "s4 begins",
                          "c resumed at frame 2 in after update", "w resumed at frame 2 in after update",
                          "s1 resumed at frame 3 in after update", "s2 resumed at frame 3 in after update",
                          "s4 resumed at frame 3 in after update"));
}

// Tasks that all wait for a time: each resumes at the first frame its time has come (never the
// frame its wait began), in the order the tasks were started, whether it began its wait before
// the frames, between them or within the walk that resumed another; a stopped one and one waiting
// for no time it can reach never resume, and hold back none of the others.
TEST_F(TaskTest, TasksWaitingOnlyForTimesResumeEachAtItsFrameInTheOrderOfStarting) {
  runner->StartCoroutine(runner->Ticks("a", 0.3f, 3));
  runner->StartCoroutine(runner->Ticks("b", 0.05f, 1));
  const engine::Coroutine c = runner->StartCoroutine(runner->Ticks("c", 0.45f, 1));
  runner->StartCoroutine(runner->Ticks("n", std::numeric_limits<float>::quiet_NaN(), 1));
  runner->StartCoroutine(
      runner->Ticks("d", 0.2f, 1, [this] { runner->StartCoroutine(runner->Ticks("e", 0.1f, 2)); }));
  runner->StartCoroutine(runner->Ticks("z", 0.0f, 2));
  for (int i = 0; i < 3; ++i) eng.Advance(0.1);
  runner->StopCoroutine(c);
  runner->StartCoroutine(runner->Ticks("f", 0.0f, 1));
  runner->StartCoroutine(runner->Ticks("g", 0.25f, 1));
  for (int i = 0; i < 9; ++i) eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("b 2", "z 2", "z 3", "d 4", "a 5", "f 5", "e 6", "g 7", "e 8", "a 9", "a 13"));
}

TEST_F(TaskTest, ConditionWaitsAreTestedFromTheNextFrameAfterUpdate) {
  runner->flag = true;
  runner->StartCoroutine(runner->Waits("until", 5, 0));
  eng.Advance(0.1);
  runner->flag = false;
  runner->StartCoroutine(runner->Waits("while", 6, 0));
  eng.Advance(0.1);
  eng.Advance(0.1);
  runner->flag = true;
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("until begins", "until resumed at frame 2 in after update",
                                         "while begins", "while resumed at frame 5 in after update"));
}

TEST_F(TaskTest, AnAwaitedOperationResumesTheTaskOnceItIsDone) {
  auto op = std::make_shared<engine::AsyncOperation>();
  runner->StartCoroutine(runner->AwaitsOperation(op));
  eng.Advance(0.1);
  op->SetProgress(0.5f);
  eng.Advance(0.1);
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FLOAT_EQ(op->progress(), 0.5f);
  op->Complete();
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("loaded at frame 4"));
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
}

TEST_F(TaskTest, AwaitingAnotherTaskResumesAfterItEnds) {
  struct Chain : engine::Behaviour {
    Task Outer(Ref<Runner> r) {
      co_await r->StartCoroutine(r->Waits("inner", 3, 0.3f));
      Journal().push_back("outer after inner at frame " + std::to_string(Time::frameCount()));
    }
  };
  auto chain = go->AddComponent<Chain>();
  chain->StartCoroutine(chain->Outer(runner));
  for (int i = 0; i < 5; ++i) eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("inner begins", "inner resumed at frame 5 in after update",
                                         "outer after inner at frame 6"));
}

TEST_F(TaskTest, StopOneStopAllAndAStoppedHandleNoLongerRuns) {
  auto a = runner->StartCoroutine(runner->Loop("a"));
  auto b = runner->StartCoroutine(runner->Loop("b"));
  eng.Advance(0.1);
  runner->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  eng.Advance(0.1);
  runner->StopAllCoroutines();
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a 1", "b 1", "a 2", "b 2", "b 3"));
  EXPECT_FALSE(b.IsRunning());
}

// A handle answers whether its task runs however the task ended (done, stopped, its state let go
// by the engine's list or by the engine itself) and however the handle is held (copied, moved).
TEST_F(TaskTest, AHandleTellsWhetherItsTaskRunsHoweverItEndedAndHoweverItIsHeld) {
  struct Row {
    const char* what;
    std::function<engine::Coroutine()> start;  // the handle, while the task may still wait
    std::function<void()> end;                 // what happens to the task then
    bool runningBefore, runningAfter;
  };
  engine::Coroutine kept;  // the task a row moves from
  const std::vector<Row> rows = {
      {"none started", [] { return engine::Coroutine(); }, [] {}, false, false},
      {"waiting, then done", [&] { return runner->StartCoroutine(runner->Cycle("c", 1)); },
       [&] { eng.Advance(0.1), eng.Advance(0.1); }, true, false},
      {"done, then many frames on", [&] { return runner->StartCoroutine(runner->Cycle("c", 1)); },
       [&] {
         for (int i = 0; i < 100; ++i) eng.Advance(0.1);
       },
       true, false},
      {"stopped", [&] { return runner->StartCoroutine(runner->Loop("l")); },
       [&] { runner->StopAllCoroutines(); }, true, false},
      {"a copy, the task stopped",
       [&] { return engine::Coroutine(runner->StartCoroutine(runner->Loop("l"))); },
       [&] { runner->StopAllCoroutines(); }, true, false},
      {"the handle moved away from",
       [&] {
         kept = runner->StartCoroutine(runner->Loop("l"));
         engine::Coroutine taken = std::move(kept);
         EXPECT_TRUE(taken.IsRunning());
         return kept;
       },
       [] {}, false, false},
      {"the owner destroyed", [&] { return runner->StartCoroutine(runner->Loop("l")); },
       [&] {
         GameObject::Destroy(go);
         eng.Advance(0.1);
       },
       true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (!go) {
      go = GameObject::Create("runner");
      runner = go->AddComponent<Runner>();
      eng.Advance(0.001);
    }
    const engine::Coroutine handle = row.start();
    EXPECT_EQ(handle.IsRunning(), row.runningBefore);
    row.end();
    EXPECT_EQ(handle.IsRunning(), row.runningAfter);
    const engine::Coroutine copy = handle;
    EXPECT_EQ(copy.IsRunning(), row.runningAfter);
    if (runner) runner->StopAllCoroutines();
  }
  // A task of an engine that is gone: the engine let its state go.
  engine::Coroutine orphan;
  {
    engine::Engine inner;
    auto innerRunner = GameObject::Create("inner runner")->AddComponent<Runner>();
    inner.Advance(0.001);
    orphan = innerRunner->StartCoroutine(innerRunner->Loop("i"));
    EXPECT_TRUE(orphan.IsRunning());
  }
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(TaskTest, TasksStopWhenTheOwnerIsDeactivatedOrDestroyedButNotWhenOnlyDisabled) {
  auto t = runner->StartCoroutine(runner->Loop("t"));
  runner->SetEnabled(false);
  eng.Advance(0.1);
  EXPECT_TRUE(t.IsRunning());
  runner->SetEnabled(true);
  go->SetActive(false);
  EXPECT_FALSE(t.IsRunning());
  go->SetActive(true);
  eng.Advance(0.1);

  auto u = runner->StartCoroutine(runner->Loop("u"));
  GameObject::Destroy(go);
  eng.Advance(0.1);  // u still runs in this frame: the destroy comes at its end
  eng.Advance(0.1);
  EXPECT_FALSE(u.IsRunning());
  EXPECT_THAT(TakeJournal(), ElementsAre("t 1", "t 2", "u 3", "u 4"));
}

TEST_F(TaskTest, StartingOnAnInactiveObjectIsRefusedAndATaskMayStopItself) {
  struct Self : engine::Behaviour {
    Task StopsItself() {
      StopAllCoroutines();
      Journal().push_back("ran on to its wait");
      co_await engine::WaitForNextFrame{};
      Journal().push_back("never");
    }
  };
  auto s = go->AddComponent<Self>();
  auto c = s->StartCoroutine(s->StopsItself());
  EXPECT_FALSE(c.IsRunning());
  eng.Advance(0.1);
  EXPECT_THAT(TakeJournal(), ElementsAre("ran on to its wait"));

  go->SetActive(false);
  engine::LogCapture log;
  auto refused = runner->StartCoroutine(runner->Loop("x"));
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inactive"));
}

TEST_F(TaskTest, AFailingTaskOrConditionIsLoggedAndEndsWithoutStoppingOthers) {
  engine::LogCapture log;
  auto failing = runner->StartCoroutine(runner->Throws());
  struct BadCondition : engine::Behaviour {
    Task Run() {
      co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("condition failed"); }};
    }
  };
  auto bad = go->AddComponent<BadCondition>();
  auto badTask = bad->StartCoroutine(bad->Run());
  auto other = runner->StartCoroutine(runner->Loop("other"));
  eng.Advance(0.1);
  eng.Advance(0.1);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(badTask.IsRunning());
  EXPECT_TRUE(other.IsRunning());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "task failed"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "condition failed"));
  EXPECT_THAT(TakeJournal(), ElementsAre("other 1", "other 2", "other 3"));
}

TEST_F(TaskTest, AConditionThatStopsItsOwnTaskReturnsFirstAndTheTaskEndsAsStopped) {
  // What the condition does to its own task's owner while it is tested, before it answers.
  enum class Act { StopAll, StopOwnHandle, Deactivate, Disable, Destroy };
  struct Probe {  // kept by the test: a destroyed component is not read
    int tests = 0;
    size_t readAfter = 0;
    engine::Coroutine self;
  };
  struct Stopper : engine::Behaviour {
    Probe* probe = nullptr;
    Act act = Act::StopAll;
    bool useWhile = false;   // WaitWhile, given the opposite answer
    bool answer = true;      // the answer that ends the wait
    Ref<GameObject> object;  // let go of once acted on

    // The condition's captures live with the wait in the task's frame; they are read after the
    // act, so the frame must outlive the condition's call.
    std::function<bool()> Condition() {
      return [this, note = std::string(64, 'n')] {
        ++probe->tests;
        switch (act) {
          case Act::StopAll: StopAllCoroutines(); break;
          case Act::StopOwnHandle: StopCoroutine(probe->self); break;
          case Act::Deactivate: object->SetActive(false); break;
          case Act::Disable: SetEnabled(false); break;
          case Act::Destroy: GameObject::Destroy(object); break;
        }
        object = {};
        probe->readAfter = note.size();
        return useWhile ? !answer : answer;
      };
    }

    // The waits are named: GCC 12 destroys a temporary awaited operand twice when the frame is
    // destroyed at that wait, which this test is not about.
    Task Run() {
      if (useWhile) {
        engine::WaitWhile wait{Condition()};
        co_await std::move(wait);
      } else {
        engine::WaitUntil wait{Condition()};
        co_await std::move(wait);
      }
      Journal().push_back("resumed at frame " + std::to_string(Time::frameCount()));
    }
  };
  struct Case {
    Act act;
    bool useWhile;
    bool answer;
    bool resumes;  // disabling keeps tasks on; a destroy comes at the frame's end
  };
  const Case cases[] = {
      {Act::StopAll, false, true, false},    {Act::StopAll, true, true, false},
      {Act::StopAll, false, false, false},   {Act::StopOwnHandle, false, true, false},
      {Act::Deactivate, false, true, false}, {Act::Deactivate, true, false, false},
      {Act::Disable, false, true, true},     {Act::Destroy, false, true, true},
      {Act::Destroy, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "act " << static_cast<int>(c.act) << (c.useWhile ? " while" : " until")
                                    << " answer " << c.answer);
    auto object = GameObject::Create("stopper");
    auto s = object->AddComponent<Stopper>();
    Probe probe;
    s->probe = &probe;
    s->act = c.act;
    s->useWhile = c.useWhile;
    s->answer = c.answer;
    s->object = object;
    auto other = runner->StartCoroutine(runner->Loop("other"));
    probe.self = s->StartCoroutine(s->Run());
    const int tested = Time::frameCount() + 1;
    for (int i = 0; i < 3; ++i) eng.Advance(0.1);
    EXPECT_EQ(probe.tests, 1);
    EXPECT_EQ(probe.readAfter, 64u);
    EXPECT_FALSE(probe.self.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    runner->StopCoroutine(other);
    auto journal = TakeJournal();
    std::erase_if(journal, [](const std::string& line) { return line.starts_with("other"); });
    EXPECT_EQ(journal, c.resumes ? std::vector<std::string>{"resumed at frame " + std::to_string(tested)}
                                 : std::vector<std::string>{});
    if (c.act != Act::Destroy) GameObject::Destroy(object);
    eng.Advance(0.1);
  }
}

TEST_F(TaskTest, TheTaskSequenceRisesWithEachTaskStartedAndEachTaskPhaseAndWithNothingElse) {
  auto idle = GameObject::Create("idle");
  auto asleep = idle->AddComponent<Runner>();
  idle->SetActive(false);
  struct Case {
    const char* what;
    std::function<void()> act;
    int rise;  // -1: more than one
  };
  for (const Case& c : {
           Case{"a task started", [&] { runner->StartCoroutine(runner->Loop("a")); }, 1},
           Case{"a task started, its body running to its wait",
                [&] { runner->StartCoroutine(runner->Waits("b", 1, 0)); }, 1},
           Case{"a start refused", [&] { asleep->StartCoroutine(asleep->Loop("never")); }, 0},
           Case{"the tasks stopped", [&] { runner->StopAllCoroutines(); }, 0},
           Case{"a frame with tasks waiting",
                [&] {
                  runner->StartCoroutine(runner->Loop("c"));
                  const uint64_t started = eng.taskSequence();
                  eng.Advance(0.1);
                  EXPECT_GT(eng.taskSequence(), started + 1);  // its phases, no start
                },
                -1},
           Case{"a frame without tasks", [&] { eng.Advance(0.1); }, -1},
       }) {
    engine::LogCapture log;
    const uint64_t before = eng.taskSequence();
    c.act();
    if (c.rise < 0) {
      EXPECT_GT(eng.taskSequence(), before + 1) << c.what;
    } else {
      EXPECT_EQ(eng.taskSequence(), before + c.rise) << c.what;
    }
    runner->StopAllCoroutines();
  }
  TakeJournal();
}

}  // namespace
