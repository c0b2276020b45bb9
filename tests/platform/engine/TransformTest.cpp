#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VectorMath.h"
#include "platform/engine/WatchedPoses.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

class TransformTest : public testing::Test {
 protected:
  // a > b > c, each moved, turned and scaled, and d a root of its own.
  void SetUp() override {
    a = GameObject::Create("a");
    b = GameObject::Create("b");
    c = GameObject::Create("c");
    d = GameObject::Create("d");
    b->transform().SetParent(&a->transform(), false);
    c->transform().SetParent(&b->transform(), false);
    a->transform().SetLocalPosition({10, 2, -3});
    a->transform().SetLocalEulerAngles({10, 30, 5});
    a->transform().SetLocalScale({2, 2, 2});
    b->transform().SetLocalPosition({0, 1, 4});
    b->transform().SetLocalEulerAngles({0, 45, 0});
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetLocalScale({1, 3, 1});
    d->transform().SetLocalPosition({-5, 0, 7});
    d->transform().SetLocalEulerAngles({0, 0, 90});
  }

  // What a walk up the chain makes: the parents' local matrices, rotations and scales multiplied
  // from the root down.
  static void ExpectFresh(const Transform& t, const std::string& step) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parent()) chain.insert(chain.begin(), p);
    glm::mat4 world = chain.front()->localMatrix();
    glm::quat rotation = chain.front()->localRotation();
    glm::vec3 scale = chain.front()->localScale();
    glm::mat4 parentWorld(1.0f);
    for (std::size_t i = 1; i < chain.size(); ++i) {
      parentWorld = world;
      world = world * chain[i]->localMatrix();
      rotation = rotation * chain[i]->localRotation();
      scale = scale * chain[i]->localScale();
    }
    EXPECT_EQ(t.localToWorldMatrix(), world) << step;
    EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(world)) << step;
    EXPECT_EQ(t.rotation(), rotation) << step;
    EXPECT_EQ(t.lossyScale(), scale) << step;
    const glm::vec3 position =
        chain.size() > 1 ? glm::vec3(parentWorld * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
    EXPECT_EQ(t.position(), position) << step;
  }

  engine::Engine eng;
  Ref<GameObject> a, b, c, d;
};

TEST_F(TransformTest, AKeptWorldPoseFollowsEveryChangeOfItsOwnAndAbove) {
  const auto after = [&](const std::string& step, const std::function<void()>& change) {
    for (const auto& t : {a, b, c, d}) ExpectFresh(t->transform(), "before: " + step);  // all kept
    change();
    for (const auto& t : {a, b, c, d}) ExpectFresh(t->transform(), step);
  };
  after("root moved", [&] { a->transform().SetLocalPosition({1, 1, 1}); });
  after("root turned", [&] { a->transform().SetLocalRotation(engine::EulerRotation({0, 90, 20})); });
  after("root scaled", [&] { a->transform().SetLocalScale({1, 0.5f, 4}); });
  after("middle placed in the world", [&] { b->transform().SetPosition({3, -2, 8}); });
  after("middle turned in the world", [&] { b->transform().SetRotation(engine::EulerRotation({15, 0, 0})); });
  after("middle turned by angles", [&] { b->transform().SetEulerAngles({0, 10, 70}); });
  after("own angles", [&] { c->transform().SetLocalEulerAngles({5, 5, 5}); });
  after("middle hung below another root, world pose kept",
        [&] { b->transform().SetParent(&d->transform()); });
  after("that root moved", [&] { d->transform().SetLocalPosition({0, 9, 0}); });
  after("middle made a root, local values kept", [&] { b->transform().SetParent(nullptr, false); });
  after("middle hung back, local values kept", [&] { b->transform().SetParent(&a->transform(), false); });
  after("leaf hung below the other root", [&] { c->transform().SetParent(&d->transform(), false); });
}

