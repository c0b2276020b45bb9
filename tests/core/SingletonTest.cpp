/*
 * Checks the life cycle of Singleton: creation on first use, Init after the constructor, UnInit
 * before the destructor, and a fresh object after a destroy. Counter records each step in a shared
 * list, and the tests compare the whole list, so extra or misplaced steps show up too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace {

// Shared by the tests and by every Counter, so a test that reads it clears it first.
std::vector<std::string> g_events;

class Counter : public Singleton<Counter> {
 public:
  Counter() { g_events.push_back("construct"); }
  ~Counter() override { g_events.push_back("destroy"); }
  void Init() override {
    // The instance is already published while it initialises.
    g_events.push_back(&GetInstance() == this ? "init" : "init sees another instance");
  }
  void UnInit() override { g_events.push_back("uninit"); }
  int value = 0;
};

class Plain : public Singleton<Plain> {
 public:
  int value = 5;
};

using Events = std::vector<std::string>;

TEST(Singleton, CreatedOnceOnFirstUseAndInitialisedOnce) {
  g_events.clear();
  EXPECT_FALSE(Counter::HasInstance());
  Counter& first = Counter::GetInstance();
  EXPECT_EQ(g_events, (Events{"construct", "init"}));
  first.value = 7;
  EXPECT_EQ(&Counter::instance(), &first);
  Counter::CreateInstance();  // there is one already
  EXPECT_EQ(&Counter::GetInstance(), &first);
  EXPECT_EQ(Counter::GetInstance().value, 7);
  EXPECT_TRUE(Counter::HasInstance());
  EXPECT_EQ(g_events, (Events{"construct", "init"}));
  // The instance outlives the test body unless destroyed, and the other tests expect to start
  // without a Counter.
  Counter::DestroyInstance();
}

TEST(Singleton, DestroyThenGetMakesAFreshInstance) {
  g_events.clear();
  Counter::DestroyInstance();  // none yet: nothing happens
  EXPECT_TRUE(g_events.empty());
  Counter::GetInstance().value = 3;
  Counter::DestroyInstance();
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(g_events, (Events{"construct", "init", "uninit", "destroy"}));
  g_events.clear();
  // The value 3 set above is gone, so this is a new object and not the old one initialised again.
  EXPECT_EQ(Counter::GetInstance().value, 0);
  EXPECT_EQ(g_events, (Events{"construct", "init"}));
  Counter::DestroyInstance();
}

TEST(Singleton, EachTypeHasItsOwnInstanceAndBaseHooksDoNothing) {
  EXPECT_EQ(Plain::GetInstance().value, 5);
  // Creating a Plain must not create a Counter. Plain overrides neither hook, so its creation and
  // destruction run through the base versions.
  EXPECT_FALSE(Counter::HasInstance());
  Plain::DestroyInstance();
  EXPECT_FALSE(Plain::HasInstance());
}

}  // namespace
