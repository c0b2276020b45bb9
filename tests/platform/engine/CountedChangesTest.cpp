#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/CountedChanges.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WatchedPoses.h"

namespace {

using engine::CountedRef;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// A counted handle assigned in every way it is assigned: from a handle kept by the caller (which
// keeps its target), from a temporary or a handle moved in (taken over: the moved one is left
// empty), from another counted handle, from an address and by a reset. Each assignment counts
// exactly when it names another target, and the handle then names the target assigned, and
// stops naming it once its object is destroyed.
TEST(CountedRefTest, AnAssignmentCountsExactlyWhenItNamesAnotherTargetHoweverItIsGiven) {
  engine::Engine eng;
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  Transform* const ta = &a->transform();
  Transform* const tb = &b->transform();
  const Ref<Transform> keptA(ta);
  CountedRef<Transform> keptB;
  keptB = Ref<Transform>(tb);

  struct Step {
    std::string name;
    std::function<void(CountedRef<Transform>&)> assign;
    Transform* target;  // named afterwards
    bool counts;
  };
  const std::vector<Step> steps = {
      {"a kept handle to a", [&](CountedRef<Transform>& r) { r = keptA; }, ta, true},
      {"the same again", [&](CountedRef<Transform>& r) { r = keptA; }, ta, false},
      {"a temporary to a", [&](CountedRef<Transform>& r) { r = Ref<Transform>(ta); }, ta, false},
      {"a temporary to b", [&](CountedRef<Transform>& r) { r = Ref<Transform>(tb); }, tb, true},
      {"a moved handle to a",
       [&](CountedRef<Transform>& r) {
         Ref<Transform> moved(ta);
         r = std::move(moved);
         EXPECT_FALSE(moved);  // NOLINT: taken over
       },
       ta, true},
      {"a counted handle to b", [&](CountedRef<Transform>& r) { r = keptB; }, tb, true},
      {"a reset", [](CountedRef<Transform>& r) { r.Reset(); }, nullptr, true},
      {"a reset again", [](CountedRef<Transform>& r) { r.Reset(); }, nullptr, false},
      {"an address of b", [&](CountedRef<Transform>& r) { r = tb; }, tb, true},
      {"a moved handle to b",
       [&](CountedRef<Transform>& r) {
         Ref<Transform> moved(tb);
         r = std::move(moved);
       },
       tb, false},
  };
  CountedRef<Transform> r;
  for (const Step& step : steps) {
    const std::uint64_t before = engine::WatchedPoses::count();
    step.assign(r);
    EXPECT_EQ(r.Get(), step.target) << step.name;
    EXPECT_EQ(engine::WatchedPoses::count() != before, step.counts) << step.name;
    EXPECT_EQ(keptA.Get(), ta) << step.name;  // what was assigned from stays as it was
    EXPECT_EQ(keptB.Get(), tb) << step.name;
  }
  CountedRef<Transform> copy;
  copy = r;
  GameObject::Destroy(b);
  eng.Advance(0.1);
  EXPECT_FALSE(r);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(keptB);
  EXPECT_EQ(keptA.Get(), ta);
}

}  // namespace
