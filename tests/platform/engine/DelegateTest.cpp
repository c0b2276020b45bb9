/*
 * Pins down how a Delegate keeps and calls its ordered handlers, by means of handlers that append
 * a short text to the shared g_calls. Raise empties that record, invokes the list and returns what
 * was noted, so one assert checks both who ran and in what order. A lambda stays in the list only
 * as long as the Subscription that Add returns, which is why those results are held in locals; a
 * receiver with its method, or a free function, stays until it is removed. DelegateReceiverTest
 * adds an engine, so that receivers can be components the list drops once they are destroyed. The
 * last test covers Event, which only its owner can raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Engine.h"

namespace {

// Global because the free handlers have no object to note their calls in. Nested raises append to
// the same record.
std::vector<std::string> g_calls;

struct Receiver {
  std::string name;
  void OnValue(int v) { g_calls.push_back(name + ".OnValue" + std::to_string(v)); }
  void OnOther(int v) { g_calls.push_back(name + ".OnOther" + std::to_string(v)); }
  void OnConst(int v) const { g_calls.push_back(name + ".OnConst" + std::to_string(v)); }
};

void FreeHandler(int v) {
  g_calls.push_back("Free" + std::to_string(v));
}
void OtherFreeHandler(int v) {
  g_calls.push_back("OtherFree" + std::to_string(v));
}

class DelegateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  std::vector<std::string> Raise(const engine::Delegate<void(int)>& list, int v = 1) {
    // Starts from an empty record, so the result holds the calls of this raise alone. Tests that
    // call Invoke themselves rely on SetUp or clear the record on their own.
    g_calls.clear();
    list.Invoke(v);
    return g_calls;
  }
  // Two receivers of one type, so that only the object tells a.OnValue from b.OnValue.
  Receiver a{"a"};
  Receiver b{"b"};
};

using Calls = std::vector<std::string>;

TEST_F(DelegateTest, RunsInOrderAddedAndTwiceWhenAddedTwice) {
  engine::Delegate<void(int)> list;
  list.Add(&a, &Receiver::OnValue);
  list.Add(&FreeHandler);
  // Without a local to hold the result, the subscription would end with this statement and the
  // lambda would never run.
  auto token = list.Add([](int v) { g_calls.push_back("Lambda" + std::to_string(v)); });
  list += engine::Bind(&a, &Receiver::OnValue);
  list.Add(&a, &Receiver::OnConst);
  EXPECT_EQ(Raise(list, 7), (Calls{"a.OnValue7", "Free7", "Lambda7", "a.OnValue7", "a.OnConst7"}));

  EXPECT_TRUE(list.Remove(token));
  // The token's entry is already gone, so a second removal finds nothing and says so.
  EXPECT_FALSE(list.Remove(token));
  EXPECT_EQ(Raise(list), (Calls{"a.OnValue1", "Free1", "a.OnValue1", "a.OnConst1"}));
}

TEST_F(DelegateTest, RemovalTakesAwayTheLastAddedMatchOnly) {
  // a.OnValue, Free, a.OnValue: removing a.OnValue must leave the first one in front of Free.
  engine::Delegate<void(int)> list;
  list.Add(&a, &Receiver::OnValue);
  list += &FreeHandler;
  list.Add(&a, &Receiver::OnValue);
  list.Add(&FreeHandler);
  // The list is a, Free, a, Free. Taking away the last a leaves a, Free, Free, and taking away the
  // last Free then leaves a, Free. Removing the first matches instead would leave a and Free in
  // the other order.
  list -= engine::Bind(&a, &Receiver::OnValue);
  list -= &FreeHandler;
  EXPECT_EQ(Raise(list), (Calls{"a.OnValue1", "Free1"}));
}

TEST_F(DelegateTest, IdentityIsReceiverAndMethod) {
  struct Case {
    const char* what;
    // A function for each row, since the rows call different overloads of Remove: receiver and
    // method, free function, or token.
    std::function<bool(engine::Delegate<void(int)>&)> remove;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"same receiver, same method", [&](auto& l) { return l.Remove(&a, &Receiver::OnValue); }, true},
      {"other receiver, same method", [&](auto& l) { return l.Remove(&b, &Receiver::OnValue); }, false},
      {"same receiver, other method", [&](auto& l) { return l.Remove(&a, &Receiver::OnOther); }, false},
      {"const method not added", [&](auto& l) { return l.Remove(&a, &Receiver::OnConst); }, false},
      {"same free function", [&](auto& l) { return l.Remove(&FreeHandler); }, true},
      {"other free function", [&](auto& l) { return l.Remove(&OtherFreeHandler); }, false},
      {"unknown token", [&](auto& l) { return l.Remove(engine::DelegateToken(999999)); }, false},
      {"empty token", [&](auto& l) { return l.Remove(engine::DelegateToken()); }, false},
  };
  for (const auto& c : cases) {
    engine::Delegate<void(int)> list;
    list.Add(&a, &Receiver::OnValue);
    list.Add(&FreeHandler);
    EXPECT_EQ(c.remove(list), c.removed) << c.what;
    // The count shows that a refused removal left both entries alone and that a successful one
    // took a single entry.
    EXPECT_EQ(list.Count(), c.removed ? 1u : 2u) << c.what;
  }
}

TEST_F(DelegateTest, EmptyListRaisesNothingAndGivesDefaultResult) {
  engine::Delegate<void(int)> list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list);
  EXPECT_EQ(Raise(list), Calls{});

  engine::Delegate<int(int)> compute;
  // With no handler to give a result, the call returns the value-initialized one, 0 for int.
  EXPECT_EQ(compute.Invoke(3), 0);
  auto t1 = compute.Add([](int v) { return v + 1; });
  // Both handlers get the argument itself: 3 gives 30 here. Were the first result passed on, it
  // would be (3 + 1) * 10 = 40.
  auto t2 = compute.Add([](int v) { return v * 10; });
  EXPECT_TRUE(compute);
  EXPECT_EQ(compute(3), 30);  // the last handler's result
  compute.Remove(t2);
  EXPECT_EQ(compute(3), 4);
  compute.Remove(t1);
  EXPECT_TRUE(compute.IsEmpty());
}

TEST_F(DelegateTest, AbsentHandlersAreRefused) {
  engine::Delegate<void(int)> list;
  Receiver* absent = nullptr;
  // A null receiver throws at Add, where the mistake is made. A null function pointer or an empty
  // std::function is instead left out quietly, with a result that tests false.
  EXPECT_THROW(list.Add(absent, &Receiver::OnValue), engine::NullReferenceException);
  void (*noFunction)(int) = nullptr;
  EXPECT_FALSE(list.Add(noFunction));
  EXPECT_FALSE(list.Add(std::function<void(int)>()));
  EXPECT_TRUE(list.IsEmpty());
  // An empty std::function kept in the list would throw std::bad_function_call here.
  list.Invoke(1);
}

TEST_F(DelegateTest, ChangesDuringARaise) {
  // Each case: the first handler changes the list; "first raise" is what that raise calls,
  // "second raise" what the next one calls.
  struct Case {
    const char* what;
    std::function<void(engine::Delegate<void(int)>&)> change;
    Calls first;
    Calls second;
  };
  const std::vector<Case> cases = {
      {"added handler waits for the next raise",
       [&](auto& l) { l.Add(&b, &Receiver::OnOther); },
       {"change", "a.OnValue1", "Free1"},
       {"change", "a.OnValue1", "Free1", "b.OnOther1"}},
      {"removed later handler is skipped",
       [&](auto& l) { l.Remove(&a, &Receiver::OnValue); },
       {"change", "Free1"},
       {"change", "Free1"}},
      {"cleared list stops the raise", [&](auto& l) { l.Clear(); }, {"change"}, {}},
  };
  for (const auto& c : cases) {
    engine::Delegate<void(int)> list;
    bool changed = false;
    auto self = list.Add([&](int) {
      g_calls.push_back("change");
      // The change is made in the first raise only. Otherwise the second raise of the first case
      // would add b.OnOther once more, and the two expected lists would no longer describe a
      // single change.
      if (!changed) c.change(list);
      changed = true;
    });
    list.Add(&a, &Receiver::OnValue);
    list.Add(&FreeHandler);
    EXPECT_EQ(Raise(list), c.first) << c.what;
    EXPECT_EQ(Raise(list), c.second) << c.what;
    list.Remove(self);
  }
}

TEST_F(DelegateTest, HandlerRemovingItselfFinishesAndIsGoneNextRaise) {
  engine::Delegate<void(int)> list;
  // Declared before Add so that the lambda can refer to it. It is filled when Add returns, well
  // before the first raise reads it.
  engine::Subscription self;
  self = list.Add([&](int) {
    list.Remove(self);
    // Noted after the removal, to show that a handler whose entry has just left the list still
    // runs to its end.
    g_calls.push_back("once");
  });
  list.Add(&FreeHandler);
  EXPECT_EQ(Raise(list), (Calls{"once", "Free1"}));
  EXPECT_EQ(Raise(list), (Calls{"Free1"}));
}

TEST_F(DelegateTest, ReceiverDestroyedDuringRaiseIsNotCalled) {
  // A receiver that unsubscribes in its destructor, destroyed by an earlier handler of the
  // same raise: calling it afterwards would use freed memory (ASan build catches that).
  struct Window {
    engine::Delegate<void(int)>* list;
    // OnValue reads this string, so a call on a destroyed Window touches freed memory instead of
    // passing unnoticed.
    std::string text = "window";
    explicit Window(engine::Delegate<void(int)>* l) : list(l) { list->Add(this, &Window::OnValue); }
    ~Window() { list->Remove(this, &Window::OnValue); }
    void OnValue(int) { g_calls.push_back(text); }
  };
  engine::Delegate<void(int)> list;
  std::unique_ptr<Window> window;
  // Added before the Window adds itself, so it runs first and the Window's entry is still ahead in
  // the same raise. It notes nothing, hence the empty result expected below.
  auto closer = list.Add([&](int) { window.reset(); });
  window = std::make_unique<Window>(&list);
  EXPECT_EQ(Raise(list), Calls{});
  list.Remove(closer);
}

TEST_F(DelegateTest, ListDestroyedDuringItsOwnRaise) {
  auto list = std::make_unique<engine::Delegate<void(int)>>();
  // The handler destroys the list that is calling it. Invoke must then stop without reading the
  // list again, so FreeHandler is not reached, and t must not reach into the destroyed list when
  // it ends.
  auto t = list->Add([&](int) { list.reset(); });
  list->Add(&FreeHandler);
  list->Invoke(1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(g_calls, Calls{});
  (void)t;
}

TEST_F(DelegateTest, NestedRaiseRunsTheCurrentList) {
  engine::Delegate<void(int)> list;
  auto t = list.Add([&](int v) {
    // The check on v ends the recursion. Raising 1 raises 2 from inside, which runs the whole list
    // and notes Free2; the outer raise then goes on and notes Free1.
    if (v == 1) list.Invoke(2);
  });
  list.Add(&FreeHandler);
  EXPECT_EQ(Raise(list, 1), (Calls{"Free2", "Free1"}));
  (void)t;
}

TEST_F(DelegateTest, ExceptionStopsTheRaiseAndKeepsTheList) {
  engine::Delegate<void(int)> list;
  list.Add(&FreeHandler);
  auto t = list.Add([](int v) {
    if (v == 1) throw engine::EngineException("boom");
  });
  list.Add(&a, &Receiver::OnValue);
  g_calls.clear();
  // The exception passes through Invoke to the caller, so the record is read directly: Free1 was
  // noted before the throw and a.OnValue was not reached. The raise with 2 does not throw and runs
  // all three.
  EXPECT_THROW(list.Invoke(1), engine::EngineException);
  EXPECT_EQ(g_calls, Calls{"Free1"});
  EXPECT_EQ(Raise(list, 2), (Calls{"Free2", "a.OnValue2"}));
  (void)t;
}

TEST_F(DelegateTest, CopiesAreIndependent) {
  engine::Delegate<void(int)> original;
  original.Add(&a, &Receiver::OnValue);
  auto token = original.Add([](int) { g_calls.push_back("L"); });
  engine::Delegate<void(int)> copy = original;
  EXPECT_TRUE(copy.Remove(token));  // the copy keeps the tokens of what it copied
  copy.Add(&FreeHandler);
  EXPECT_EQ(Raise(original), (Calls{"a.OnValue1", "L"}));
  EXPECT_EQ(Raise(copy), (Calls{"a.OnValue1", "Free1"}));

  engine::Delegate<void(int)> moved = std::move(copy);
  EXPECT_EQ(Raise(moved), (Calls{"a.OnValue1", "Free1"}));
  // Assigning to the list that was moved from gives it the original's entries, so L is back
  // although it was removed from the earlier copy.
  copy = original;
  EXPECT_EQ(Raise(copy), (Calls{"a.OnValue1", "L"}));
}

TEST_F(DelegateTest, PassesReferencesThrough) {
  engine::Delegate<void(int, const std::string&)> list;
  const std::string* seen = nullptr;
  auto t = list.Add([&](int, const std::string& s) { seen = &s; });
  const std::string text = "text";
  list.Invoke(1, text);
  // Compares addresses, not text: a copy made on the way would be equal but lie elsewhere.
  EXPECT_EQ(seen, &text);
  (void)t;
}

TEST_F(DelegateTest, SubscriptionEndsWithItsScopeUnlessReleased) {
  engine::Delegate<void(int)> list;
  {
    auto scoped = list.Add([](int) { g_calls.push_back("scoped"); });
    EXPECT_TRUE(scoped);
    EXPECT_EQ(Raise(list), Calls{"scoped"});
  }
  EXPECT_TRUE(list.IsEmpty());

  // Release hands out the token and lets go of the entry, so the end of the temporary Subscription
  // does not remove it. From here on only the token can.
  const engine::DelegateToken kept = list.Add([](int) { g_calls.push_back("kept"); }).Release();
  engine::Subscription moved = list.Add([](int) { g_calls.push_back("moved"); });
  engine::Subscription target = std::move(moved);
  EXPECT_FALSE(moved);
  moved.Reset();  // empty: nothing to unsubscribe
  EXPECT_EQ(Raise(list), (Calls{"kept", "moved"}));
  target = list.Add([](int) { g_calls.push_back("replacement"); });  // unsubscribes "moved"
  EXPECT_EQ(Raise(list), (Calls{"kept", "replacement"}));

  // The entries follow their list when it moves; a subscription outliving its list does nothing.
  auto later = std::make_unique<engine::Delegate<void(int)>>(std::move(list));
  target.Reset();
  EXPECT_EQ(Raise(*later), Calls{"kept"});
  EXPECT_TRUE(later->Remove(kept));
  auto orphan = later->Add([](int) {});
  later.reset();
  // A subscription tests false once its list is gone, even though nobody reset it.
  EXPECT_FALSE(orphan);
}

// A component that subscribes one of its methods when enabled and never unsubscribes.
class Subscriber : public engine::Behaviour {
 public:
  // Static because AddComponent passes nothing to the component, and OnEnable needs the list
  // before AddComponent returns. SetUp points it at the fixture's list anew for each test.
  static inline engine::Delegate<void(int)>* list = nullptr;
  std::function<void()> onValue;  // what the handler does besides noting its name

 protected:
  void OnEnable() override { list->Add(this, &Subscriber::OnValue); }

 private:
  void OnValue(int) {
    g_calls.push_back(name());
    if (onValue) onValue();
  }
};

class DelegateReceiverTest : public DelegateTest {
 protected:
  void SetUp() override {
    DelegateTest::SetUp();
    Subscriber::list = &list;
  }
  engine::Ref<Subscriber> Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Subscriber>();
  }
  // Finishes one frame, at whose end the objects handed to Destroy really go; the length of the
  // frame does not matter.
  void EndFrame() { eng.Advance(0.1); }
  engine::Engine eng;
  engine::Delegate<void(int)> list;
};

TEST_F(DelegateReceiverTest, DestroyedComponentIsSkippedAndDropped) {
  // Calling the handler of a freed component would be a use after free (the ASan build checks).
  for (const bool wholeObject : {false, true}) {
    auto subscriber = Make("subscriber");
    list.Add(&FreeHandler);
    EXPECT_EQ(Raise(list), (Calls{"subscriber", "Free1"}));
    if (wholeObject) {
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&subscriber->gameObject()));
    } else {
      engine::Object::Destroy(subscriber);
    }
    EXPECT_EQ(Raise(list), (Calls{"subscriber", "Free1"})) << "destroyed at the frame's end, not before";
    EndFrame();
    EXPECT_FALSE(subscriber);
    EXPECT_EQ(list.Count(), 2u);  // until the next raise
    // This raise skips the dead component and drops its entry, taking the count from 2 to 1.
    EXPECT_EQ(Raise(list), Calls{"Free1"});
    EXPECT_EQ(list.Count(), 1u);
    list.Clear();
  }
}

TEST_F(DelegateReceiverTest, ReceiverDestroyedByAnEarlierHandlerOfTheSameRaise) {
  // Destroy is deferred: the later receiver is still alive and runs in this raise. Shutdown
  // destroys at once, the running receiver too: the later one is skipped, and nothing is called
  // in freed memory.
  struct Case {
    const char* what;
    std::function<void(engine::Engine&, engine::Ref<Subscriber>)> destroy;
    Calls first;
    Calls second;
  };
  const std::vector<Case> cases = {
      {"deferred destroy",
       [](engine::Engine&, engine::Ref<Subscriber> s) { engine::Object::Destroy(s); },
       {"first", "second"},
       {"first"}},
      {"shutdown", [](engine::Engine& e, engine::Ref<Subscriber>) { e.Shutdown(); }, {"first"}, {}},
  };
  for (const auto& c : cases) {
    // Being the newest engine, it receives the objects that Make creates, so Shutdown ends this
    // case's objects and leaves the fixture's engine running.
    engine::Engine frameLoop;  // current while the case runs
    auto first = Make("first");
    auto second = Make("second");
    first->onValue = [&, once = true]() mutable {
      // The flag is cleared before destroy runs, because Shutdown destroys the component that owns
      // this lambda and its captures. Nothing captured may be used after that call.
      if (std::exchange(once, false)) c.destroy(frameLoop, second);
    };
    EXPECT_EQ(Raise(list), c.first) << c.what;
    frameLoop.Advance(0.1);
    EXPECT_FALSE(second) << c.what;
    EXPECT_EQ(Raise(list), c.second) << c.what;
    // The raise just before has dropped the dead entries, so as many remain as were called: 1
    // after the deferred destroy, 0 after the shutdown.
    EXPECT_EQ(list.Count(), c.second.size()) << c.what;
    list.Clear();
  }
}

// An owner that raises its static event; outsiders may only add and remove.
class Manager {
 public:
  static inline engine::Event<Manager, void(int)> Changed;
  static void Fire(int v) { Changed.Invoke(v); }
  static void Reset() { Changed.Clear(); }
};

// True when Invoke can be called from code outside the owner. An Invoke that is out of reach makes
// it false instead of breaking the build.
template <class E>
concept RaisableFromOutside = requires(E& e) {
  e.Invoke(1);
};
static_assert(!RaisableFromOutside<decltype(Manager::Changed)>);
// The counterpart that must hold: it shows that the expression itself is valid, so the assert
// above fails to match for lack of access and not for a wrong call.
static_assert(RaisableFromOutside<engine::Delegate<void(int)>>);

TEST_F(DelegateTest, EventAsStaticMemberOfItsOwner) {
  Manager::Changed += engine::Bind(&a, &Receiver::OnValue);
  Manager::Changed.Add(&FreeHandler);
  auto t = Manager::Changed.Add([](int v) { g_calls.push_back("L" + std::to_string(v)); });
  Manager::Fire(5);
  EXPECT_EQ(g_calls, (Calls{"a.OnValue5", "Free5", "L5"}));
  EXPECT_TRUE(Manager::Changed.Remove(t));
  Manager::Changed -= &FreeHandler;
  // Fire does not empty the record as Raise does.
  g_calls.clear();
  Manager::Fire(6);
  EXPECT_EQ(g_calls, (Calls{"a.OnValue6"}));
  // The event is static and outlives the test, while its remaining entry points at the fixture's
  // a, so it has to be emptied before the fixture goes.
  Manager::Reset();
  EXPECT_TRUE(Manager::Changed.IsEmpty());
}

}  // namespace
