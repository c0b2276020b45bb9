// The projection versions of the scene camera and the UI camera, their counts of cameras switched
// off, and the count of changes of what any camera projects with.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectionChanges.h"
#include "platform/engine/SceneTypes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VectorMath.h"
#include "platform/engine/WatchedPoses.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using widgets::UICamera;

class CameraVersionTest : public testing::Test {
 protected:
  // The resolution is static state that outlives the fixture, so a test that changes it would
  // otherwise alter the next one's viewports.
  void TearDown() override { engine::Screen::SetResolution(1136, 640); }

  // Runs each change and checks whether the value read grew (or stayed) with it.
  struct Watch {
    std::function<std::uint64_t()> read;
    // Declared after read because members are initialised in order: a Watch is built from the
    // function alone, and this line calls it at once for the starting value.
    std::uint64_t last = read();
    // Growth is tested as a difference from the last value. The baseline then moves to the new
    // one, so each step is judged alone, whatever the earlier steps did.
    void After(const std::string& step, bool grows, const std::function<void()>& change) {
      change();
      const std::uint64_t now = read();
      if (grows) {
        EXPECT_NE(now, last) << step;
      } else {
        EXPECT_EQ(now, last) << step;
      }
      // A second read must give the same number, or a follower comparing versions would see a
      // change each time it asked.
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
  // Nonzero before any change, so a follower that starts with a stored 0 can't take the first
  // version for one it has already seen.
  EXPECT_NE(camera->projectionVersion(), 0u);
  Watch version{[&] { return camera->projectionVersion(); }};
  version.After("moved", true, [&] { camera->transform().SetLocalPosition({0, 15, -20}); });
  // The camera's own local values stay the same here; only its world pose moves, and that has to
  // be enough.
  version.After("its parent turned", true, [&] { rig->transform().SetLocalEulerAngles({0, 30, 0}); });
  version.After("field of view", true, [&] { camera->SetFieldOfView(40.0f); });
  version.After("near plane", true, [&] { camera->SetNearClipPlane(1.0f); });
  version.After("far plane", true, [&] { camera->SetFarClipPlane(200.0f); });
  version.After("viewport", true, [&] { camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f}); });
  version.After("screen", true, [&] { engine::Screen::SetResolution(1024, 768); });
  version.After("the screen's display", true, [&] { engine::Screen::SetDisplay(800, 600); });
  // The display was just set to 800 by 600, so this resolution repeats the current size, as the
  // lens and viewport calls repeat theirs.
  version.After("the same values again", false, [&] {
    camera->SetFieldOfView(40.0f);
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    engine::Screen::SetResolution(800, 600);
  });
  // Nothing reads the version between the two calls, so it has to follow the values found when it
  // is asked for and not the number of setter calls.
  version.After("a lens changed and back", false, [&] {
    camera->SetFieldOfView(50.0f);
    camera->SetFieldOfView(40.0f);
  });
  version.After("another tree moved", false, [&] { other->transform().SetLocalPosition({1, 2, 3}); });
  version.After("depth texture", false, [&] { camera->depthTextureMode = engine::DepthTextureDepth; });
  auto bystander = GameObject::Create("bystander")->AddComponent<engine::Camera>();
  // Versions belong to one camera: changing or disabling another must not make followers of this
  // one work again.
  version.After("another camera's lens", false, [&] { bystander->SetFieldOfView(20.0f); });
  version.After("another camera switched off", false, [&] { bystander->SetEnabled(false); });
  // The properties a template sets go through the same setters.
  engine::RegisterSceneTypes();
  // Sets a property by name from text, the way a template does. Each value used below differs from
  // the current one (35 against 40, 0.5 against 1), since an equal value wouldn't move the
  // version.
  const auto property = [&](const char* name, const char* text) {
    EXPECT_TRUE(engine::ComponentRegistry::SetProperty(*camera, "Camera", name, text)) << name;
  };
  version.After("field of view from a template", true, [&] { property("fieldOfView", "35"); });
  version.After("near plane from a template", true, [&] { property("nearClipPlane", "0.5"); });
  version.After("far plane from a template", true, [&] { property("farClipPlane", "500"); });
  version.After("viewport from a template", true, [&] { property("rect", "0.25,0,0.5,1"); });
  EXPECT_EQ(camera->fieldOfView(), 35.0f);
  EXPECT_EQ(camera->rect(), glm::vec4(0.25f, 0.0f, 0.5f, 1.0f));

