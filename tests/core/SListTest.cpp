#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/SList.h"

namespace {

struct Record {
  int id = 0;
  std::string name;
};

using List = SSList::SList<Record>;
using Elem = SSList::Element<Record>;

std::vector<Elem*> PopMany(List& list, int n) {
  std::vector<Elem*> taken;
  for (int i = 0; i < n; ++i) taken.push_back(list.Pop());
  return taken;
}

std::vector<Elem*> Walk(List& list) {
  std::vector<Elem*> seen;
  auto& seek = list.GetGlobalBusyListSeek();
  while (Elem* e = seek.GetNextElement()) seen.push_back(e);
  return seen;
}

// From the oldest busy element towards the newest: the busy walk reversed, after takes, gives
// back and a clear.
TEST(SList, TheBusyListFromItsTailIsTheWalkReversed) {
  auto fromTail = [](const List& list) {
    std::vector<Elem*> seen;
    for (Elem* e = list.OldestBusy(); e != nullptr; e = List::NewerBusy(e)) seen.push_back(e);
    return seen;
  };
  auto reversedWalk = [](List& list) {
    std::vector<Elem*> seen = Walk(list);
    return std::vector<Elem*>(seen.rbegin(), seen.rend());
  };
  List list;
  EXPECT_TRUE(fromTail(list).empty());
  const std::vector<Elem*> taken = PopMany(list, 5);
  EXPECT_EQ(fromTail(list), reversedWalk(list));
  EXPECT_EQ(fromTail(list).front(), taken.front());
  list.Push(taken[0]);  // the oldest
  list.Push(taken[2]);  // one in between
  list.Push(taken[4]);  // the newest
  EXPECT_EQ(fromTail(list), (std::vector<Elem*>{taken[1], taken[3]}));
  list.PopTail();
  EXPECT_EQ(fromTail(list), reversedWalk(list));
  list.ClearAllBusy();
  EXPECT_TRUE(fromTail(list).empty());
}

TEST(SList, NewListGrowsTwentyAtATime) {
  List list;
  EXPECT_EQ(list.BlockCount(), 0);
  Elem* first = list.Pop();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->m_inIdle);
  EXPECT_EQ(list.CurrentBusyCount(), 1);
  EXPECT_EQ(list.BlockCount(), 1);
  EXPECT_EQ(list.HalfBlockMaxNum(), 20);
  PopMany(list, 19);
  EXPECT_EQ(list.BlockCount(), 1);
  list.Pop();
  EXPECT_EQ(list.BlockCount(), 2);
  EXPECT_EQ(list.CurrentBusyCount(), 21);
}

TEST(SList, InitPoolSizesTheFirstBlockAndTheGrowthStep) {
  struct Case {
    int size;
    int firstBlock;  // pops served by the first block (0: InitPool ignored, growth of 20)
    int step;        // size of every later block
  };
  const std::vector<Case> cases = {{1, 1, 1},    {2, 2, 1},  {3, 3, 1},  {20, 20, 10},
                                   {80, 80, 40}, {0, 0, 20}, {-5, 0, 20}};
  for (const auto& c : cases) {
    List list;
    list.InitPool(c.size, true);
    EXPECT_EQ(list.BlockCount(), c.firstBlock > 0 ? 1 : 0) << c.size;
    list.InitPool(7, true);  // a second call (or a first one after a refused size) ...
    if (c.firstBlock > 0) {
      EXPECT_EQ(list.InitBlockMaxNum(), c.size) << c.size;
      EXPECT_EQ(list.HalfBlockMaxNum(), c.step) << c.size;
      PopMany(list, c.firstBlock);
      EXPECT_EQ(list.BlockCount(), 1) << c.size;
      PopMany(list, 1);
      EXPECT_EQ(list.BlockCount(), 2) << c.size;
      PopMany(list, c.step - 1);
      EXPECT_EQ(list.BlockCount(), 2) << c.size;
      PopMany(list, 1);
      EXPECT_EQ(list.BlockCount(), 3) << c.size;
    } else {
      EXPECT_EQ(list.InitBlockMaxNum(), 7) << "... is taken when the first was refused";
    }
  }
}

TEST(SList, ExhaustedListWithoutGrowthGivesNull) {
  List list;
  list.InitPool(2, false);
  EXPECT_FALSE(list.AutoAddPool());
  Elem* a = list.Pop();
  Elem* b = list.PopTail();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.PopTail(), nullptr);
  EXPECT_EQ(list.CurrentBusyCount(), 2);
  EXPECT_EQ(list.BlockCount(), 1);
  list.Push(b);
  EXPECT_EQ(list.Pop(), b);
}

