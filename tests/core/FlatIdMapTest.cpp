#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/FlatIdMap.h"

namespace {

// Every id of the model is found with its value, and the sizes agree.
void ExpectSame(const FlatIdMap<int>& map, const std::unordered_map<int, int>& model) {
  ASSERT_EQ(map.Size(), model.size());
  for (const auto& [id, value] : model) {
    const int* found = map.Find(id);
    ASSERT_NE(found, nullptr) << "id " << id;
    EXPECT_EQ(*found, value) << "id " << id;
  }
}

TEST(FlatIdMap, EmptyMapFindsNothingAndErasesNothing) {
  FlatIdMap<int> map;
  EXPECT_EQ(map.Find(0), nullptr);
  EXPECT_EQ(map.Find(-7), nullptr);
  EXPECT_FALSE(map.Erase(3));
  map.Clear();
  EXPECT_TRUE(map.Empty());
}

TEST(FlatIdMap, InsertFindOverwriteAndErase) {
  FlatIdMap<int> map;
  map[400001] = 5;
  map[-2] = 6;
  map[0] = 7;
  EXPECT_EQ(map.Size(), 3u);
  EXPECT_EQ(*map.Find(400001), 5);
  EXPECT_EQ(*map.Find(-2), 6);
  EXPECT_EQ(*map.Find(0), 7);
  EXPECT_EQ(map.Find(400002), nullptr);
  map[400001] = 9;  // the kept entry takes the new value
  EXPECT_EQ(map.Size(), 3u);
  EXPECT_EQ(*map.Find(400001), 9);
  EXPECT_EQ(map[12], 0);  // a new id reads as a value-initialised entry
  EXPECT_EQ(map.Size(), 4u);
  EXPECT_TRUE(map.Erase(-2));
  EXPECT_FALSE(map.Erase(-2));
  EXPECT_EQ(map.Find(-2), nullptr);
  EXPECT_EQ(map.Size(), 3u);
}

// Random inserts and erases over a narrow id range (long probe runs, many erases inside them)
// and over the full int range, checked against std::unordered_map after every step.
TEST(FlatIdMap, AgreesWithUnorderedMapUnderRandomChanges) {
  for (const auto& [low, high] : {std::pair{0, 300}, std::pair{INT32_MIN, INT32_MAX}}) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> ids(low, high);
    FlatIdMap<int> map;
    std::unordered_map<int, int> model;
    std::vector<int> seen;
    for (int step = 0; step < 5000; ++step) {
      const bool erase = !seen.empty() && random() % 3 == 0;
      if (erase) {
        const int id = seen[random() % seen.size()];
        EXPECT_EQ(map.Erase(id), model.erase(id) == 1) << "id " << id;
      } else {
        const int id = ids(random);
        map[id] = step;
        model[id] = step;
        seen.push_back(id);
      }
      ExpectSame(map, model);
      if (HasFailure()) return;
    }
  }
}

// The smallest power of two, at least 8, that count entries fill at most three quarters.
std::size_t ArrayFor(std::size_t count) {
  std::size_t size = 8;
  while (count * 4 > size * 3) size *= 2;
  return size;
}

// The array an insert leaves: a new id that would fill more than three quarters grows the
// array to the one for twice the new count; an id already in the map never grows it, even
// when the map stands at the limit.
std::size_t CapacityAfterNewId(std::size_t capacity, std::size_t count) {
  if ((count + 1) * 4 <= capacity * 3) return capacity;
  return std::max(capacity, ArrayFor((count + 1) * 2));
}

// Ids inserted through operator[] (new ones and ones already in, across growths, after a clear
// and after a reserve) leave the contents and the array an insert that first looks the id up
// and then places it would.
TEST(FlatIdMap, InsertKeepsContentsAndCapacityAcrossGrowths) {
  struct Case {
    const char* name;
    std::vector<int> ids;
    std::size_t reserve;
  };
  std::vector<Case> cases = {
      {"six fill eight, the same six again stay in eight", {1, 2, 3, 4, 5, 6, 1, 6, 3, 7}, 0},
      {"ascending ids across three growths", {}, 0},
      {"repeats from a narrow range", {}, 0},
      {"reserved, then past the reserve", {}, 100},
  };
  for (int i = 0; i < 200; ++i) cases[1].ids.push_back(400000 + i);
  std::mt19937 random(5);
  for (int i = 0; i < 2000; ++i) cases[2].ids.push_back(static_cast<int>(random() % 90) - 45);
  for (int i = 0; i < 150; ++i) cases[3].ids.push_back(i * 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool cleared : {false, true}) {
      FlatIdMap<int> map;
      std::size_t capacity = 0;
      if (cleared) {  // a cleared map keeps its array and fills as a new one
        for (int id = 0; id < 40; ++id) map[id] = id;
        map.Clear();
        capacity = map.Capacity();
      }
      if (c.reserve != 0) {
        map.Reserve(c.reserve);
        capacity = std::max(capacity, ArrayFor(c.reserve));
      }
      std::unordered_map<int, int> model;
      for (std::size_t step = 0; step < c.ids.size(); ++step) {
        const int id = c.ids[step];
        if (model.count(id) == 0) capacity = CapacityAfterNewId(capacity, model.size());
        map[id] += static_cast<int>(step) + 1;
        model[id] += static_cast<int>(step) + 1;
        ASSERT_EQ(map.Capacity(), capacity) << "step " << step << " id " << id;
      }
      ExpectSame(map, model);
    }
  }
}

TEST(FlatIdMap, ClearEmptiesAndTheMapFillsAgain) {
  FlatIdMap<int> map;
  map.Reserve(1000);
  for (int i = 0; i < 1000; ++i) map[400000 + i] = i;
  EXPECT_EQ(map.Size(), 1000u);
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.Find(400010), nullptr);
  for (int i = 0; i < 1000; i += 2) map[400000 + i] = -i;
  EXPECT_EQ(map.Size(), 500u);
  EXPECT_EQ(*map.Find(400010), -10);
  EXPECT_EQ(map.Find(400011), nullptr);
}

}  // namespace
