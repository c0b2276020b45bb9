/*
 * Checks two ways of keeping objects for reuse. Pool holds a list of instances for each prefab,
 * found by the prefab's transform, and the fixture preloads it through Init before each test.
 * ObjectPool holds loose objects up to a fixed capacity and has nothing to give until something is
 * handed back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/Pool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Ref;
using engine::Transform;

class PoolTest : public testing::Test {
 protected:
  void SetUp() override {
    tile = engine::GameObject::Create("Tile");
    road = engine::GameObject::Create("Road");
    pool = engine::GameObject::Create("Pool")->AddComponent<Pool>();
    // Tile asks for two preloaded instances and Road for none, so the tests can tell a filled list
    // from one that merely exists.
    pool->PrefabPreloadAmountInfoList = {{Ref<Transform>(&tile->transform()), 2},
                                         {Ref<Transform>(&road->transform()), 0}};
    pool->Init();
  }
  Ref<Transform> Tile() const { return Ref<Transform>(&tile->transform()); }
  // Declared before the references, so the engine exists when SetUp creates objects and outlives
  // the members below it.
  engine::Engine eng;
  Ref<engine::GameObject> tile, road;
  Ref<Pool> pool;
};

TEST_F(PoolTest, PreloadedInstancesWaitInactiveAndACountOfZeroMakesOnlyTheList) {
  auto& table = pool->PrefabInstanceDictionary();
  ASSERT_EQ(table.at(&tile->transform()).size(), 2u);
  EXPECT_TRUE(table.at(&road->transform()).empty());
  for (const auto& instance : table.at(&tile->transform())) {
    EXPECT_FALSE(instance->gameObject().activeSelf());
    EXPECT_EQ(instance->parent(), &pool->transform());
  }
}

TEST_F(PoolTest, MoreSpawnsThanPreloadedMakeNewOnesAndTheLastGivenBackComesFirst) {
  std::vector<Ref<Transform>> out;
  // Two of the three come from the preload and the third has to be made, which brings the pool's
  // children from 2 to 3.
  for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(Tile()));
  EXPECT_EQ(pool->transform().childCount(), 3);
  for (const auto& instance : out) EXPECT_TRUE(instance->gameObject().activeSelf());
  for (const auto& instance : out) pool->Despawn(instance);
  // A returned instance waits differently from a preloaded one: it is moved away instead of being
  // deactivated.
  EXPECT_EQ(out[2]->position(), glm::vec3(0, 0, Pool::kParkedZ));
  EXPECT_TRUE(out[2]->gameObject().activeSelf());  // parked, still active
  EXPECT_EQ(pool->Spawn(Tile()).Get(), out[2].Get());
  EXPECT_EQ(pool->Spawn(Tile()).Get(), out[1].Get());
  EXPECT_EQ(pool->Spawn(Tile()).Get(), out[0].Get());
  EXPECT_EQ(pool->transform().childCount(), 3);
}

TEST_F(PoolTest, AnInstanceFromElsewhereIsLeftAlone) {
  auto stranger = engine::GameObject::Create("Stranger");
  engine::LogCapture log;
  pool->Despawn(Ref<Transform>(&stranger->transform()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not made by this pool"));
  EXPECT_EQ(stranger->transform().position(), glm::vec3(0.0f));
}

TEST(ObjectPool, KeepsUpToItsCapacityDestroysTheRestAndClearKeepsThemAlive) {
  engine::Engine eng;
  ObjectPool labels(10);
  EXPECT_FALSE(labels.Spawn());
  std::vector<Ref<engine::GameObject>> made;
  for (int i = 0; i < 11; ++i) made.push_back(engine::GameObject::Create("Label"));
  for (const auto& label : made) labels.UnSpawn(label);
  eng.Step();
  EXPECT_EQ(labels.Count(), 10);
  // The eleventh label exceeds the capacity of 10. Its reference tests false once the object is
  // destroyed, although the vector still holds it.
  EXPECT_FALSE(made[10]);
  labels.Clear();
  EXPECT_EQ(labels.Count(), 0);
  EXPECT_TRUE(made[0]);
}

}  // namespace
