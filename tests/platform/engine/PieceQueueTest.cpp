#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/PieceQueue.h"

namespace {

// One piece shared by two queues reaches both whole and in order; a queue whose work wanted no
// more drops what waits and what comes later, and draining it does not wait for them.
TEST(PieceQueue, SharesPiecesAndDropsThemOnceTheWorkEnded) {
  std::string first, second;
  engine::PieceQueue a([&](std::string_view bytes) { return first.append(bytes), true; }, 8);
  engine::PieceQueue b(
      [&](std::string_view bytes) {
        second.append(bytes);
        return bytes != "stop";
      },
      8);
  for (const char* text : {"one", "stop", "two", "three and more than the bound"}) {
    const auto piece = std::make_shared<const std::string>(text);
    a.Push(piece);
    b.Push(piece);
  }
  a.Drain();
  b.Drain();
  EXPECT_EQ(first, "onestoptwothree and more than the bound");
  EXPECT_EQ(second, "onestop");
}

// A buffer comes back to its pool once the last holder lets it go, empty and with its room.
TEST(PieceQueue, PoolTakesBuffersBackOnceNoneHoldsThem) {
  engine::PiecePool pool;
  auto buffer = pool.Take();
  buffer->assign(1000, 'x');
  const std::string* room = buffer.get();
  std::shared_ptr<const std::string> held = buffer;
  buffer.reset();
  EXPECT_NE(pool.Take().get(), room);  // still held
  held.reset();
  const auto again = pool.Take();
  EXPECT_EQ(again.get(), room);
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 1000u);
}

}  // namespace