// The local matrix, and the world matrix made from it below a turned and scaled parent, hold the
// bits of the translation, rotation and scale matrices multiplied in full, for poses without a
// turn or a scale (at -0, tiny, huge, infinite and NaN positions) and for ones a bit off them.
TEST_F(TransformTest, TheLocalMatrixHasTheBitsOfTheFullProductForEveryPose) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float huge = std::numeric_limits<float>::max();
  const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
  const std::vector<glm::vec3> positions = {{0, 0, 0},      {-0.0f, -0.0f, -0.0f}, {1, -2, 3},
                                            {-5, 0, -0.0f}, {tiny, -tiny, 0},      {huge, -huge, 1e-30f},
                                            {inf, 0, 0},    {0, -inf, 0},          {0, 0, nan},
                                            {-0.0f, 60, 0}};
  const std::vector<std::pair<glm::quat, glm::vec3>> turnsAndScales = {
      {none, glm::vec3(1.0f)},
      {glm::quat(1.0f, -0.0f, 0.0f, 0.0f), glm::vec3(1.0f)},  // the same turn, other bits
      {glm::quat(-1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f)},
      {glm::quat(1.0f, 0.0f, 0.0f, tiny), glm::vec3(1.0f)},
      {engine::EulerRotation({0, 0, 0}), glm::vec3(1.0f)},
      {engine::EulerRotation({0, 90, 0}), glm::vec3(1.0f)},
      {none, glm::vec3(1.0f, 1.0f, -1.0f)},
      {none, glm::vec3(1.0f, -0.0f, 1.0f)},
      {none, glm::vec3(1.0f, std::nextafter(1.0f, 2.0f), 1.0f)},
      {none, glm::vec3(2.0f)}};
  const auto sameBits = [](const glm::mat4& x, const glm::mat4& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
  };
  Transform& leaf = c->transform();
  for (std::size_t i = 0; i < turnsAndScales.size(); ++i) {
    const auto& [turn, scale] = turnsAndScales[i];
    for (std::size_t j = 0; j < positions.size(); ++j) {
      const glm::vec3& position = positions[j];
      leaf.SetLocalPosition(position);
      leaf.SetLocalRotation(turn);
      leaf.SetLocalScale(scale);
      const glm::mat4 full = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(turn) *
                             glm::scale(glm::mat4(1.0f), scale);
      const std::string pose = "turn and scale " + std::to_string(i) + ", position " + std::to_string(j);
      EXPECT_TRUE(sameBits(leaf.localMatrix(), full)) << pose;
      EXPECT_TRUE(sameBits(leaf.localToWorldMatrix(), b->transform().localToWorldMatrix() * full)) << pose;
    }
  }
}

