/*
 * Casts rays at colliders placed in a fresh engine and checks which are hit, in what order and how
 * far away. The fixture builds each collider on an object of its own and reports a hit by that
 * object's name, so expectations are plain strings. Later tests cover the camera's conversion
 * between world and screen, and the vector helpers' results for degenerate input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/VectorMath.h"

namespace {

using engine::Ray;
using engine::RaycastHit;

class PhysicsTest : public testing::Test {
 protected:
  // Place and layer are set before the component is added, so the collider comes on where it will
  // be tested. The returned reference lets a test resize it, switch it off or reach its object.
  template <class C>
  engine::Ref<C> Add(const std::string& name, glm::vec3 position, int layer = 0) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<C>();
  }
  // Turns a cast into a name, or "none" when nothing is hit; the hit is read only after Raycast
  // returned true. The default mask of -1 has all its bits set, so it leaves out no layer.
  std::string Hit(const Ray& ray, float maxDistance = 1000.0f, int mask = -1) {
    RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxDistance, mask)) return "none";
    return hit.collider->gameObject().name();
  }
  engine::Engine eng;
};

TEST_F(PhysicsTest, TheNearestHitOfTheMaskedLayersWins) {
  Add<engine::BoxCollider>("near", {0, 0, 5}, 8);
  Add<engine::SphereCollider>("far", {0, 0, 10});
  auto flat = Add<engine::MeshCollider>("ground", {0, -1, 0});
  flat->size = glm::vec3(100, 0, 100);  // a plane
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};
  EXPECT_EQ(Hit(ahead), "near");
  // Clears only bit 8, the near box's layer, so the ray goes on to the sphere on layer 0.
  EXPECT_EQ(Hit(ahead, 1000.0f, ~(1 << 8)), "far");
  // The box is one unit deep and centred at z 5, so its near face at 4.5 lies past the limit of 4.
  EXPECT_EQ(Hit(ahead, 4.0f), "none");                   // beyond the distance
  EXPECT_EQ(Hit(Ray{{0, 5, 0}, {0, -1, 0}}), "ground");  // onto the plane from above
  EXPECT_EQ(Hit(Ray{{0, 0, 0}, {0, 0, 0}}), "none");     // no direction
  EXPECT_EQ(Hit(Ray{{0, 0, 5}, {0, 0, 1}}), "far");      // from inside a box it is not hit
}

TEST_F(PhysicsTest, RaycastAllGivesEveryHitOfTheMaskedLayersNearestFirst) {
  // Added before the nearer box, so that the order of the result has to come from distance and not
  // from creation.
  Add<engine::SphereCollider>("far", {0, 0, 10});
  Add<engine::BoxCollider>("near", {0, 0, 5}, 8);
  Add<engine::BoxCollider>("aside", {9, 0, 5});
  Add<engine::BoxCollider>("beyond", {0, 0, 50});
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(hit.collider->gameObject().name());
    return out;
  };
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};
  // The box at x 9 is off the ray and the one at z 50 is past the limit of 20, which leaves two.
  EXPECT_EQ(names(engine::Physics::RaycastAll(ahead, 20.0f)), (std::vector<std::string>{"near", "far"}));
  EXPECT_EQ(names(engine::Physics::RaycastAll(ahead, 20.0f, ~(1 << 8))), (std::vector<std::string>{"far"}));
  EXPECT_TRUE(engine::Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 0}}).empty());
}

// Colliders the same distance away are hit in the order they came on: switching one off and on
// puts it last, and one switched off is hit no more, whatever its place in that order.
TEST_F(PhysicsTest, CollidersAtOneDistanceAreHitInTheOrderTheyCameOn) {
  std::vector<engine::Ref<engine::BoxCollider>> boxes;
  for (const char* name : {"a", "b", "c", "d"}) boxes.push_back(Add<engine::BoxCollider>(name, {0, 0, 5}));
  auto names = [] {
    std::vector<std::string> out;
    for (const auto& hit : engine::Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}))
      out.push_back(hit.collider->gameObject().name());
    return out;
  };
  struct Step {
    int box;
    bool on;
  };
  // Each row's switches, from the order a, b, c, d.
  const std::vector<std::vector<Step>> rows = {
      {{0, false}, {0, true}},                                     // the first put last
      {{3, false}, {3, true}},                                     // the last, put last again
      {{1, false}, {2, false}, {1, true}},                         // two off, one back
      {{3, false}, {0, false}, {3, true}, {0, true}},              // off at both ends, back in turn
      {{2, false}, {2, true}, {1, false}, {1, true}, {2, false}},  // put last twice, then off
      {{0, false}, {1, false}, {2, false}, {3, false}},            // all off
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    // Read back rather than assumed, since the row before may have left another order: the first
    // row turns a, b, c, d into b, c, d, a.
    std::vector<std::string> expected = names();
    for (const Step& step : rows[r]) {
      const std::string name = boxes[step.box]->gameObject().name();
      // Taking the name out and then appending it covers both switches: off leaves it out, on puts
      // it last.
      std::erase(expected, name);
      if (step.on) expected.push_back(name);
      boxes[step.box]->SetEnabled(step.on);
      EXPECT_EQ(names(), expected);
      // On a tie the single cast must pick the same collider that heads the full list.
      EXPECT_EQ(Hit(Ray{{0, 0, 0}, {0, 0, 1}}), expected.empty() ? "none" : expected.front());
    }
    // Brings back the boxes the row left off, so the next row has all four to switch.
    for (const auto& box : boxes) box->SetEnabled(true);
  }
}

TEST_F(PhysicsTest, ABoxIsHitInItsOwnRotatedAndScaledSpace) {
  auto box = Add<engine::BoxCollider>("box", {10, 0, 0});
  box->transform().SetEulerAngles({0, 45, 0});
  box->transform().SetLocalScale({2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit));
  // Scaled by 2 the box is 2 wide, so half its diagonal is the square root of 2 and the hit is at
  // about 8.586.
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);  // the box's corner faces the ray
  box->gameObject().SetActive(false);
  EXPECT_EQ(Hit(Ray{{0, 0, 0}, {1, 0, 0}}), "none");
}

TEST_F(PhysicsTest, TheScreenRayThroughAProjectedPointPassesThroughIt) {
  auto camera = Add<engine::Camera>("cam", {3, 20, -30});
  camera->transform().SetRotation(engine::LookRotation(glm::vec3(0, 0, 0) - glm::vec3(3, 20, -30)));
  const glm::vec3 target(2, 1, 4);
  const glm::vec3 screen = camera->WorldToScreenPoint(target);
  const Ray ray = camera->ScreenPointToRay(screen);
  // Length along the ray of the point nearest the target, given a direction of unit length; the
  // target must then lie on the ray.
  const float along = glm::dot(target - ray.origin, ray.direction);
  EXPECT_NEAR(glm::distance(ray.GetPoint(along), target), 0.0f, 1e-3f);
  // The z of the screen point carries the depth, which is what lets a single point be taken back
  // to the world.
  EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), target), 0.0f, 1e-2f);
}

TEST(VectorMath, TheEnginesConventionsForTinyAndZeroVectors) {
  EXPECT_EQ(engine::Normalized(glm::vec3(1e-6f, 0, 0)), glm::vec3(0.0f));
  // glm's constructor takes w first by default, so this is the identity: no direction means no
  // turn.
  EXPECT_EQ(engine::LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
  // With the forward along the up axis the roll is open, so only where the forward ends up is
  // checked.
  const glm::quat up = engine::LookRotation(glm::vec3(0, 1, 0));  // up along the forward
  EXPECT_NEAR(glm::distance(up * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
}

}  // namespace
