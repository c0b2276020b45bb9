/*
 * Feeds made-up touches to three input components and checks what they move, pick or call.
 * TouchController reacts during an engine step, while RayHitObj and ClickObj are called directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/SceneServices.h"
#include "core/TouchComponents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

TEST(TouchController, DragsItsObjectOnlyAtTheFilmsDragStage) {
  engine::Engine eng;
  auto figure = engine::GameObject::Create("Figure");
  figure->AddComponent<TouchController>();
  engine::Input::SetTouches({Touch{0, {100, 100}, {10, -20}, TouchPhase::Moved}});
  int stage = 2;
  // Captures stage by reference, so the assignment below takes effect at the next step without
  // setting the hook again.
  SceneServices::Current().FilmStage = [&] { return stage; };
  eng.Step();
  EXPECT_EQ(figure->transform().position(), glm::vec3(0.0f));
  stage = TouchController::kDragStage;
  eng.Step();
  // The touch moved by (10, -20) pixels and the object by (0.5, -1), a factor of 0.05; z is
  // untouched.
  EXPECT_EQ(figure->transform().position(), glm::vec3(0.5f, -1.0f, 0.0f));
}

TEST(RayHitObj, PicksTheObjectUnderExactlyOneTouch) {
  engine::Engine eng;
  auto camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>()->isMainCamera = true;
  auto marker = engine::GameObject::Create("Stage_1");
  marker->SetLayer(8);
  marker->transform().SetPosition({0, 0, 50});
  marker->AddComponent<engine::BoxCollider>()->size = glm::vec3(10);
  RayHitObj picker;
  engine::Ref<engine::GameObject> target;
  // Projecting the marker's own position gives a screen point whose ray is sure to meet its box.
  const glm::vec2 centre(
      camera->GetComponent<engine::Camera>()->WorldToScreenPoint(marker->transform().position()));
  engine::Input::SetTouches({Touch{0, centre, {}, TouchPhase::Began}});
  picker.RayCast(1 << 8, target);
  EXPECT_EQ(target.Get(), marker.Get());
  // target still holds the marker here, so this also shows that a miss clears it.
  picker.RayCast(1 << 9, target);
  EXPECT_FALSE(target);
  engine::Input::SetTouches(
      {Touch{0, centre, {}, TouchPhase::Began}, Touch{1, centre, {}, TouchPhase::Began}});
  picker.RayCast(1 << 8, target);
  EXPECT_FALSE(target);
}

TEST(ClickObj, ATapRunsTheCallbacksInOrderAndAMoveOfMoreThanOnePixelDoesNot) {
  engine::Engine eng;
  auto object = engine::GameObject::Create("Gate")->AddComponent<ClickObj>();
  std::vector<int> calls;
  object->OnClick = {[&] { calls.push_back(1); }, [&] { calls.push_back(2); }};
  // The squared distance is 1, which still counts as a tap.
  object->OnPointerClick({10, 10}, {11, 10});
  object->OnPointerClick({10, 10}, {11, 11});  // squared distance 2
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
