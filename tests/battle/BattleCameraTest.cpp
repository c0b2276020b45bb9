// The battle camera: following the heroes' centre, its shake on a hard hit, and the two ground
// projectors of special-skill aiming.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/BattleTargets.h"
#include "battle/CBattleCamera.h"
#include "battle/RegisterRPG.h"
#include "battle/SkillEnums.h"
#include "platform/engine/Engine.h"
#include "platform/tween/ShakePosition.h"

namespace {

// Thirty frames make one second, so the loop counts below read as time: 300 frames are 10 s.
constexpr double kFrame = 1.0 / 30.0;

class BattleCameraTest : public testing::Test {
 protected:
  BattleCameraTest() {
    cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>()->isMainCamera = true;
    auto projector = engine::GameObject::Create("Projector");
    auto projectorAdd = engine::GameObject::Create("ProjectorAdd");
    // A borrowed pointer: the component belongs to cameraObject, so nothing may be read through it
    // once that object is destroyed.
    camera = cameraObject->AddComponent<CBattleCamera>().Get();
    camera->m_projectorCom = projector->AddComponent<engine::Projector>();
    camera->m_projectorComAdd = projectorAdd->AddComponent<engine::Projector>();
    unitObject = engine::GameObject::Create("unit");
    keep = {projector, projectorAdd};
  }

  glm::vec3 CameraAt() const { return camera->transform().position(); }

