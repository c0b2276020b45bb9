/*
 * Checks a doubly linked list used as a queue: nodes go in at the head and come out at the tail,
 * with Next pointing towards the tail and Ahead towards the head. Taking a node unlinks it but
 * leaves it alive, so the caller can read it or link it in again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BaseAction.h"
#include "core/CommonList.h"

namespace {

static_assert(std::is_same_v<BaseAction<>, engine::Delegate<void()>>);
static_assert(std::is_same_v<BaseAction<int>, engine::Delegate<void(int)>>);

TEST(CommonList, AddAtHeadTakeFromTail) {
  CommonList<std::string> list;
  EXPECT_EQ(list.GetTailDelNode(), nullptr);
  CommonNode<std::string>* a = list.AddheadNewNode("A");
  EXPECT_EQ(list.length, 1);
  EXPECT_EQ(a->Next, nullptr);
  EXPECT_EQ(a->Ahead, nullptr);
  CommonNode<std::string>* b = list.AddheadNewNode("B");
  EXPECT_EQ(list.length, 2);
  EXPECT_EQ(list.Head, b);
  EXPECT_EQ(list.Tail, a);
  EXPECT_EQ(b->Next, a);
  EXPECT_EQ(a->Ahead, b);

  CommonNode<std::string>* taken = list.GetTailDelNode();
  ASSERT_EQ(taken, a);
  EXPECT_EQ(taken->node, "A");
  EXPECT_EQ(taken->Ahead, b);  // keeps its own Ahead
  EXPECT_EQ(list.length, 1);
  EXPECT_EQ(list.Tail, b);
  EXPECT_EQ(b->Next, nullptr);

  EXPECT_EQ(list.GetTailDelNode(), b);
  EXPECT_EQ(list.length, 0);
  EXPECT_EQ(list.Head, nullptr);
  EXPECT_EQ(list.Tail, nullptr);
  EXPECT_EQ(list.GetTailDelNode(), nullptr);
  EXPECT_EQ(list.length, 0);
}

TEST(CommonList, NodeTakenFromTheTailCanBeLinkedAgain) {
  CommonList<int> list;
  CommonNode<int>* one = list.AddheadNewNode(1);
  list.AddheadNewNode(2);
  list.AddheadNewNode(3);
  CommonNode<int>* kept = list.GetTailDelNode();
  ASSERT_EQ(kept, one);
  // Adding 1, 2, 3 gives 3, 2, 1 from the head. Moving 1 from the tail back to the head makes 1,
  // 3, 2, which empties from the tail as 2, 3, 1.
  list.AddheadNode(kept);
  EXPECT_EQ(list.length, 3);
  EXPECT_EQ(list.Head, one);
  // A null node is ignored and not counted.
  list.AddheadNode(nullptr);
  EXPECT_EQ(list.length, 3);
  std::string order;
  while (CommonNode<int>* n = list.GetTailDelNode()) order += std::to_string(n->node);
  EXPECT_EQ(order, "231");

  // A node of the user's own, into an empty list.
  CommonNode<int> own{nullptr, nullptr, 9};
  // own is declared after list and so is destroyed first; it is taken out again below, before that
  // happens.
  list.AddheadNode(&own);
  EXPECT_EQ(list.Head, &own);
  EXPECT_EQ(list.Tail, &own);
  EXPECT_EQ(list.GetTailDelNode(), &own);
}

}  // namespace
