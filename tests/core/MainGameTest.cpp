#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FirstScene.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/SceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Rendering.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIManager.h"
#include "world/WorldMap.h"

namespace {

using engine::Ref;

constexpr float kFrame = 1.0f / 30;

// The home city as the first login opens it, with its driver flown in.
class MainGameTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    engine::Paths::SetWritableFolder(writable.String());
    SceneServices::Current().OnClickedBuilding = [this](engine::GameObject& building) {
      clicked.push_back(building.name());
    };
    // A server list whose update flag skips the checks: the start-up goes straight to the
    // bundle managers and the game data.
    release = std::make_unique<support::ReleaseServer>("0", false);
    RegisterFirstScene();
    engine::SceneManager::LoadScene(kFirstSceneName);
    ASSERT_TRUE(support::StepUntilGameStart(eng));  // the start-up check's game start
    ManagerScene::ChangeMapWhenLogin(1);
    for (int i = 0; i < 200 && !(MainGame::Instance() && MainGame::Instance()->LoadFinish); ++i)
      eng.Advance(kFrame);
    city = MainGame::Instance();
    ASSERT_TRUE(city);
    ASSERT_TRUE(city->LoadFinish);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Advance(kFrame);
  }
  // A press at a screen point, held for `held` frames while moving by `step` a frame, released.
  void Drag(glm::vec3 at, glm::vec3 step, int held) {
    engine::Input::SetMousePosition(at);
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    for (int i = 0; i < held; ++i) {
      at += step;
      engine::Input::SetMousePosition(at);
      Frames(1);
    }
    engine::Input::SetMouseButton(0, false);
    Frames(1);
  }
  void Tap(glm::vec3 at) { Drag(at, glm::vec3(0.0f), 0); }
  glm::vec3 ScreenOf(const std::string& building) const {
    auto object = engine::GameObject::Find(building);
    return engine::Camera::main()->WorldToScreenPoint(object->transform().position() + glm::vec3(0, 4, 0));
  }

  engine::Engine eng;
  testsupport::TempFolder writable;
  std::unique_ptr<support::ReleaseServer> release;
  std::vector<std::string> clicked;
  Ref<MainGame> city;
};

TEST_F(MainGameTest, ATapOnABuildingHighlightsItThenReachesItsClick) {
  const glm::vec3 at = ScreenOf("Buildings/2");
  Tap(at);
  ASSERT_TRUE(city->InBuildingClick);
  ASSERT_EQ(city->renderBuilding.size(), 1u);
  const auto material = city->renderBuilding[0]->material();
  EXPECT_GT(material->GetFloat("_FloatValue"), 1.0f);
  Tap(at);  // during the highlight: ignored
  Frames(12);
  EXPECT_FALSE(city->InBuildingClick);
  EXPECT_EQ(clicked, (std::vector<std::string>{"2"}));
  EXPECT_FLOAT_EQ(material->GetFloat("_FloatValue"), 1.0f);
}

TEST_F(MainGameTest, ATapOnEmptyGroundHitsNothing) {
  Tap(glm::vec3(40.0f, 40.0f, 0.0f));
  Frames(12);
  EXPECT_FALSE(city->BeClickedBuilding);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(MainGameTest, ADragPansThePivotAgainstTheFingerAndGlidesToRestInsideTheBorder) {
  CameraMoveTool& tool = city->m_cameraTool;
  const glm::vec3 before = tool.cameraPosition();
  WorldMap::m_startMoveMapFinished() = false;
  Drag(glm::vec3(500, 300, 0), glm::vec3(20, 0, 0), 5);
  EXPECT_LT(tool.cameraPosition().x, before.x);  // the map follows the finger
  EXPECT_TRUE(tool.m_movingScene);               // gliding on after the release
  EXPECT_TRUE(clicked.empty());                  // a drag is no tap
  const float glide = tool.m_screenMoveDistancex;
  Frames(1);
  EXPECT_NEAR(tool.m_screenMoveDistancex, glide * 0.85f, 1e-5f);
  Frames(150);
  EXPECT_FALSE(tool.m_movingScene);
  EXPECT_TRUE(WorldMap::m_startMoveMapFinished());

  // Far past the border: the pivot stops short of it on that axis only.
  Drag(glm::vec3(100, 300, 0), glm::vec3(300, 0, 0), 20);
  Frames(150);
  EXPECT_GT(tool.cameraPosition().x, tool.m_minMapSizex);
  EXPECT_FLOAT_EQ(tool.cameraPosition().z, before.z);
}

TEST_F(MainGameTest, APinchZoomsStepByStepAndNeverPastItsEnds) {
  CameraMoveTool& tool = city->m_cameraTool;
  using engine::Touch;
  using engine::TouchPhase;
  auto pinch = [&](glm::vec2 a, glm::vec2 b, TouchPhase phase) {
    engine::Input::SetTouches({Touch{0, a, {}, phase}, Touch{1, b, {}, phase}});
    Frames(1);
  };
  pinch({500, 300}, {600, 300}, TouchPhase::Began);
  for (int i = 0; i < 15; ++i) pinch({450, 300}, {650, 300}, TouchPhase::Moved);  // farther apart
  EXPECT_FLOAT_EQ(tool.zoomValue(), 1.0f);
  EXPECT_NEAR(glm::distance(tool.m_cameraTrans->localPosition(), city->CameraZoomIn), 0.0f, 1e-4f);
  pinch({500, 300}, {500, 300}, TouchPhase::Moved);  // both fingers on one point
  EXPECT_NEAR(tool.zoomValue(), 0.9f, 1e-5f);
  engine::Input::SetTouches({Touch{1, {600, 300}, {}, TouchPhase::Ended}});
  Frames(1);
  engine::Input::SetTouches({});
  Frames(3);
  EXPECT_TRUE(clicked.empty());  // lifting the fingers after a pinch is no tap
  EXPECT_FALSE(city->InBuildingClick);
}

TEST_F(MainGameTest, ACameraMoveReplacesTheRunningOneAndAShortMoveEndsAfterOneFixedStep) {
  bool first = false;
  bool second = false;
  city->MoveScreenToPointXY(0.0f, 0.0f, 2.0f, [&] { first = true; });
  Frames(2);
  city->MoveScreenToPointXYZ(glm::vec3(5, 3.5f, 5), -1.0f, 0.3f, [&] { second = true; });
  Frames(2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(city->m_cameraTool.cameraPosition(), glm::vec3(5, 3.5f, 5));
  EXPECT_FALSE(city->isMoving);
}

TEST_F(MainGameTest, LeavingTheCityDuringItsFlyInShowsThePanelsAgain) {
  auto ui = UIManager::Instance();
  ASSERT_TRUE(ui && ui->TSPanels());
  city->Init();  // a fly-in of its own: the panels hide until it has ended
  Frames(5);
  ASSERT_FALSE(ui->TSPanels()->activeSelf());
  engine::Object::Destroy(Ref<engine::GameObject>(&city->gameObject()));
  Frames(2);
  EXPECT_TRUE(ui->TSPanels()->activeSelf());
  EXPECT_TRUE(ui->MainPanelActive);
}

}  // namespace
