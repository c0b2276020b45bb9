/*
 * Watches the byte count in t_keptBlocks around TakeBlock and GiveBlock to tell a block kept by
 * the thread from one that went to the heap. Keeping a freed block raises the count, and serving
 * an ask from a kept block lowers it again. The two tests that read the count are skipped where
 * kKeepBlocks is false. The last test goes through MakeShared and checks only what a caller can
 * see, so it runs either way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/BlockCache.h"

namespace {

using engine::detail::GiveBlock;
using engine::detail::kKeepBlocks;
using engine::detail::kKeptBlockBytes;
using engine::detail::kLargestKeptBlock;
using engine::detail::t_keptBlocks;
using engine::detail::TakeBlock;

TEST(BlockCache, AFreedBlockServesTheNextAskOfItsSizeClassOnItsThread) {
  if (!kKeepBlocks) GTEST_SKIP() << "blocks go straight to the heap under a memory checker";
  struct Case {
    std::size_t freed, asked;
    bool reused;
  };
  const Case cases[] = {
      {24, 24, true},                                         // the same size
      {17, 32, true},                                         // one 16-byte class
      {32, 33, false},                                        // the next class up
      {kLargestKeptBlock, kLargestKeptBlock, true},           // the largest kept size
      {kLargestKeptBlock + 1, kLargestKeptBlock + 1, false},  // larger ones go to the heap
  };
  for (const Case& c : cases) {
    void* block = TakeBlock(c.freed);
    // Read after the take, which may itself lower the count by using a block kept earlier.
    const std::size_t before = t_keptBlocks.bytes;
    GiveBlock(block, c.freed);
    const bool kept = t_keptBlocks.bytes > before;
    void* next = TakeBlock(c.asked);
    // The address alone proves little: the heap may also hand a block just freed straight out
    // again.
    EXPECT_EQ(kept && next == block, c.reused) << c.freed << " then " << c.asked;
    if (c.reused) {
      EXPECT_EQ(t_keptBlocks.bytes, before) << c.freed << " then " << c.asked;
    }
    GiveBlock(next, c.asked);
  }
}

TEST(BlockCache, AThreadKeepsAtMostItsBoundAndItsOwnBlocksOnly) {
  if (!kKeepBlocks) GTEST_SKIP() << "blocks go straight to the heap under a memory checker";
  constexpr std::size_t kSize = 512;
  const std::size_t before = t_keptBlocks.bytes;
  std::vector<void*> blocks;
  // All blocks are taken before the first is given back, so twice the bound is offered; giving
  // each back at once would pass one block round.
  for (std::size_t i = 0; i < 2 * kKeptBlockBytes / kSize; ++i) blocks.push_back(TakeBlock(kSize));
  for (void* block : blocks) GiveBlock(block, kSize);
  EXPECT_LE(t_keptBlocks.bytes, kKeptBlockBytes);
  EXPECT_GT(t_keptBlocks.bytes, before);

  // Blocks made here and freed on another thread are kept there, and given back at its end.
  const std::size_t here = t_keptBlocks.bytes;
  std::vector<void*> moved;
  for (int i = 0; i < 100; ++i) moved.push_back(TakeBlock(kSize));
  const std::size_t afterTaking = t_keptBlocks.bytes;
  std::size_t keptThere = 0;
  std::thread other([&] {
    for (void* block : moved) GiveBlock(block, kSize);
    // Read on the thread itself, as each thread has its own count. A new thread starts with
    // nothing kept, so this is exactly 100 * 512 = 51200.
    keptThere = t_keptBlocks.bytes;
    void* again = TakeBlock(kSize);  // one of them
    EXPECT_NE(std::find(moved.begin(), moved.end(), again), moved.end());
    GiveBlock(again, kSize);
  });
  other.join();
  EXPECT_EQ(keptThere, 100 * kSize);
  EXPECT_EQ(t_keptBlocks.bytes, afterTaking);
  EXPECT_EQ(here - afterTaking, 100 * kSize);
}

TEST(BlockCache, SharedObjectsMadeAgainInKeptBlocksStartFreshAndOldHandlesStayEmpty) {
  auto first = engine::MakeShared<std::string>("first, long enough to leave the string's own room");
  std::weak_ptr<std::string> old = first;
  first.reset();
  EXPECT_TRUE(old.expired());  // the weak count holds the block: it is not handed out again
  old.reset();
  // Each handle dies at the end of its pass, so the next pass can get the same block; its text and
  // count must not carry over.
  for (int i = 0; i < 3; ++i) {
    auto made = engine::MakeShared<std::string>(std::to_string(i));
    EXPECT_EQ(*made, std::to_string(i));
    EXPECT_EQ(made.use_count(), 1);
  }
}

}  // namespace
