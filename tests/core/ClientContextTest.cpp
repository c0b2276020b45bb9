// The client context's state objects: one of each type per context, handed out on first use.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "core/ClientContext.h"

namespace {

template <int N>
struct Counter {
  int value = N;
};

// Each context makes its own state of a type; Find makes none; the outer context's state is
// current again once the inner one goes.
TEST(ClientContextState, EachContextHasItsOwnStateOfEachTypeMadeOnFirstUse) {
  ClientContext outer;
  EXPECT_EQ(outer.Find<Counter<1>>(), nullptr);
  ClientState<Counter<1>>().value = 10;
  ClientState<Counter<2>>().value = 20;
  EXPECT_EQ(outer.Find<Counter<1>>(), &ClientState<Counter<1>>());
  {
    ClientContext inner;
    EXPECT_EQ(&ClientContext::Current(), &inner);
    EXPECT_EQ(inner.Find<Counter<1>>(), nullptr);
    EXPECT_EQ(ClientState<Counter<1>>().value, 1);
    EXPECT_EQ(ClientState<Counter<2>>().value, 2);
    EXPECT_NE(&ClientState<Counter<1>>(), outer.Find<Counter<1>>());
  }
  EXPECT_EQ(ClientState<Counter<1>>().value, 10);
  EXPECT_EQ(ClientState<Counter<2>>().value, 20);
}

// Threads that ask for types never asked for before, all at once, agree on each type's state
// (one slot a type), and different types keep different states.
TEST(ClientContextState, TypesFirstAskedForOnSeveralThreadsAtOnceGetOneSlotEach) {
  ClientContext context;
  constexpr int kThreads = 8;
  std::atomic<int> ready{0};
  std::array<std::array<void*, 3>, kThreads> seen{};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ++ready;
      while (ready.load() < kThreads) {
      }
      seen[t][0] = &context.Get<Counter<3>>();
      seen[t][1] = &context.Get<Counter<4>>();
      seen[t][2] = &context.Get<Counter<5>>();
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen[t], seen[0]) << t;
  }
  EXPECT_NE(seen[0][0], seen[0][1]);
  EXPECT_NE(seen[0][1], seen[0][2]);
  EXPECT_EQ(static_cast<Counter<4>*>(seen[0][1])->value, 4);
}

}  // namespace
