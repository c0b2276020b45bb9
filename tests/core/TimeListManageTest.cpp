/*
 * Drives a TimeListManage frame by frame and records the frames at which it ticks and at which its
 * timers fire. OnFrame gathers frame time, and once that exceeds the interval it ticks, which
 * moves the timers in m_timeList on. Timers therefore fire only on ticks, and with the starting
 * interval these fall on every thirtieth frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/TimeListManage.h"
#include "platform/engine/Engine.h"

namespace {

// Steps the engine at 60 frames per second and calls the manager's OnFrame from its owner.
class TimeListManageTest : public testing::Test {
 protected:
  struct Owner : engine::Behaviour {
    engine::Ref<TimeListManage> manager;
    int frame = 0;
    std::vector<int> ticks;  // frames at which the manager ticked
    void Update() override {
      ++frame;
      const float before = manager->m_countTime;
      manager->OnFrame();
      // OnFrame normally raises m_countTime and only a tick lowers it, so a fall across the call
      // marks a tick. Frames are counted from 1.
      if (manager->m_countTime < before) ticks.push_back(frame);
    }
  };

  void SetUp() override {
    auto go = engine::GameObject::Create("timers");
    manager = go->AddComponent<TimeListManage>();
    owner = go->AddComponent<Owner>();
    owner->manager = manager;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Advance(1.0 / 60.0);
  }
  // The callback keeps a reference to fired, so the vector must outlive the timer's last tick.
  std::shared_ptr<TimeListHelp> Timer(float delay, int count, std::vector<int>& fired) {
    auto t = std::make_shared<TimeListHelp>();
    TimeCallBack cb;
    cb.Add([this, &fired] { fired.push_back(owner->frame); }).Release();
    t->InitTimeFrame(delay, cb, count);
    manager->m_timeList.push_back(t);
    return t;
  }

  engine::Engine eng;
  engine::Ref<TimeListManage> manager;
  engine::Ref<Owner> owner;
};

TEST_F(TimeListManageTest, TicksPassTheAccumulatedTimeOnceItExceedsTheInterval) {
  Frames(91);
  // 30 frames of 1/60 s add up to slightly more than 0.5 in single precision.
  EXPECT_THAT(owner->ticks, testing::ElementsAre(30, 60, 90));
  manager->InitIntervalTime(1.0f);
  // Ends at frame 152. With the old half second the last tick would have been at 150, so 151 shows
  // that the longer interval is in use.
  Frames(61);
  EXPECT_EQ(owner->ticks.back(), 151);
}

TEST_F(TimeListManageTest, ATimerOfDelayOneAndCountThreeFiresAtTheSecondTickAndTheTwoAfter) {
  std::vector<int> fired;
  auto t = Timer(1.0f, 3, fired);
  Frames(59);
  EXPECT_TRUE(fired.empty());  // the first tick (frame 30) leaves slightly less than 0.5
  Frames(1);
  EXPECT_THAT(fired, testing::ElementsAre(60));
  EXPECT_FALSE(t->m_remove);
  // Runs on to frame 180: the firing at 120 uses up the count, and the frames after it add none.
  Frames(120);
  EXPECT_THAT(fired, testing::ElementsAre(60, 90, 120));
  EXPECT_TRUE(t->m_remove);
  EXPECT_EQ(t->m_timerCount, 0);
  // A used-up timer left in the list does not fire again.
  EXPECT_EQ(manager->m_timeList.size(), 1u);
  EXPECT_THAT(fired, testing::ElementsAre(60, 90, 120));
}

TEST_F(TimeListManageTest, CountsDecideHowOftenATimerFires) {
  struct Case {
    int count;
    size_t firings;  // in 10 ticks once the delay has run out
    bool removed;
  };
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, true}, Case{2, 2, true}, Case{-1, 10, false}}) {
    std::vector<int> fired;
    auto t = Timer(0.1f, c.count, fired);
    // 300 frames make ten ticks, and a delay of 0.1 has run out by the first. A count of 0 fires
    // once, just like 1, while -1 fires on each tick and is not marked for removal.
    Frames(300);
    EXPECT_EQ(fired.size(), c.firings) << c.count;
    EXPECT_EQ(t->m_remove, c.removed) << c.count;
    // The timer with count -1 would go on firing into a vector that ends with this pass of the
    // loop, so the list is emptied here.
    manager->m_timeList.clear();
  }
}

TEST_F(TimeListManageTest, FinishTimeFrameFiresAtTheNextTickAndReArmingRevivesAUsedTimer) {
  std::vector<int> fired;
  auto t = Timer(100.0f, 1, fired);
  Frames(30);
  EXPECT_TRUE(fired.empty());
  // Cuts the remaining delay short but does not call back at once; the firing waits for the tick
  // at frame 60.
  t->FinishTimeFrame();
  Frames(30);
  EXPECT_THAT(fired, testing::ElementsAre(60));
  EXPECT_TRUE(t->m_remove);
  TimeCallBack again;
  again.Add([&] { fired.push_back(-1); }).Release();
  // The timer is still in the manager's list, so arming it again is enough. The new callback
  // replaces the old one, which is why -1 is recorded and not 90.
  t->InitTimeFrame(0.0f, again, 1);
  EXPECT_FALSE(t->m_remove);
  Frames(30);
  EXPECT_THAT(fired, testing::ElementsAre(60, -1));
}

TEST_F(TimeListManageTest, EmptyEntriesAndTimersWithoutCallbackAreSafe) {
  manager->m_timeList.push_back(nullptr);
  auto silent = std::make_shared<TimeListHelp>();
  silent->InitTimeFrame(0.2f, {}, 2);
  manager->m_timeList.push_back(silent);
  Frames(30);
  EXPECT_EQ(silent->m_timerCount, 1);
}

}  // namespace