// Below parents whose world matrices hold signed zeros, tiny, huge, infinite and NaN entries, the
// world matrix of a child that only moves (and of its own child) holds the bits of its parent's
// world matrix times its local matrix in full, as for a child that turns or scales, and the points
// taken through those poses hold the bits of glm's product of the matrix and the point.
TEST_F(TransformTest, AWorldBelowAnyParentHasTheBitsOfTheFullProduct) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float huge = std::numeric_limits<float>::max();
  const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
  struct Pose {
    glm::vec3 position;
    glm::quat turn;
    glm::vec3 scale;
  };
  const Pose parents[] = {
      {{1, 2, 3}, none, glm::vec3(1.0f)},
      {{-0.0f, -0.0f, -0.0f}, none, glm::vec3(1.0f)},
      {{0, 0, 0}, none, glm::vec3(-0.0f)},
      {{-1, 0, -0.0f}, none, glm::vec3(-0.0f, 1.0f, -1.0f)},
      {{0, 0, 0}, engine::EulerRotation({0, 180, 0}), glm::vec3(-0.0f, -0.0f, -1.0f)},
      {{3, 0, 1}, engine::EulerRotation({90, 0, 0}), glm::vec3(-0.0f, 2.0f, -0.0f)},
      {{0, 0, 0}, none, glm::vec3(tiny, -tiny, 1.0f)},
      {{huge, -huge, 0}, none, glm::vec3(huge, 1.0f, -huge)},
      {{0, 0, 0}, none, glm::vec3(inf, 1.0f, 1.0f)},
      {{0, -inf, 0}, none, glm::vec3(1.0f)},
      {{nan, 0, 0}, none, glm::vec3(1.0f)},
      {{0, 0, 0}, glm::quat(nan, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f)},
  };
  const Pose children[] = {
      {{0, 0, 0}, none, glm::vec3(1.0f)},
      {{-0.0f, -0.0f, -0.0f}, none, glm::vec3(1.0f)},
      {{1, -2, 3}, none, glm::vec3(1.0f)},
      {{-0.0f, 0, 5}, none, glm::vec3(1.0f)},
      {{huge, 0, -tiny}, none, glm::vec3(1.0f)},
      {{0, inf, 0}, none, glm::vec3(1.0f)},
      {{2, 0, 0}, engine::EulerRotation({0, 90, 0}), glm::vec3(1.0f)},
      {{0, 1, 0}, none, glm::vec3(1.0f, -0.0f, 1.0f)},
  };
  const auto sameBits = [](const glm::mat4& x, const glm::mat4& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
  };
  Transform& parent = d->transform();
  Transform& child = b->transform();
  Transform& grandchild = c->transform();
  child.SetParent(&parent, false);
  grandchild.SetLocalPosition({-0.0f, 4, 0});
  grandchild.SetLocalRotation(none);
  grandchild.SetLocalScale(glm::vec3(1.0f));
  for (std::size_t i = 0; i < std::size(parents); ++i) {
    parent.SetLocalPosition(parents[i].position);
    parent.SetLocalRotation(parents[i].turn);
    parent.SetLocalScale(parents[i].scale);
    for (std::size_t j = 0; j < std::size(children); ++j) {
      child.SetLocalPosition(children[j].position);
      child.SetLocalRotation(children[j].turn);
      child.SetLocalScale(children[j].scale);
      const glm::mat4 below = parent.localToWorldMatrix() * child.localMatrix();
      const std::string pose = "parent " + std::to_string(i) + ", child " + std::to_string(j);
      EXPECT_TRUE(sameBits(child.localToWorldMatrix(), below)) << pose;
      EXPECT_TRUE(sameBits(grandchild.localToWorldMatrix(), below * grandchild.localMatrix())) << pose;
      // The points taken through the kept poses, as glm's product of the matrix and the point.
      const glm::vec4 point(children[j].position, 1.0f);
      EXPECT_TRUE(engine::SameBits(grandchild.position(),
                                   glm::vec3(below * glm::vec4(grandchild.localPosition(), 1.0f))))
          << pose;
      EXPECT_TRUE(engine::SameBits(child.TransformPoint(point), glm::vec3(below * point))) << pose;
      EXPECT_TRUE(
          engine::SameBits(child.InverseTransformPoint(point), glm::vec3(child.worldToLocalMatrix() * point)))
          << pose;
    }
  }
}

// A world rotation set below a parent keeps the bits of the parent's inverse times the value,
// for parents without a turn (zeros of either sign) and ones a bit off it, and for values with
// -0, tiny, huge, infinite and NaN components.
TEST_F(TransformTest, AWorldRotationBelowAParentHasTheBitsOfTheInverseProductForEveryValue) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float huge = std::numeric_limits<float>::max();
  const std::vector<glm::quat> parents = {{1.0f, 0.0f, 0.0f, 0.0f},
                                          {1.0f, -0.0f, 0.0f, -0.0f},  // no turn, other bits
                                          {-1.0f, 0.0f, 0.0f, 0.0f},
                                          {1.0f, 0.0f, tiny, 0.0f},
                                          {std::nextafter(1.0f, 2.0f), 0.0f, 0.0f, 0.0f},
                                          engine::EulerRotation({0, 90, 0}),
                                          engine::EulerRotation({10, 20, 30})};
  const std::vector<glm::quat> values = {
      {1.0f, 0.0f, 0.0f, 0.0f},  {-0.0f, 1.0f, 0.0f, 0.0f},   {1.0f, -0.0f, 0.0f, 0.0f},
      {0.0f, 0.0f, 0.0f, -0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},    {-1.0f, 0.0f, 0.0f, 0.0f},
      {tiny, -tiny, 0.5f, 1.0f}, {huge, -huge, 1e-30f, 0.0f}, {inf, 0.0f, 0.0f, 0.0f},
      {0.0f, 0.0f, -inf, 0.0f},  {0.0f, nan, 0.0f, 0.0f},     engine::EulerRotation({0, 0, 45})};
  const auto sameBits = [](const glm::quat& x, const glm::quat& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
  };
  Transform& parent = d->transform();
  Transform& child = c->transform();
  child.SetParent(&parent, false);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    parent.SetLocalRotation(parents[i]);
    for (std::size_t j = 0; j < values.size(); ++j) {
      child.SetLocalRotation(glm::quat(0.5f, 0.5f, 0.5f, 0.5f));  // another value before each
      child.SetRotation(values[j]);
      const glm::quat full = glm::inverse(parents[i]) * values[j];
      EXPECT_TRUE(sameBits(child.localRotation(), full)) << "parent " << i << ", value " << j;
    }
  }
  child.SetParent(nullptr, false);  // a root takes the value as it is
  child.SetRotation(values[1]);
  EXPECT_TRUE(sameBits(child.localRotation(), values[1]));
}