  // Two cameras of the same pose and lens, and a copy, never share a version.
  auto twin = GameObject::Create("twin")->AddComponent<engine::Camera>();
  // With pose, lens and viewport all equal, only the identity of the camera is left to tell the
  // versions apart. A follower can therefore keep the version alone and still notice that it has
  // been handed another camera.
  twin->transform().SetPosition(camera->transform().position());
  twin->transform().SetRotation(camera->transform().rotation());
  twin->SetFieldOfView(camera->fieldOfView());
  twin->SetNearClipPlane(camera->nearClipPlane());
  twin->SetFarClipPlane(camera->farClipPlane());
  twin->SetRect(camera->rect());
  EXPECT_NE(twin->projectionVersion(), camera->projectionVersion());
  EXPECT_NE(engine::Object::Instantiate(camera)->projectionVersion(), camera->projectionVersion());
}

// The lens a camera keeps by its version against the view, projection and viewport worked out as
// they stand, and the projections that read it against the same projections of fresh matrices.
TEST_F(CameraVersionTest, ACamerasKeptLensIsTheOneItsMatricesGiveAfterEachChange) {
  auto rig = GameObject::Create("rig");
  auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->transform().SetParent(&rig->transform(), false);
  camera->transform().SetLocalPosition({3, 20, -30});
  camera->transform().SetLocalEulerAngles({40, 10, 0});
  engine::Camera* copied = nullptr;
  const glm::vec3 world{2.5f, -1.0f, 7.0f};
  const glm::vec3 screen{300.0f, 200.0f, 12.0f};
  // Compares what the camera keeps with matrices worked out again on the spot. SameBits allows no
  // tolerance and tells 0 from -0, so a kept value that is stale or computed in another order of
  // operations shows up.
  const auto expectFresh = [&](const engine::Camera& cam, const std::string& step) {
    const engine::Camera::Lens& lens = cam.lens();
    EXPECT_TRUE(engine::SameBits(lens.view, cam.worldToCameraMatrix())) << step;
    EXPECT_TRUE(engine::SameBits(lens.projection, cam.projectionMatrix())) << step;
    EXPECT_TRUE(engine::SameBits(lens.viewport, cam.pixelRect())) << step;
    const glm::vec3 projected =
        glm::project(world, cam.worldToCameraMatrix(), cam.projectionMatrix(), cam.pixelRect());
    const glm::vec3 point = cam.WorldToScreenPoint(world);
    // Only x and y are compared with glm::project; the depth of the returned point isn't checked
    // here.
    EXPECT_TRUE(engine::SameBits(glm::vec2(point), glm::vec2(projected))) << step;
    // A window depth of 0 is the near plane, where the ray must start. The screen point's own z of
    // 12 is replaced and plays no part.
    const glm::vec3 nearPoint = glm::unProject(glm::vec3(screen.x, screen.y, 0.0f), cam.worldToCameraMatrix(),
                                               cam.projectionMatrix(), cam.pixelRect());
    EXPECT_TRUE(engine::SameBits(cam.ScreenPointToRay(screen).origin, nearPoint)) << step;
  };
  // The steps build on each other and must stay in this order: the first changes nothing, so it
  // checks the first filling of the lens, and the copy has to exist before the last two steps use
  // its pointer.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"first asked", [] {}},
      {"moved",
       [&] {
         camera->transform().SetLocalPosition({0, 15, -20});
       }},
      {"its parent turned",
       [&] {
         rig->transform().SetLocalEulerAngles({0, 30, 0});
       }},
      {"field of view", [&] { camera->SetFieldOfView(40.0f); }},
      {"near plane", [&] { camera->SetNearClipPlane(1.0f); }},
      {"far plane", [&] { camera->SetFarClipPlane(200.0f); }},
      {"viewport",
       [&] {
         camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
       }},
      {"screen", [&] { engine::Screen::SetResolution(1024, 768); }},
      {"the screen's display", [&] { engine::Screen::SetDisplay(800, 600); }},
      {"copied", [&] { copied = engine::Object::Instantiate(camera).Get(); }},
      {"the copy moved",
       [&] {
         copied->transform().SetLocalPosition({-5, 2, 9});
       }},
      {"the copy's lens", [&] { copied->SetFieldOfView(25.0f); }},
  };
  for (const auto& [step, change] : steps) {
    change();
    expectFresh(*camera, step);
    // The pointer stays null until the copying step. From then on both cameras are checked after
    // each change, which shows that the copy's lens follows the copy and that moving it leaves the
    // original right.
    if (copied) expectFresh(*copied, std::string(step) + " (copy)");
  }
}

