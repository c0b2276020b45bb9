/*
 * Runs the home city. Start calls Init, which registers this object as the shared instance, sets
 * up the camera tool and starts the fly-in, during which the main panel is hidden. A tap reported
 * by the camera tool arms a short highlight; Update counts it down and then sends the building's
 * click. Timed camera moves share one coroutine slot through MoveToTarPos, so a new move replaces
 * the running one.
 */
#include "core/MainGame.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/SceneAssistantManage.h"
#include "core/SceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "ui/UIManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

struct MainGameState {
  engine::Ref<MainGame> instance;
};

constexpr const char* kHighlightValue = "_FloatValue";
constexpr const char* kClickLayer = "Building";
constexpr float kCameraSpeed = 0.65f;
const glm::vec3 kStartPosition{-21.5f, 3.5f, 10.8f};

void ShowMainPanel(bool value) {
  if (auto ui = UIManager::Instance()) ui->ShowMainPanel(value);
}

}  // namespace

engine::Ref<MainGame>& MainGame::Instance() {
  return ClientState<MainGameState>().instance;
}

void MainGame::Start() {
  Init();
}

void MainGame::Init() {
  // The first driver keeps the slot; one started while it is filled leaves it alone, and OnDestroy
  // clears it just for its owner.
  if (!Instance()) Instance() = engine::Ref<MainGame>(this);
  auto camera = engine::Camera::main();
  if (camera) camera->depthTextureMode |= engine::DepthTextureDepth;
  engine::Application::SetRunInBackground(true);
  SceneAssistantManage::InitSceneAssistantManage();
  ViewMessagePanel::Show();
  if (!camera) {
    engine::Debug::LogError("MainGame: the home city has no main camera");
    return;
  }
  m_cameraTool.InitCameraArm(
      camera->transform(), engine::LayerMask::GetMask({kClickLayer}),
      [self = engine::Ref<MainGame>(this)](engine::GameObject& obj, const glm::vec3& point) {
        if (self) self->CameraHtiCallBack(obj, point);
      },
      kCameraSpeed);
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  m_cameraTool.SetTouchRect(w * 0.05f, h * 0.05f, w * 0.95f, h * 0.95f);
  m_cameraTool.SetMapRoundBorder(50.0f, -50.0f, 55.0f, -76.0f);
  m_cameraTool.SetCameraPosition(kStartPosition);
  m_cameraTool.InitCameraZoom(CameraZoomOut, CameraZoomIn);
  StartCoroutine(FlyIn(kFlyInDistance, kFlyInTime));
}

engine::Task MainGame::FlyIn(float distance, float time) {
  LoadFinish = false;
  ShowMainPanel(false);
  engine::Transform* camera = m_cameraTool.cameraTrans();
  engine::Transform* pivot = camera ? camera->parent() : nullptr;
  if (camera && pivot) {
    // The start lies the given distance behind the camera along its view, turned from world space
    // into the pivot's because the loop sets local positions.
    const glm::vec3 start = pivot->InverseTransformPoint(camera->position() - camera->forward() * distance);
    const glm::vec3 end = CameraZoomOut;
    float elapsed = 0.0f;
    while (elapsed < time) {
      elapsed += engine::Time::deltaTime();
      // The clamp keeps a long frame from overshooting: with a time of 1 second and frames of 0.4,
      // the fractions are 0.4, 0.8 and 1 rather than 1.2.
      camera->SetLocalPosition(start + (end - start) * std::min(elapsed / time, 1.0f));
      co_await engine::WaitForNextFrame{};
      camera = m_cameraTool.cameraTrans();
      if (!camera) break;
    }
    if (camera) camera->SetLocalPosition(end);
  }
  LoadFinish = true;
  ShowMainPanel(true);
}

