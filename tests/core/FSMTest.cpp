/*
 * Runs the state machine over one entity with the clock pinned, so the time it stamps can be
 * checked exactly. The same event is sent twice from state 0, first with an action that refuses
 * and then with one that accepts.
 */
#include <gtest/gtest.h>

#include "core/FSM.h"
#include "platform/engine/WallClock.h"

namespace {

struct Entity : IFSMEntity {
  int state = 0;
  int64_t time = 0;
  int getState() override { return state; }
  void setState(int s) override { state = s; }
  int64_t getStateTime() override { return time; }
  void setStateTime(int64_t t) override { time = t; }
};

TEST(FSM, TransitionsMoveTheEntityAndARefusalRestoresIt) {
  engine::WallClock::PinSeconds(1700000000);
  engine::WallClock::SetLocalOffsetSeconds(3600);
  Entity entity;
  entity.time = 42;
  FSM fsm(entity);
  std::vector<std::any> seen;
  bool accept = false;
  // The action holds accept by reference, so the test can turn its answer from a refusal to a
  // consent without adding another transition.
  fsm.addTransition(0, 1, 2, [&](std::vector<std::any>& args) {
    seen = args;
    return accept;
  });
  fsm.addTransition(0, 1, 3, [](std::vector<std::any>&) { return true; });  // shadowed by the first
  fsm.addTransition(2, 5, 0, nullptr);

  EXPECT_FALSE(fsm.onEvent(5));                // nothing from state 0 on 5
  EXPECT_TRUE(fsm.onEvent(1, {std::any(9)}));  // refused: back to state 0, time 42
  EXPECT_EQ(entity.state, 0);
  EXPECT_EQ(entity.time, 42);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(seen[0]), 9);

  accept = true;
  EXPECT_TRUE(fsm.onEvent(1));
  EXPECT_EQ(entity.state, 2);
  // An accepted move stamps local time in milliseconds: 1700000000 s plus the 3600 s offset, times
  // 1000, gives 1700003600000.
  EXPECT_EQ(entity.time, (1700000000LL + 3600) * 1000);
  EXPECT_EQ(fsm.getTransition(0, 1)->NextState(), 2);
  EXPECT_EQ(fsm.getTransition(2, 1), nullptr);
  engine::WallClock::Unpin();
}

}  // namespace