TEST_F(CameraVersionTest, AUICamerasVersionGrowsWithEachChangeOfWhatItsConversionsUse) {
  auto root = GameObject::Create("root");
  auto object = GameObject::Create("camera");
  object->transform().SetParent(&root->transform(), false);
  auto camera = object->AddComponent<UICamera>();
  EXPECT_NE(camera->projectionVersion(), 0u);
  Watch version{[&] { return camera->projectionVersion(); }};
  version.After("moved", true, [&] { object->transform().SetLocalPosition({5, 0, 0}); });
  // The parent's scale reaches the camera through its world transform, so it counts although the
  // camera's own values stay the same.
  version.After("its parent scaled", true, [&] { root->transform().SetLocalScale({0.5f, 0.5f, 0.5f}); });
  version.After("size", true, [&] { camera->SetOrthographicSize(2.0f); });
  version.After("screen", true, [&] { engine::Screen::SetResolution(1024, 768); });
  version.After("the same size again", false, [&] {
    camera->SetOrthographicSize(2.0f);
    engine::Screen::SetResolution(1024, 768);
  });
  // As with the scene camera, a size that is back at its old value when the version is read leaves
  // the version alone.
  version.After("the size changed and back", false, [&] {
    camera->SetOrthographicSize(3.0f);
    camera->SetOrthographicSize(2.0f);
  });
  // Depth only orders the drawing, so conversions between screen and world don't depend on it.
  version.After("draw order", false, [&] { camera->depth = 3.0f; });
  // Registers the widget types before SetProperty is asked for one by its name.
  widgets::RegisterTypes();
  version.After("size from a template", true, [&] {
    EXPECT_TRUE(engine::ComponentRegistry::SetProperty(*camera, "UICamera", "orthographicSize", "4"));
  });
  EXPECT_EQ(camera->orthographicSize(), 4.0f);
  auto twin = GameObject::Create("twin")->AddComponent<UICamera>();
  EXPECT_NE(twin->projectionVersion(), camera->projectionVersion());
}

// Switching a camera off or destroying it counts; switching it on does not.
TEST_F(CameraVersionTest, EachKindCountsItsCamerasSwitchedOffOrDestroyed) {
  auto scene = GameObject::Create("scene camera");
  auto sceneCamera = scene->AddComponent<engine::Camera>();
  auto ui = GameObject::Create("UI camera");
  auto uiCamera = ui->AddComponent<UICamera>();
  // Both counts are static and shared by all cameras of their kind, so the test looks at how they
  // move and never at their absolute values.
  Watch sceneCount{[] { return engine::Camera::switchOffs(); }};
  Watch uiCount{[] { return UICamera::switchOffs(); }};
  const auto after = [&](const std::string& step, bool sceneGrows, bool uiGrows,
                         const std::function<void()>& change) {
    // The change runs once, inside the first watch. The second gets an empty step, because its
    // baseline still dates from before the change and its next read sees the effect. Passing the
    // change to both would run it twice.
    sceneCount.After(step, sceneGrows, change);
    uiCount.After(step, uiGrows, [] {});
  };
  after("scene camera disabled", true, false, [&] { sceneCamera->SetEnabled(false); });
  after("scene camera enabled", false, false, [&] { sceneCamera->SetEnabled(true); });
  // The component itself stays enabled here, so the count has to follow whether the camera is in
  // effect and not just its own switch.
  after("its object deactivated", true, false, [&] { scene->SetActive(false); });
  after("its object active again", false, false, [&] { scene->SetActive(true); });
  after("UI camera disabled", false, true, [&] { uiCamera->SetEnabled(false); });
  after("UI camera enabled", false, false, [&] { uiCamera->SetEnabled(true); });
  // Both cameras were switched on again by the earlier steps, so it is the destruction that
  // counts. Step belongs inside the change, so that the destruction has been carried out before
  // the counts are read.
  after("both destroyed", true, true, [&] {
    engine::Object::Destroy(scene);
    engine::Object::Destroy(ui);
    eng.Step();
  });
}

