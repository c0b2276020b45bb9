// The projection versions of the scene camera and the UI camera, and their counts of cameras
// switched off.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UICamera.h"

namespace {

using engine::GameObject;
using widgets::UICamera;

class CameraVersionTest : public testing::Test {
 protected:
  void TearDown() override { engine::Screen::SetResolution(1136, 640); }

  // Runs each change and checks whether the value read grew (or stayed) with it.
  struct Watch {
    std::function<std::uint64_t()> read;
    std::uint64_t last = read();
    void After(const std::string& step, bool grows, const std::function<void()>& change) {
      change();
      const std::uint64_t now = read();
      if (grows) {
        EXPECT_NE(now, last) << step;
      } else {
        EXPECT_EQ(now, last) << step;
      }
      EXPECT_EQ(read(), now) << step;  // read again without a change
      last = now;
    }
  };

  engine::Engine eng;
};

TEST_F(CameraVersionTest, ACamerasVersionGrowsWithEachChangeOfWhatItsProjectionsUse) {
  auto rig = GameObject::Create("rig");
  auto other = GameObject::Create("other");
  auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->transform().SetParent(&rig->transform(), false);
  camera->transform().SetLocalPosition({3, 20, -30});
  EXPECT_NE(camera->projectionVersion(), 0u);
  Watch version{[&] { return camera->projectionVersion(); }};
  version.After("moved", true, [&] { camera->transform().SetLocalPosition({0, 15, -20}); });
  version.After("its parent turned", true, [&] { rig->transform().SetLocalEulerAngles({0, 30, 0}); });
  version.After("field of view", true, [&] { camera->fieldOfView = 40.0f; });
  version.After("near plane", true, [&] { camera->nearClipPlane = 1.0f; });
  version.After("far plane", true, [&] { camera->farClipPlane = 200.0f; });
  version.After("viewport", true, [&] { camera->rect = {0.0f, 0.0f, 0.5f, 1.0f}; });
  version.After("screen", true, [&] { engine::Screen::SetResolution(1024, 768); });
  version.After("the same values again", false, [&] {
    camera->fieldOfView = 40.0f;
    camera->rect = {0.0f, 0.0f, 0.5f, 1.0f};
  });
  version.After("another tree moved", false, [&] { other->transform().SetLocalPosition({1, 2, 3}); });
  version.After("depth texture", false, [&] { camera->depthTextureMode = engine::DepthTextureDepth; });

  // Two cameras of the same pose and lens, and a copy, never share a version.
  auto twin = GameObject::Create("twin")->AddComponent<engine::Camera>();
  twin->transform().SetPosition(camera->transform().position());
  twin->transform().SetRotation(camera->transform().rotation());
  twin->fieldOfView = camera->fieldOfView;
  twin->nearClipPlane = camera->nearClipPlane;
  twin->farClipPlane = camera->farClipPlane;
  twin->rect = camera->rect;
  EXPECT_NE(twin->projectionVersion(), camera->projectionVersion());
  EXPECT_NE(engine::Object::Instantiate(camera)->projectionVersion(), camera->projectionVersion());
}

TEST_F(CameraVersionTest, AUICamerasVersionGrowsWithEachChangeOfWhatItsConversionsUse) {
  auto root = GameObject::Create("root");
  auto object = GameObject::Create("camera");
  object->transform().SetParent(&root->transform(), false);
  auto camera = object->AddComponent<UICamera>();
  EXPECT_NE(camera->projectionVersion(), 0u);
  Watch version{[&] { return camera->projectionVersion(); }};
  version.After("moved", true, [&] { object->transform().SetLocalPosition({5, 0, 0}); });
  version.After("its parent scaled", true, [&] { root->transform().SetLocalScale({0.5f, 0.5f, 0.5f}); });
  version.After("size", true, [&] { camera->orthographicSize = 2.0f; });
  version.After("screen", true, [&] { engine::Screen::SetResolution(1024, 768); });
  version.After("the same size again", false, [&] { camera->orthographicSize = 2.0f; });
  version.After("draw order", false, [&] { camera->depth = 3.0f; });
  auto twin = GameObject::Create("twin")->AddComponent<UICamera>();
  EXPECT_NE(twin->projectionVersion(), camera->projectionVersion());
}

// Switching a camera off or destroying it counts; switching it on does not.
TEST_F(CameraVersionTest, EachKindCountsItsCamerasSwitchedOffOrDestroyed) {
  auto scene = GameObject::Create("scene camera");
  auto sceneCamera = scene->AddComponent<engine::Camera>();
  auto ui = GameObject::Create("UI camera");
  auto uiCamera = ui->AddComponent<UICamera>();
  Watch sceneCount{[] { return engine::Camera::switchOffs(); }};
  Watch uiCount{[] { return UICamera::switchOffs(); }};
  const auto after = [&](const std::string& step, bool sceneGrows, bool uiGrows,
                         const std::function<void()>& change) {
    sceneCount.After(step, sceneGrows, change);
    uiCount.After(step, uiGrows, [] {});
  };
  after("scene camera disabled", true, false, [&] { sceneCamera->SetEnabled(false); });
  after("scene camera enabled", false, false, [&] { sceneCamera->SetEnabled(true); });
  after("its object deactivated", true, false, [&] { scene->SetActive(false); });
  after("its object active again", false, false, [&] { scene->SetActive(true); });
  after("UI camera disabled", false, true, [&] { uiCamera->SetEnabled(false); });
  after("UI camera enabled", false, false, [&] { uiCamera->SetEnabled(true); });
  after("both destroyed", true, true, [&] {
    engine::Object::Destroy(scene);
    engine::Object::Destroy(ui);
    eng.Step();
  });
}

}  // namespace
