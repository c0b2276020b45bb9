/*
 * Checks which component a SingletonComponent type publishes as its instance when several exist,
 * and what happens to it on destruction, deactivation and replacement by hand. Each test has its
 * own engine, and frames are advanced where Start or a pending destruction has to run.
 */
#include <gtest/gtest.h>

#include "core/SingletonComponent.h"
#include "platform/engine/Engine.h"

namespace {

class Camera : public SingletonComponent<Camera> {
 public:
  int id = 0;
  // Never finishes by itself, so when the task is found stopped, the destruction of its object
  // must have stopped it.
  engine::Task Idle() {
    for (;;) co_await engine::WaitForNextFrame{};
  }
};

using engine::GameObject;
using engine::Ref;

TEST(SingletonComponent, TheFirstCreatedIsPublishedAndASecondDoesNotReplaceIt) {
  engine::Engine eng;
  EXPECT_FALSE(Camera::Instance());
  auto first = GameObject::Create("a")->AddComponent<Camera>();
  auto second = GameObject::Create("b")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Instance(), first);
  eng.Advance(0.1);  // Start publishes only when none is published
  EXPECT_EQ(Camera::Instance(), first);
}

TEST(SingletonComponent, DestroyingAnyInstanceClearsItAndTheNextReadFindsAnActiveOne) {
  engine::Engine eng;
  auto first = GameObject::Create("a")->AddComponent<Camera>();
  auto secondObject = GameObject::Create("b");
  auto second = secondObject->AddComponent<Camera>();
  auto task = first->StartCoroutine(first->Idle());
  // Destruction takes effect during the next Advance, so the checks come after it.
  GameObject::Destroy(Ref<engine::Object>(&first->gameObject()));
  eng.Advance(0.1);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(Camera::Instance(), second);  // looked up again

  secondObject->SetActive(false);
  auto third = GameObject::Create("c")->AddComponent<Camera>();
  GameObject::Destroy(third);  // not the published one, but it clears it all the same
  eng.Advance(0.1);
  EXPECT_FALSE(Camera::Instance());  // the only one left is inactive: not found
  // Nothing is published at this point; the next read searches again and finds the second one now
  // that it is active.
  secondObject->SetActive(true);
  EXPECT_EQ(Camera::Instance(), second);
}

TEST(SingletonComponent, AnInstancePublishedByHandCanBeReplacedByHand) {
  engine::Engine eng;
  auto a = GameObject::Create("a")->AddComponent<Camera>();
  auto b = GameObject::Create("b")->AddComponent<Camera>();
  // Creation keeps the first instance, but SetInstance replaces it without asking.
  Camera::SetInstance(b);
  EXPECT_EQ(Camera::Instance(), b);
}

}  // namespace
