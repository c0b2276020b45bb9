/*
 * Checks the event bus: handlers are kept by event key in the order they subscribed, and Fire
 * calls them before it returns. The handlers write into one shared list, from which the tests read
 * who was called and in what order. The cases include handlers that change the subscriptions while
 * Fire is still walking through them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

std::vector<std::string> g_calls;

// A handler that records its call and can then add another listener or remove itself, both in the
// middle of a Fire. bus may stay null as long as neither is asked for.
struct Listener {
  std::string name;
  EventManager* bus = nullptr;
  Listener* toAdd = nullptr;  // subscribed by this listener's handler, once
  bool removeSelf = false;

  void OnEvent(const std::any& arg) {
    // An empty argument records "a", and 7 records "a=7". The cast throws for a value that is not
    // exactly an int.
    g_calls.push_back(name + (arg.has_value() ? "=" + std::to_string(std::any_cast<int>(arg)) : ""));
    if (toAdd) {
      bus->Subscribe(EventManagerType::PaySuccess, toAdd, &Listener::OnEvent);
      // Cleared so that a later call does not subscribe the same listener twice, which the bus
      // logs as an error.
      toAdd = nullptr;
    }
    if (removeSelf) bus->Unsubscribe(EventManagerType::PaySuccess, this, &Listener::OnEvent);
  }
};

void FreeHandler(const std::any&) {
  g_calls.push_back("free");
}

class EventManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>().Get();
  }
  // Constructed before SetUp runs, so the game object made there has an engine to belong to.
  engine::Engine eng;
  EventManager* bus = nullptr;
};

TEST_F(EventManagerTest, PublishedWhileItsObjectLives) {
  EXPECT_EQ(EventManager::instance(), bus);
  engine::Object::Destroy(engine::GameObject::Find("EventManager"));
  // The step lets the destruction take effect. The fixture's bus pointer must not be used after
  // it.
  eng.Step();
  EXPECT_EQ(EventManager::instance(), nullptr);
}

TEST_F(EventManagerTest, SameHandlerIsKeptOnceAndFiredInOrder) {
  engine::LogCapture log;
  Listener a{"a"}, b{"b"};
  bus->Subscribe(EventManagerType::PaySuccess, &a, &Listener::OnEvent);
  bus->Subscribe(EventManagerType::PaySuccess, &b, &Listener::OnEvent);
  bus->Subscribe(EventManagerType::PaySuccess, &FreeHandler);
  // The same object with the same method is refused, so a keeps its first place and is called
  // once.
  bus->Subscribe(EventManagerType::PaySuccess, &a, &Listener::OnEvent);
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Subscribe same handler by key : PaySuccess"));
  bus->Fire(EventManagerType::PaySuccess, 7);
  bus->Fire(EventManagerType::LoadSceneFinished);  // no handlers: nothing
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a=7", "b=7", "free"}));
  EXPECT_TRUE(bus->Check(EventManagerType::PaySuccess, &b, &Listener::OnEvent));
  EXPECT_FALSE(bus->Check(EventManagerType::LoadSceneFinished, &b, &Listener::OnEvent));
}

TEST_F(EventManagerTest, WalkSeesAddedHandlersAndSkipsAfterASelfRemoval) {
  Listener a{"a", bus}, b{"b", bus}, c{"c", bus}, late{"late", bus};
  a.toAdd = &late;      // added during the walk: called in the same walk
  a.removeSelf = true;  // removed at position 0: b shifts into it and is skipped
  for (Listener* l : {&a, &b, &c}) bus->Subscribe(EventManagerType::PaySuccess, l, &Listener::OnEvent);
  // The call to a leaves b, c, late in the list, and the walk goes on at position 1, which is now
  // c.
  bus->Fire(EventManagerType::PaySuccess);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c", "late"}));
  g_calls.clear();
  // Nothing changes the list this time, so b gets its turn again.
  bus->Fire(EventManagerType::PaySuccess);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "c", "late"}));
}

TEST_F(EventManagerTest, UnsubscribingTheLastHandlerRemovesTheKey) {
  Listener a{"a"};
  bus->Subscribe(EventManagerType::LoadSceneFinished, &a, &Listener::OnEvent);
  engine::LogCapture log;
  bus->Unsubscribe(EventManagerType::LoadSceneFinished, &a, &Listener::OnEvent);
  bus->Fire(EventManagerType::LoadSceneFinished);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(log.Entries().empty());
  // The key went with its last handler, so removing once more is an error, whereas firing it above
  // was silent.
  bus->Unsubscribe(EventManagerType::LoadSceneFinished, &a, &Listener::OnEvent);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsubscribe fail by key : LoadSceneFinished"));
}

}  // namespace