TEST(SList, GivenBackElementIsTakenNextWithItsRecordUnchanged) {
  List list;
  Elem* e = list.Pop();
  e->baseElement = {42, "kept"};
  list.Push(e);
  EXPECT_TRUE(e->m_inIdle);
  EXPECT_EQ(list.CurrentBusyCount(), 0);
  Elem* again = list.Pop();
  EXPECT_EQ(again, e);
  EXPECT_EQ(again->baseElement.id, 42);
  EXPECT_EQ(again->baseElement.name, "kept");
}

TEST(SList, PushOfNullOrIdleIsIgnored) {
  List list;
  Elem* e = list.Pop();
  list.Push(nullptr);
  list.Push(e);
  list.Push(e);  // already idle
  EXPECT_EQ(list.CurrentBusyCount(), 0);
  // Had the second push linked e again, the idle list would hold e twice (or a cycle).
  std::set<Elem*> distinct;
  for (Elem* taken : PopMany(list, 20)) distinct.insert(taken);
  EXPECT_EQ(distinct.size(), 20u);
  EXPECT_EQ(list.BlockCount(), 1);
}

TEST(SList, PopTakesIdleHeadAndPopTailIdleTail) {
  List list;
  list.InitPool(3, true);
  Elem* head = list.Pop();
  Elem* tail = list.PopTail();
  Elem* middle = list.Pop();
  // Blocks are arrays of elements chained in array order.
  EXPECT_LT(head, middle);
  EXPECT_LT(middle, tail);
  EXPECT_EQ(list.BlockCount(), 1);
}

TEST(SList, WalkVisitsMostRecentlyTakenFirst) {
  List list;
  Elem* a = list.Pop();
  Elem* b = list.Pop();
  Elem* c = list.Pop();
  EXPECT_EQ(Walk(list), (std::vector<Elem*>{c, b, a}));
  list.Push(b);
  EXPECT_EQ(Walk(list), (std::vector<Elem*>{c, a}));
  Elem* d = list.Pop();
  EXPECT_EQ(d, b);  // the element given back last
  EXPECT_EQ(Walk(list), (std::vector<Elem*>{d, c, a}));
}

TEST(SList, WalkSurvivesGivingBackEachElementAndSkipsElementsTakenDuringIt) {
  List list;
  const auto taken = PopMany(list, 5);
  std::vector<Elem*> seen;
  auto& seek = list.GetGlobalBusyListSeek();
  while (Elem* e = seek.GetNextElement()) {
    seen.push_back(e);
    list.Push(e);
    if (seen.size() == 2) {
      Elem* fresh = list.Pop();  // put in front of the busy head: not visited by this walk
      fresh->baseElement.id = -1;
    }
  }
  EXPECT_EQ(seen, (std::vector<Elem*>{taken[4], taken[3], taken[2], taken[1], taken[0]}));
  EXPECT_EQ(list.CurrentBusyCount(), 1);
  const auto rest = Walk(list);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0]->baseElement.id, -1);
}

TEST(SList, WalkEndsWhereAnElementAheadWasGivenBack) {
  List list;
  Elem* a = list.Pop();
  Elem* b = list.Pop();
  Elem* c = list.Pop();
  auto& seek = list.GetGlobalBusyListSeek();
  EXPECT_EQ(seek.GetNextElement(), c);
  list.Push(b);  // the cursor's next element goes idle: the walk must not wander into the idle list
  EXPECT_EQ(seek.GetNextElement(), nullptr);
  EXPECT_EQ(Walk(list), (std::vector<Elem*>{c, a}));
}

TEST(SList, CursorsSharedAndOwn) {
  List list;
  Elem* a = list.Pop();
  Elem* b = list.Pop();
  auto& shared = list.GetGlobalBusyListSeek();
  EXPECT_EQ(shared.GetNextElement(), b);
  EXPECT_EQ(&list.GetGlobalBusyListSeek(), &shared);  // same cursor, restarted
  auto own = list.GetBusyListSeek();
  EXPECT_EQ(shared.GetNextElement(), b);
  EXPECT_EQ(own.GetNextElement(), b);
  EXPECT_EQ(own.GetNextElement(), a);
  EXPECT_EQ(own.GetNextElement(), nullptr);
  EXPECT_EQ(own.GetNextElement(), nullptr);
  EXPECT_EQ(shared.GetNextElement(), a);
}