TEST_F(TransformTest, ACopyUnderAParentTakesItsPoseFromThatParent) {
  ExpectFresh(c->transform(), "kept");
  auto copy = GameObject::Instantiate(b, &d->transform());
  ExpectFresh(copy->transform(), "copy");
  ExpectFresh(*copy->transform().GetChild(0).Get(), "copied child");
  d->transform().SetLocalScale({3, 3, 3});
  ExpectFresh(*copy->transform().GetChild(0).Get(), "copied child after its root scaled");
}

TEST_F(TransformTest, TheWorldVersionGrowsWithAChangeAboveAndStaysWithoutOne) {
  const auto first = c->transform().worldVersion();
  EXPECT_EQ(c->transform().worldVersion(), first);
  d->transform().SetLocalPosition({1, 2, 3});  // another tree
  EXPECT_EQ(c->transform().worldVersion(), first);
  a->transform().SetLocalScale({1, 1, 1});
  const auto second = c->transform().worldVersion();
  EXPECT_NE(second, first);
  c->transform().SetParent(&d->transform(), false);
  EXPECT_NE(c->transform().worldVersion(), second);
}

// The count of watched poses moves when the kept pose of a watched transform goes stale, through
// its own change or one above it, and not for poses nobody watches.
TEST_F(TransformTest, TheWatchedCountMovesWhenAWatchedPoseGoesStaleAndOnlyThen) {
  c->transform().Watch();
  const struct {
    const char* step;
    bool moves;
    std::function<void()> change;
  } rows[] = {
      {"nothing", false, [] {}},
      {"an unwatched root elsewhere moved", false,
       [&] {
         d->transform().SetLocalPosition({1, 2, 3});
       }},
      {"the watched leaf moved", true,
       [&] {
         c->transform().SetLocalPosition({2, 0, 0});
       }},
      {"the watched leaf set to the position it has", true,
       [&] { c->transform().SetLocalPosition(c->transform().localPosition()); }},
      {"its parent turned", true,
       [&] {
         b->transform().SetLocalEulerAngles({0, 20, 0});
       }},
      {"its root scaled", true,
       [&] {
         a->transform().SetLocalScale({1, 1, 1});
       }},
      {"it hung below the other root", true, [&] { c->transform().SetParent(&d->transform(), false); }},
      {"that root moved", true,
       [&] {
         d->transform().SetLocalPosition({0, 9, 0});
       }},
      {"its old root moved", false,
       [&] {
         a->transform().SetLocalPosition({4, 4, 4});
       }},
      {"an unwatched leaf below the same root moved", false,
       [&] {
         b->transform().SetParent(&d->transform(), false);
         (void)c->transform().worldVersion();
         b->transform().SetLocalPosition({0, 0, 1});
       }},
  };
  for (const auto& row : rows) {
    for (const auto& t : {a, b, c, d}) (void)t->transform().worldVersion();  // every pose kept
    const std::uint64_t before = engine::WatchedPoses::count();
    row.change();
    EXPECT_EQ(engine::WatchedPoses::count() != before, row.moves) << row.step;
  }
}

