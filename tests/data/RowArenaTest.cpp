/*
 * Checks a RowArena in its two uses: raw blocks taken with allocate, and rows made with Make that
 * are shared through handles. Both tests get their arena from New and give it back with Release.
 * The row type counts its destructions, which lets the second test tell the end of a row apart
 * from the end of the arena's own hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/RowArena.h"

namespace {

// A row that counts its destructions.
struct CountedRow {
  ~CountedRow() {
    // The counter is set after Make, so a row destroyed before that would go uncounted.
    if (destroyed) ++*destroyed;
  }
  int* destroyed = nullptr;
  std::string text = "a text too long to be held in place by the string";
};

TEST(RowArena, BlocksAreAlignedAndApartWhateverTheirSize) {
  struct Case {
    std::size_t bytes;
    std::size_t alignment;
  };
  const Case cases[] = {{1, 1}, {24, 8}, {3, 1}, {16, 16}, {64, 64}, {20000, 8}, {7, 4}, {70000, 32}, {8, 8}};
  RowArena& arena = RowArena::New();
  std::vector<std::pair<std::byte*, std::size_t>> blocks;
  // One round asks for 90,123 bytes, so forty rounds mix tiny and large blocks over about 3.6
  // million bytes.
  for (int round = 0; round < 40; ++round) {
    for (const Case& c : cases) {
      auto* block = static_cast<std::byte*>(arena.allocate(c.bytes, c.alignment));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u) << c.bytes;
      for (std::size_t i = 0; i < c.bytes; ++i) block[i] = std::byte{0x5a};  // writable throughout
      blocks.emplace_back(block, c.bytes);
    }
  }
  // In address order, comparing neighbours is enough to show that no two blocks overlap.
  std::sort(blocks.begin(), blocks.end());
  for (std::size_t i = 1; i < blocks.size(); ++i)
    EXPECT_LE(blocks[i - 1].first + blocks[i - 1].second, blocks[i].first);
  arena.Release();
}

TEST(RowArena, ARowLivesWhileItsHandlesDoAndKeepsTheArena) {
  int destroyed = 0;
  RowArena& arena = RowArena::New();
  std::shared_ptr<CountedRow> kept = arena.Make<CountedRow>();
  kept->destroyed = &destroyed;
  std::shared_ptr<CountedRow> dropped = arena.Make<CountedRow>();
  dropped->destroyed = &destroyed;
  const std::weak_ptr<CountedRow> watch = dropped;
  dropped.reset();
  EXPECT_TRUE(watch.expired());  // each row has handles of its own, not the arena's
  EXPECT_EQ(destroyed, 1);
  arena.Release();  // the table's hold goes; the kept row holds the arena
  EXPECT_EQ(kept->text, "a text too long to be held in place by the string");
  kept.reset();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