TEST(SList, ClearAllBusyGivesEverythingBackInOneStep) {
  struct Case {
    const char* what;
    int pops;    // from a new list of blocks of 20
    int pushes;  // given back before the clear (the last taken first)
  };
  const std::vector<Case> cases = {
      {"idle elements remain", 3, 0},
      {"idle list empty", 20, 0},
      {"given back elements head the idle list", 4, 2},
  };
  for (const auto& c : cases) {
    List list;
    auto taken = PopMany(list, c.pops);
    for (int i = 0; i < c.pushes; ++i) list.Push(taken[static_cast<size_t>(c.pops - 1 - i)]);
    Elem* busyHead = taken[static_cast<size_t>(c.pops - 1 - c.pushes)];
    list.ClearAllBusy();
    EXPECT_EQ(list.CurrentBusyCount(), 0) << c.what;
    EXPECT_TRUE(Walk(list).empty()) << c.what;
    for (Elem* e : taken) EXPECT_TRUE(e->m_inIdle) << c.what;
    Elem* next = list.Pop();
    if (c.pops == 20) {
      EXPECT_EQ(next, busyHead) << c.what;  // the busy chain became the idle list
    } else if (c.pushes > 0) {
      EXPECT_EQ(next, taken[static_cast<size_t>(c.pops - c.pushes)]) << c.what;
    } else {
      // The idle head before the clear: the block slot after the last one taken.
      EXPECT_EQ(next, static_cast<SSList::ElementControl<Record>*>(taken.back()) + 1) << c.what;
    }
    // Every element is still in exactly one list: the whole block comes out once.
    std::set<Elem*> distinct{next};
    for (Elem* e : PopMany(list, 19)) distinct.insert(e);
    EXPECT_EQ(distinct.size(), 20u) << c.what;
    EXPECT_EQ(list.BlockCount(), 1) << c.what;
  }
}

TEST(SList, ClearAllBusyOnEmptyBusyListChangesNothing) {
  List list;
  Elem* e = list.Pop();
  list.Push(e);
  list.ClearAllBusy();
  EXPECT_EQ(list.CurrentBusyCount(), 0);
  EXPECT_EQ(list.Pop(), e);
}

// The change count grows with every take and give-back that moves an element, and with a clear
// that gives any back; what changes nothing counts nothing.
TEST(SList, TheChangeCountGrowsWithEveryMoveOfAnElement) {
  List list;
  Elem* kept = nullptr;
  Elem* other = nullptr;
  struct Step {
    const char* what;
    std::function<void()> act;
    bool counts;
  };
  const Step steps[] = {
      {"a take", [&] { kept = list.Pop(); }, true},
      {"a take from the tail", [&] { other = list.PopTail(); }, true},
      {"a give-back", [&] { list.Push(other); }, true},
      {"an idle element given back", [&] { list.Push(other); }, false},
      {"null given back", [&] { list.Push(nullptr); }, false},
      {"a walk", [&] { Walk(list); }, false},
      {"a clear", [&] { list.ClearAllBusy(); }, true},
      {"a clear of nothing", [&] { list.ClearAllBusy(); }, false},
      {"the kept element given back after the clear", [&] { list.Push(kept); }, false},
      {"a take that grows the pool", [&] { PopMany(list, 21); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const uint64_t before = list.Changes();
    step.act();
    EXPECT_EQ(list.Changes() > before, step.counts);
  }
}

TEST(SList, GivingBackAfterClearIsHarmless) {
  List list;
  Elem* a = list.Pop();
  Elem* b = list.Pop();
  list.ClearAllBusy();
  list.Push(a);  // already idle after the clear: ignored
  EXPECT_EQ(list.CurrentBusyCount(), 0);
  std::set<Elem*> distinct;
  for (Elem* e : PopMany(list, 20)) distinct.insert(e);
  EXPECT_EQ(distinct.size(), 20u);
  EXPECT_TRUE(distinct.contains(a) && distinct.contains(b));
  EXPECT_EQ(list.BlockCount(), 1);
}

TEST(SList, InitPoolOnAGrownListKeepsItsIdleElements) {
  List list;
  Elem* used = list.Pop();  // first block of 20: 19 idle
  list.InitPool(5, true);
  EXPECT_EQ(list.BlockCount(), 2);
  std::set<Elem*> distinct{used};
  for (Elem* e : PopMany(list, 24)) distinct.insert(e);
  EXPECT_EQ(distinct.size(), 25u);
  EXPECT_EQ(list.BlockCount(), 2);
  list.Pop();
  EXPECT_EQ(list.BlockCount(), 3);
}

}  // namespace