// A visit of the children reads the same transforms, in the same order, as GetChild does, after
// each change of the child list: children added, moved among their siblings, one made inactive
// (still visited), one hung elsewhere, and none at all.
TEST_F(TransformTest, VisitingTheChildrenReadsTheChildListAsGetChildDoes) {
  Transform& parent = d->transform();
  std::vector<Ref<GameObject>> kids;
  for (const char* name : {"k0", "k1", "k2", "k3"}) {
    kids.push_back(GameObject::Create(name));
    kids.back()->transform().SetParent(&parent, false);
  }
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"added", [] {}},
      {"moved to the front", [&] { kids[2]->transform().SetAsFirstSibling(); }},
      {"moved to place 1", [&] { kids[0]->transform().SetSiblingIndex(1); }},
      {"moved to the back", [&] { kids[3]->transform().SetAsLastSibling(); }},
      {"one inactive", [&] { kids[1]->SetActive(false); }},
      {"one hung elsewhere", [&] { kids[0]->transform().SetParent(&a->transform(), false); }},
      {"all hung elsewhere",
       [&] {
         for (const auto& kid : kids) kid->transform().SetParent(&a->transform(), false);
       }},
  };
  for (const auto& [step, change] : steps) {
    change();
    std::vector<const Transform*> byIndex;
    for (int i = 0; i < parent.childCount(); ++i) byIndex.push_back(parent.GetChild(i).Get());
    std::vector<const Transform*> visited;
    parent.VisitChildren([&visited](Transform& child) { visited.push_back(&child); });
    EXPECT_EQ(visited, byIndex) << step;
    for (const Transform* child : visited) EXPECT_EQ(child->parent(), &parent) << step;
  }
  EXPECT_EQ(parent.childCount(), 0);
  int leafVisits = 0;
  c->transform().VisitChildren([&leafVisits](Transform&) { ++leafVisits; });
  EXPECT_EQ(leafVisits, 0);
}

// A root hung below a parent with its world pose kept takes, bit for bit, the local values its
// world pose gives below that parent, whether its pose was worked out before or never read (a
// copy just made), and what hangs below it follows.
// Putting an object last among its siblings (children of a parent, or the scene's roots) leaves
// the same order as putting it at the index of the list's size, from every place in the list.
TEST_F(TransformTest, PuttingAnObjectLastMovesOnlyItToTheBack) {
  for (const bool roots : {false, true}) {
    for (int moved = 0; moved < 5; ++moved) {
      SCOPED_TRACE(std::string(roots ? "root " : "child ") + std::to_string(moved));
      auto parent = GameObject::Create("parent");
      std::vector<Ref<GameObject>> kids;
      for (int i = 0; i < 5; ++i) {
        kids.push_back(GameObject::Create("k" + std::to_string(i)));
        if (!roots) kids.back()->transform().SetParent(&parent->transform(), false);
      }
      auto order = [&] {
        std::vector<int> at;
        for (const auto& kid : kids) at.push_back(kid->transform().GetSiblingIndex());
        return at;
      };
      kids[moved]->transform().SetSiblingIndex(1000);
      const std::vector<int> expected = order();
      kids[moved]->transform().SetSiblingIndex(moved == 0 ? 1 : 0);  // elsewhere again
      kids[moved]->transform().SetAsLastSibling();
      EXPECT_EQ(order(), expected);
      EXPECT_EQ(kids[moved]->transform().GetSiblingIndex(), expected[moved]);
      kids[moved]->transform().SetAsLastSibling();  // already last
      EXPECT_EQ(order(), expected);
    }
  }
}

