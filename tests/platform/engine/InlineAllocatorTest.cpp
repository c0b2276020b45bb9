/*
 * Checks a vector whose allocator can borrow a room for two strings: the first allocation that
 * fits takes the room, and one made while it is lent out, or too large for it, goes to the heap.
 * Comparing data() with the address first handed out tells the two apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/InlineAllocator.h"

namespace {

using Allocator = engine::InlineAllocator<std::string, 2>;
using List = std::vector<std::string, Allocator>;
using testing::ElementsAre;

TEST(InlineAllocator, AShortListLivesInItsRoomALongerOneAndEveryCopyOnTheHeap) {
  // Declared before the lists so that it is destroyed after them: a list still living in the room
  // destroys its strings there.
  engine::InlineRoom<std::string, 2> room;
  List list{Allocator(&room)};
  list.reserve(2);
  const std::string* inRoom = list.data();
  list.push_back("a");
  list.push_back("b");
  EXPECT_EQ(list.data(), inRoom);

  List copy = list;  // a copy has no room of its own
  EXPECT_NE(copy.data(), inRoom);
  EXPECT_THAT(copy, ElementsAre("a", "b"));

  list.push_back("c");  // outgrows the room and gives it back
  EXPECT_NE(list.data(), inRoom);
  EXPECT_THAT(list, ElementsAre("a", "b", "c"));
  List second{Allocator(&room)};
  second.reserve(1);
  EXPECT_EQ(second.data(), inRoom);
  second.emplace_back("d");
  EXPECT_THAT(second, ElementsAre("d"));
  EXPECT_THAT(copy, ElementsAre("a", "b"));
}

TEST(InlineAllocator, ARoomLentOnceGivesAnotherAskTheHeap) {
  engine::InlineRoom<std::string, 2> room;
  List first{Allocator(&room)};
  first.reserve(2);
  List second{Allocator(&room)};
  second.reserve(2);
  EXPECT_NE(first.data(), second.data());
  first.assign({"x", "y"});
  second.assign({"z"});
  EXPECT_THAT(first, ElementsAre("x", "y"));
  EXPECT_THAT(second, ElementsAre("z"));
}

}  // namespace
