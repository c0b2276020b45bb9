#include <gtest/gtest.h>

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