// Putting two objects last together leaves the order of putting the first and then the second
// last, for every pair of places among children and among roots (next to each other or not, in
// either order, the same object twice), and for a root with one of its children.
TEST_F(TransformTest, PuttingTwoObjectsLastLeavesTheOrderOfTwoSingleMoves) {
  struct Set {
    Ref<GameObject> parent;
    std::vector<Ref<GameObject>> kids;
  };
  auto make = [](bool roots) {
    Set set{GameObject::Create("parent"), {}};
    for (int i = 0; i < 5; ++i) {
      set.kids.push_back(GameObject::Create("k" + std::to_string(i)));
      if (!roots) set.kids.back()->transform().SetParent(&set.parent->transform(), false);
    }
    set.kids[3]->transform().SetAsFirstSibling();  // not in the order made
    return set;
  };
  // The set's objects by their place among their siblings.
  auto order = [](const Set& set) {
    std::vector<std::pair<int, std::string>> at;
    for (const auto& kid : set.kids) at.emplace_back(kid->transform().GetSiblingIndex(), kid->name());
    std::sort(at.begin(), at.end());
    std::vector<std::string> names;
    for (const auto& [index, name] : at) names.push_back(name);
    return names;
  };
  for (const bool roots : {false, true}) {
    for (int first = 0; first < 5; ++first) {
      for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(std::string(roots ? "roots " : "children ") + std::to_string(first) + " " +
                     std::to_string(second));
        Set singly = make(roots);
        singly.kids[first]->transform().SetAsLastSibling();
        singly.kids[second]->transform().SetAsLastSibling();
        Set together = make(roots);
        together.kids[first]->transform().SetAsLastSiblingWith(together.kids[second]->transform());
        EXPECT_EQ(order(together), order(singly));
        // Again from where they now stand (next to each other at the end, unless the same).
        together.kids[first]->transform().SetAsLastSiblingWith(together.kids[second]->transform());
        singly.kids[first]->transform().SetAsLastSibling();
        singly.kids[second]->transform().SetAsLastSibling();
        EXPECT_EQ(order(together), order(singly));
      }
    }
  }
  // A root and its own child stand in different lists: each goes last in its own.
  auto root = GameObject::Create("root");
  auto other = GameObject::Create("other");
  auto child = GameObject::Create("child");
  auto sibling = GameObject::Create("sibling");
  child->transform().SetParent(&root->transform(), false);
  sibling->transform().SetParent(&root->transform(), false);
  root->transform().SetAsLastSiblingWith(child->transform());
  EXPECT_EQ(root->transform().GetSiblingIndex(), engine::SceneManager::GetActiveScene().rootCount() - 1);
  EXPECT_LT(other->transform().GetSiblingIndex(), root->transform().GetSiblingIndex());
  EXPECT_EQ(child->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(sibling->transform().GetSiblingIndex(), 0);
}

TEST_F(TransformTest, ARootHungWithItsWorldPoseKeptTakesTheLocalValuesOfThatPose) {
  struct Case {
    std::string name;
    bool readBefore;  // its world pose (and its child's) worked out before it is hung
    Transform* parent;
  };
  const std::vector<Case> cases = {
      {"fresh root below a turned and scaled leaf", false, &c->transform()},
      {"kept root below a turned and scaled leaf", true, &c->transform()},
      {"fresh root below the middle", false, &b->transform()},
      {"kept root below a plain root", true, &d->transform()},
  };
  for (const auto& one : cases) {
    auto root = GameObject::Create("root " + one.name);
    auto child = GameObject::Create("child");
    child->transform().SetParent(&root->transform(), false);
    child->transform().SetLocalPosition({0.5f, -1, 2});
    root->transform().SetLocalPosition({3, -7, 11});
    root->transform().SetLocalEulerAngles({20, 130, -15});
    root->transform().SetLocalScale({2, 0.5f, 3});
    Transform& t = root->transform();
    const glm::vec3 position = t.localPosition();
    const glm::quat rotation = t.localRotation();
    const glm::vec3 scale = t.localScale();
    std::uint64_t version = 0;
    if (one.readBefore) {
      version = t.worldVersion();
      ExpectFresh(child->transform(), "before: " + one.name);
    }
    t.SetParent(one.parent);
    const Transform& p = *one.parent;
    EXPECT_EQ(t.localPosition(), glm::vec3(p.worldToLocalMatrix() * glm::vec4(position, 1.0f))) << one.name;
    EXPECT_EQ(t.localRotation(), glm::inverse(p.rotation()) * rotation) << one.name;
    const glm::vec3 parentScale = p.lossyScale();
    EXPECT_EQ(t.localScale(),
              glm::vec3(scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z))
        << one.name;
    if (one.readBefore) {
      EXPECT_NE(t.worldVersion(), version) << one.name;
    }
    ExpectFresh(t, one.name);
    ExpectFresh(child->transform(), "child: " + one.name);
  }
}