  // Declared first, so the engine is built before every reference below it and torn down after
  // them.
  engine::Engine eng;
  engine::Ref<engine::GameObject> cameraObject, unitObject;
  // Keeps the projector references for the whole test, since the constructor's locals end with the
  // constructor.
  std::vector<engine::Ref<engine::GameObject>> keep;
  CBattleCamera* camera = nullptr;
};

TEST_F(BattleCameraTest, ALevelCentre30AwayIsFollowedAt2UnitsASecondUntil20Remain) {
  const glm::vec3 centre{30, 0, 0};
  BattleTargets::Current().SetCameraLookAtArmPosition(centre, 0);
  EXPECT_TRUE(camera->m_startMove);
  // The target is sent again after each frame, as a moving team would do. One second at 2 units a
  // second gives x = 2; the tolerance of 0.1 leaves room for one frame's step of about 0.067.
  for (int i = 0; i < 30; ++i) {
    eng.Advance(kFrame);
    BattleTargets::Current().SetCameraLookAtArmPosition(centre, 0);
  }
  EXPECT_NEAR(CameraAt().x, 2.0f, 0.1f);
  EXPECT_NEAR(CameraAt().y, 0.0f, 1e-5f);
  // Ten more seconds are ample: from 30 away to 20 is 10 units, or 5 s, and 1 s has already
  // passed.
  for (int i = 0; i < 300; ++i) {
    eng.Advance(kFrame);
    BattleTargets::Current().SetCameraLookAtArmPosition(centre, 0);
  }
  // Each frame's new target restarts the drag beyond 19; the frame after stops it at 20.
  EXPECT_NEAR(glm::distance(CameraAt(), centre), 20.0f, 0.1f);
  // The camera may overshoot by one frame's step at most, so it ends no nearer than about 19.93.
  EXPECT_GE(glm::distance(CameraAt(), centre), 20.0f - 2.0f * static_cast<float>(kFrame));
  // It turned towards the centre (+X).
  const glm::vec3 forward = camera->transform().rotation() * glm::vec3(0, 0, 1);
  // The camera looks along its local +Z, so a rotated +Z with x near 1 means that it faces the
  // centre.
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

TEST_F(BattleCameraTest, ACentre19AndAHalfAwaySetsTheDragAndTheNextFrameClearsItWithoutAMove) {
  // 19.5 lies between the two limits: it is beyond 19, so the drag is set, but within 20, so the
  // next frame clears it before any step is taken.
  BattleTargets::Current().SetCameraLookAtArmPosition({0, 0, 19.5f}, 0);
  EXPECT_TRUE(camera->m_startMove);
  eng.Advance(kFrame);
  EXPECT_FALSE(camera->m_startMove);
  EXPECT_EQ(CameraAt(), glm::vec3(0.0f));
}

TEST_F(BattleCameraTest, ACentreStraightBelowOnlyTurnsTheCamera) {
  // The centre differs from the camera in height alone, so moveDir stays zero and the frame has no
  // direction to move along.
  BattleTargets::Current().SetCameraLookAtArmPosition({0, -30, 0}, 0);
  EXPECT_EQ(camera->moveDir, glm::vec3(0.0f));
  eng.Advance(kFrame);
  EXPECT_EQ(CameraAt(), glm::vec3(0.0f));
}

TEST_F(BattleCameraTest, TheSelectionProjectorTakesEachShapesSizeAspectAndPlace) {
  // type, range1 and range2 are the input; size, aspect and at are what the projector must show
  // for them.
  struct Case {
    int type;
    float range1, range2;
    float size, aspect;
    glm::vec3 at;
  };
  // The sector's size is the sum of both ranges, 4 + 1 = 5. The rectangle 2 by 1 gives size 4 and
  // aspect 0.5, while a first range of 0 must still give a finite aspect of 1. AttackRange_All
  // keeps size 1 despite its range of 7.
  const Case cases[] = {
      {AttackRange_Single, 2, 1, 2, 1, {1, 10, -2}}, {AttackRange_Around, 3, 1, 3, 1, {0, 10, -2}},
      {AttackRange_Sector, 4, 1, 5, 1, {-3, 10, 0}}, {AttackRange_Rect, 2, 1, 4, 0.5f, {3, 10, 0}},
      {AttackRange_Rect, 0, 1, 0, 1, {3, 10, 0}},    {AttackRange_All, 7, 1, 1, 1, {5, 10, 0}},
  };
  // All rows use the same projector with no reset between them, so a row also fails if the aspect
  // or place of the shape before it is left over.
  for (const Case& c : cases) {
    BattleTargets::Current().ShowHeroSelectRangle(&unitObject->transform(), c.type, c.range1, c.range2);
    const engine::Projector& shown = *camera->m_projectorComAdd;
    EXPECT_FLOAT_EQ(shown.orthographicSize, c.size) << c.type;
    EXPECT_FLOAT_EQ(shown.aspectRatio, c.aspect) << c.type;
    EXPECT_LT(glm::distance(shown.transform().position(), c.at), 1e-4f) << c.type;
    EXPECT_TRUE(shown.gameObject().activeSelf());
  }
  // Closing both hides the projector and parks it at a fixed place, whatever shape was shown last.
  BattleTargets::Current().CloseHeroSeletRangle();
  EXPECT_FALSE(camera->m_projectorComAdd->gameObject().activeSelf());
  EXPECT_EQ(camera->m_projectorComAdd->transform().position(), glm::vec3(-30, 10, -2));
}

TEST_F(BattleCameraTest, AimingTurnsTheUnitToTheGroundPointAndTheRangeProjectorWithIt) {
  engine::Transform& unit = unitObject->transform();
  BattleTargets& t = BattleTargets::Current();
  // Showing the range gives the projector a starting size of 1.5 and a fixed place; the real range
  // arrives with the first update.
  t.ShowHeroAttackRangle(&unit, AttackRange_Around);
  EXPECT_FLOAT_EQ(camera->m_projectorCom->orthographicSize, 1.5f);
  EXPECT_EQ(camera->m_projectorCom->transform().position(), glm::vec3(2, 10, 2));
  // Every unit: the range projector stays detached.
  t.UpdateHeroAttackRangle(&unit, {5, 0, 0}, AttackRange_All, 9);
  EXPECT_FLOAT_EQ(camera->m_projectorCom->orthographicSize, 1.5f);
  EXPECT_EQ(camera->m_projectorCom->transform().parent(), nullptr);

  // The aimed point lies 3 above the unit. The height must not tilt the unit, so its facing is
  // checked to be level, and the selection projector hangs at y = 20 over the point's x and z.
  t.UpdateHeroAttackRangle(&unit, {5, 3, 0}, AttackRange_Around, 9);
  t.UpdateHeroSelectRangle(&unit, {5, 3, 0});
  EXPECT_FLOAT_EQ(camera->m_projectorCom->orthographicSize, 9);
  // As a child of the unit, the range projector turns along with it.
  EXPECT_EQ(camera->m_projectorCom->transform().parent(), &unit);
  EXPECT_EQ(camera->m_projectorComAdd->transform().position(), glm::vec3(5, 20, 0));
  const glm::vec3 facing = unit.rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
  // Closing must detach the projector as well; left as a child, it would go on following the unit.
  t.CloseHeroAttackRangle();
  EXPECT_EQ(camera->m_projectorCom->transform().parent(), nullptr);
  EXPECT_EQ(camera->m_projectorCom->transform().position(), glm::vec3(-25, 10, -6));
  EXPECT_FALSE(camera->m_projectorCom->gameObject().activeSelf());
}

TEST_F(BattleCameraTest, ADestroyedCameraLeavesNoInstance) {
  // Compared while the camera still exists; the frame after Destroy lets the removal finish before
  // Instance is asked again.
  EXPECT_EQ(CBattleCamera::Instance().Get(), camera);
  engine::Object::Destroy(engine::Ref<engine::Object>(cameraObject.Get()));
  eng.Advance(kFrame);
  EXPECT_FALSE(CBattleCamera::Instance());
  BattleTargets::Current().SetCameraLookAtArmPosition({1, 2, 3}, 0);  // reaches nothing
}

// A hard hit shakes the battle camera for half a second, fading out: 1 unit far for shake type
// 1, 0.3 for another type; then the camera stands where it would have stood.
TEST_F(BattleCameraTest, AHardHitShakesTheCameraForHalfASecondAndPutsItBack) {
  // Both types run on the same camera, so the second shake also depends on the first having ended
  // cleanly.
  for (const auto& [type, strength] : {std::pair{1, 1.0f}, std::pair{2, 0.3f}}) {
    SCOPED_TRACE(type);
    RegisterRPG::TriggerBattleShake(type);
    float farthest = 0;
    // 14 frames are 0.467 s, still inside the half second; the two frames after the loop bring it
    // to 0.533 s, just past the end.
    for (int i = 0; i < 14; ++i) {
      eng.Advance(kFrame);
      farthest = std::max(farthest, glm::distance(CameraAt(), glm::vec3(0.0f)));
    }
    // The lower bound rules out a shake that hardly moves, the upper one a wrong strength: type 2
    // must peak between 0.09 and 0.3.
    EXPECT_GT(farthest, strength * 0.3f);
    EXPECT_LE(farthest, strength + 1e-4f);
    eng.Advance(kFrame);
    eng.Advance(kFrame);
    // Compared exactly, so even a small leftover offset fails.
    EXPECT_EQ(CameraAt(), glm::vec3(0.0f));
    EXPECT_FALSE(cameraObject->GetComponent<tween::ShakePosition>()->IsShaking());
  }
}

// A shake moves the camera by an offset it takes off again: the drag after the heroes goes on
// beneath it.
TEST_F(BattleCameraTest, TheDragGoesOnBeneathAShake) {
  const glm::vec3 centre{30, 0, 0};
  RegisterRPG::TriggerBattleShake(1);
  // One second outlasts the shake, so the camera must stand at the same x = 2 that the drag
  // reaches without one.
  for (int i = 0; i < 30; ++i) {
    BattleTargets::Current().SetCameraLookAtArmPosition(centre, 0);
    eng.Advance(kFrame);
  }
  EXPECT_NEAR(CameraAt().x, 2.0f, 0.1f);
  EXPECT_NEAR(CameraAt().y, 0.0f, 1e-5f);
}

// Without a battle camera a shake reaches nothing.
TEST(BattleCameraShake, WithoutABattleCameraAShakeDoesNothing) {
  // Written without the fixture, whose constructor would add a CBattleCamera.
  engine::Engine eng;
  auto plain = engine::GameObject::Create("Main Camera");
  plain->AddComponent<engine::Camera>()->isMainCamera = true;
  RegisterRPG::TriggerBattleShake(1);
  eng.Advance(kFrame);
  EXPECT_EQ(plain->transform().position(), glm::vec3(0.0f));
  // The main camera alone is not enough: no shake component may be added to it either.
  EXPECT_FALSE(plain->GetComponent<tween::ShakePosition>());
}

}  // namespace