void MainGame::Update() {
  SceneAssistantManage::UpdateCheck();
  m_cameraTool.StepFrame();
  if (!InBuildingClick) return;
  buildingClickTime -= engine::Time::deltaTime();
  if (buildingClickTime > 0.0f) {
    // The value falls from just under 2 to 1 as the 0.3 seconds run out: with 0.15 left it is 0.15
    // / 0.3 + 1 = 1.5.
    SetHighlight(buildingClickTime / kHighlightTime + 1.0f);
    return;
  }
  buildingClickTime = 0.0f;
  InBuildingClick = false;
  if (BeClickedBuilding) {
    // The click goes to the touched object's parent; without a parent or a handler none is sent,
    // but the highlight still ends below.
    engine::Transform* building = BeClickedBuilding->transform().parent();
    const auto& click = SceneServices::Current().OnClickedBuilding;
    if (building && click) click(building->gameObject());
  }
  SetHighlight(1.0f);
  BeClickedBuilding.Reset();
}

void MainGame::SetHighlight(float value) {
  for (const auto& renderer : renderBuilding) {
    if (!renderer) continue;
    for (const auto& material : renderer->materials()) {
      if (material) material->SetFloat(kHighlightValue, value);
    }
  }
}

void MainGame::CameraHtiCallBack(engine::GameObject& obj, const glm::vec3&) {
  // Taps during a running highlight are dropped, so the building and its renderers stay the same
  // until its click is sent.
  if (InBuildingClick) return;
  if (auto ui = UIManager::Instance(); ui && ui->_tutorialManage)
    SceneServices::Run(SceneService::SetNextRefTutorial);
  BeClickedBuilding = engine::Ref<engine::GameObject>(&obj);
  InBuildingClick = true;
  buildingClickTime = kHighlightTime;
  renderBuilding = obj.GetComponentsInChildren<engine::MeshRenderer>(true);
}

void MainGame::MoveScreenToPointXY(float pointX, float pointY) {
  m_cameraTool.SetCameraPosition(glm::vec3(pointX, m_cameraTool.cameraPosition().y, pointY));
}

void MainGame::MoveScreenToPointXY(float pointX, float pointY, float time, std::function<void()> callBack) {
  MoveToTarPos(glm::vec3(pointX, m_cameraTool.cameraPosition().y, pointY), m_cameraTool.zoomValue(), time,
               std::move(callBack));
}

void MainGame::MoveScreenToPointXYZ(const glm::vec3& worldPos, float zoom, float time,
                                    std::function<void()> callBack) {
  if (zoom == -1.0f) {
    zoom = m_cameraTool.zoomValue();
  } else {
    _lastCameraZoom = zoom;
  }
  MoveToTarPos(worldPos, zoom, time, std::move(callBack));
}

void MainGame::MoveToTarPos(const glm::vec3& targetPos, float targetZoom, float time,
                            std::function<void()> callBack) {
  // Two moves at once would pull the camera to different targets. The callBack of a move stopped
  // midway is not called.
  if (isMoving) StopCoroutine(_moveCammer);
  _moveCammer = StartCoroutine(MoveCamera(targetPos, targetZoom, time, std::move(callBack)));
}

engine::Task MainGame::MoveCamera(glm::vec3 targetPos, float targetZoom, float time,
                                  std::function<void()> callBack) {
  isMoving = true;
  float tick = 0.0f;
  while (tick < time) {
    const float percent = tick / time;
    const glm::vec3 from = m_cameraTool.cameraPosition();
    // The step is a share of the distance still left, not of the whole path, so the first pass
    // moves nothing; with a time of 1 and tick at 0.5 it covers half of what remains.
    m_cameraTool.SetCameraPosition(from + (targetPos - from) * percent);
    m_cameraTool.SetZoomValue(m_cameraTool.zoomValue() + (targetZoom - m_cameraTool.zoomValue()) * percent);
    co_await engine::WaitForFixedUpdate{};
    tick += engine::Time::fixedDeltaTime();
    // Ends the loop early, and the lines after it set the exact target; a positive time of 0.4 or
    // less waits one fixed step and then jumps.
    if (time - tick < kMoveSnap) tick = time;
  }
  m_cameraTool.SetCameraPosition(targetPos);
  m_cameraTool.SetZoomValue(targetZoom);
  if (callBack) callBack();
  isMoving = false;
}

void MainGame::OnDestroy() {
  SceneAssistantManage::Destory();
  // The city left during its fly-in: the panels the fly-in hid come back, or every window shown
  // in the next scene would stay hidden under them.
  if (!LoadFinish) ShowMainPanel(true);
  LoadFinish = false;
  if (Instance().Get() == this) Instance().Reset();
}