// A camera's kept view and projection against a new camera made with the same pose and lens.
TEST_F(TransformTest, ACameraProjectsAfterEachChangeAsANewCameraWould) {
  auto rig = GameObject::Create("rig");
  auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->transform().SetParent(&rig->transform(), false);
  camera->transform().SetLocalPosition({3, 20, -30});
  camera->transform().SetLocalRotation(engine::LookRotation(glm::vec3(-3, -20, 30)));
  const glm::vec3 target(2, 1, 4);
  const auto expectLikeNew = [&](const std::string& step) {
    auto fresh = GameObject::Create("fresh")->AddComponent<engine::Camera>();
    fresh->transform().SetPosition(camera->transform().position());
    fresh->transform().SetRotation(camera->transform().rotation());
    fresh->SetFieldOfView(camera->fieldOfView());
    fresh->SetNearClipPlane(camera->nearClipPlane());
    fresh->SetFarClipPlane(camera->farClipPlane());
    fresh->SetRect(camera->rect());
    EXPECT_EQ(camera->worldToCameraMatrix(), fresh->worldToCameraMatrix()) << step;
    EXPECT_EQ(camera->projectionMatrix(), fresh->projectionMatrix()) << step;
    EXPECT_EQ(camera->WorldToScreenPoint(target), fresh->WorldToScreenPoint(target)) << step;
  };
  const auto after = [&](const std::string& step, const std::function<void()>& change) {
    change();
    expectLikeNew(step);
  };
  expectLikeNew("first");
  after("moved", [&] { camera->transform().SetLocalPosition({0, 15, -20}); });
  after("its parent turned", [&] { rig->transform().SetLocalEulerAngles({0, 30, 0}); });
  after("its parent moved", [&] { rig->transform().SetPosition({4, 0, 4}); });
  after("field of view", [&] { camera->SetFieldOfView(40.0f); });
  after("near plane", [&] { camera->SetNearClipPlane(1.0f); });
  after("far plane", [&] { camera->SetFarClipPlane(200.0f); });
  after("viewport", [&] { camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f}); });
  after("screen", [&] { engine::Screen::SetResolution(1024, 768); });
  engine::Screen::SetResolution(1136, 640);
}

// A hanging that would make a cycle (below itself or below one of its own descendants) is refused
// and logged, the tree left as it was, whether the object has children or none; any other
// hanging goes through, a childless object's too.
TEST_F(TransformTest, AHangingThatWouldMakeACycleIsRefusedWithOrWithoutChildren) {
  struct Case {
    const char* name;
    char child, parent;  // of the fixture's objects
    bool refused;
  };
  const Case cases[] = {
      {"a root below its grandchild", 'a', 'c', true},
      {"a root below its child", 'a', 'b', true},
      {"an object with children below itself", 'b', 'b', true},
      {"a childless object below itself", 'c', 'c', true},
      {"a childless root below a leaf", 'd', 'c', false},
      {"a childless leaf below another root", 'c', 'd', false},
  };
  for (const Case& k : cases) {
    SetUp();
    const auto object = [&](char name) -> Transform& {
      const Ref<GameObject>* all[] = {&a, &b, &c, &d};
      return (*all[name - 'a'])->transform();
    };
    Transform& child = object(k.child);
    Transform& parent = object(k.parent);
    Transform* const before = child.parent();
    engine::LogCapture log;
    child.SetParent(&parent, false);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "cannot hang below itself"), k.refused) << k.name;
    EXPECT_EQ(child.parent(), k.refused ? before : &parent) << k.name;
    for (const Transform* t = &parent; t; t = t->parent()) ASSERT_NE(t->parent(), &parent) << k.name;
  }
}

}  // namespace