// Every change of what a projection is made from, other than a pose, counts; values set to the
// bits they hold, poses and what no projection uses do not.
TEST_F(CameraVersionTest, LensesViewportsSizesScreensAndSwitchOffsCountAsProjectionChanges) {
  auto scene = GameObject::Create("scene camera");
  auto camera = scene->AddComponent<engine::Camera>();
  auto ui = GameObject::Create("UI camera");
  auto uiCamera = ui->AddComponent<UICamera>();
  Watch changes{[] { return engine::ProjectionChanges::count(); }};
  // The rows run from top to bottom on the same two cameras, and many rest on the one before: each
  // "same" row repeats the value just set, and each "enabled" row undoes a switch-off. Moving a
  // row can turn its expected answer round.
  const struct {
    const char* step;
    bool counts;
    std::function<void()> change;
  } rows[] = {
      {"field of view", true, [&] { camera->SetFieldOfView(45.0f); }},
      {"the same field of view", false, [&] { camera->SetFieldOfView(45.0f); }},
      {"field of view of -0 after 0", true,
       [&] {
         // The two zeros compare equal with == but differ in their sign bit.
         camera->SetFieldOfView(0.0f);
         camera->SetFieldOfView(-0.0f);
       }},
      {"near plane", true, [&] { camera->SetNearClipPlane(2.0f); }},
      {"far plane", true, [&] { camera->SetFarClipPlane(300.0f); }},
      {"viewport", true,
       [&] {
         camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
       }},
      {"the same viewport", false,
       [&] {
         camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
       }},
      {"UI size", true, [&] { uiCamera->SetOrthographicSize(320.0f); }},
      {"the same UI size", false, [&] { uiCamera->SetOrthographicSize(320.0f); }},
      {"screen", true, [&] { engine::Screen::SetResolution(1280, 720); }},
      {"the same screen", false, [&] { engine::Screen::SetResolution(1280, 720, true); }},
      {"a display of another size", true, [&] { engine::Screen::SetDisplay(960, 540); }},
      {"a refused resolution", false,
       [&] {
         // Lives for the length of the refused call and takes its log output. A width of 0 is
         // turned down, the screen keeps its size, and so nothing is counted.
         engine::LogCapture log;
         engine::Screen::SetResolution(0, 540);
       }},
      {"a camera moved", false,
       [&] {
         scene->transform().SetLocalPosition({1, 2, 3});
       }},
      {"a camera made the main one", false, [&] { camera->isMainCamera = true; }},
      {"UI draw order and clip planes", false,
       [&] {
         // Neither the draw order nor the near plane of a UI camera counts, whereas the near plane
         // of a scene camera does.
         uiCamera->depth = 2.0f;
         uiCamera->nearClipPlane = -5.0f;
       }},
      {"scene camera disabled", true, [&] { camera->SetEnabled(false); }},
      {"scene camera enabled", false, [&] { camera->SetEnabled(true); }},
      {"UI camera's object deactivated", true, [&] { ui->SetActive(false); }},
      {"UI camera's object active again", false, [&] { ui->SetActive(true); }},
      {"a camera copied", false, [&] { engine::Object::Instantiate(camera); }},
      {"both destroyed", true,
       [&] {
         engine::Object::Destroy(scene);
         engine::Object::Destroy(ui);
         eng.Step();
       }},
  };
  // Each change counts in the watched poses' count too (no transform here is watched, so nothing
  // else moves it), so that one compare of that count watches both; so does a change of the main
  // camera's flag, alone (it changes no projection, but followers resting on that count read it).
  Watch watched{[] { return engine::WatchedPoses::count(); }};
  for (const auto& row : rows) {
    // Applies the row's change; the watch on the other count below then gets an empty step, so the
    // change isn't made twice.
    changes.After(row.step, row.counts, row.change);
    // The row is recognised by its text, so renaming it in the table means renaming it here too;
    // otherwise the watched count would be expected to stay still and the check would fail.
    const bool flag = std::string(row.step) == "a camera made the main one";
    watched.After(std::string(row.step) + " (watched poses)", row.counts || flag, [] {});
  }
}

}  // namespace
