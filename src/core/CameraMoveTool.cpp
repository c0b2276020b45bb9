/*
 * Turns touch and mouse input into panning, zooming and taps for a camera arm. StepFrame drives
 * it: two or more touches are read as a pinch, anything else as a pointer drag or tap, and the pan
 * step found there then moves the pivot. Reading and gliding share that step and the press's
 * movement total, which decides between pan, tap and tutorial report. The arm must be set up
 * before the zoom positions, which are ignored without a camera.
 */
#include "core/CameraMoveTool.h"

#include <algorithm>
#include <cmath>

#include "core/ClientContext.h"
#include "core/SceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/UICamera.h"

namespace {

struct CameraRestState {
  bool cameToRest = false;
};

}  // namespace

bool& CameraMoveTool::MoveCameToRest() {
  return ClientState<CameraRestState>().cameToRest;
}

void CameraMoveTool::InitCameraArm(engine::Transform& camera, int clickLayer, BeAttackedObject callback,
                                   float speed) {
  m_cameraParent = engine::Ref<engine::Transform>(camera.parent());
  m_cameraTrans = engine::Ref<engine::Transform>(&camera);
  m_clickLayerMask = clickLayer;
  AttackFuncCallBack = std::move(callback);
  m_cameraMoveSpeed = speed;
  oldPosition1 = oldPosition2 = glm::vec2(0.0f);
  m_scaleSceneTime = engine::Time::time();
  _screenCenter = glm::vec3(static_cast<float>(engine::Screen::width()) / 2.0f,
                            static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
}

void CameraMoveTool::InitCameraZoom(const glm::vec3& zoomOut, const glm::vec3& zoomIn) {
  if (!m_cameraTrans) return;
  ZoomOutPos = zoomOut;
  ZoomInPos = zoomIn;
  SetZoomValue(0.0f);
}

// Blends linearly: with a zoomed-out height of 20 and a zoomed-in height of 10, value 0.3 gives
// 17. The position is set first because the look direction is measured from the camera's new place
// to the pivot.
void CameraMoveTool::SetZoomValue(float value) {
  _zoomValue = std::clamp(value, 0.0f, 1.0f);
  if (!m_cameraTrans) return;
  m_cameraTrans->SetLocalPosition(ZoomOutPos + (ZoomInPos - ZoomOutPos) * _zoomValue);
  if (m_cameraParent)
    m_cameraTrans->SetRotation(engine::LookRotation(m_cameraParent->position() - m_cameraTrans->position()));
}

void CameraMoveTool::SetMapRoundBorder(float maxX, float minX, float maxZ, float minZ) {
  m_maxMapSizex = maxX;
  m_minMapSizex = minX;
  m_maxMapSizez = maxZ;
  m_minMapSizez = minZ;
}

glm::vec3 CameraMoveTool::cameraPosition() const {
  return m_cameraParent ? m_cameraParent->localPosition() : glm::vec3(0.0f);
}

void CameraMoveTool::SetCameraPosition(const glm::vec3& value) {
  if (m_cameraParent) m_cameraParent->SetLocalPosition(value);
}

int CameraMoveTool::isEnlarge(const glm::vec2& old1, const glm::vec2& old2, const glm::vec2& new1,
                              const glm::vec2& new2) {
  const float before = glm::distance(old1, old2);
  const float after = glm::distance(new1, new2);
  if (std::abs(after - before) < kPinchThreshold) return 0;
  return after > before ? 1 : -1;
}

bool CameraMoveTool::InTouchRect(const glm::vec2& point) const {
  return point.x >= TouchRect.x && point.x <= TouchRect.x + TouchRect.z && point.y >= TouchRect.y &&
         point.y <= TouchRect.y + TouchRect.w;
}

// ReadPinch needs the previous frame's touch count, so the new one is stored last. Over a widget
// no input is read, yet a glide already running goes on.
void CameraMoveTool::StepFrame() {
  using engine::Input;
  // Scales drags to the reference width: 1136 on a screen 2272 pixels wide gives 0.5, so a 100
  // pixel drag counts as 50.
  screenScale = nativeScreen.x / static_cast<float>(engine::Screen::width());
  const bool overWidget =
      static_cast<bool>(widgets::UICamera::hoveredObject()) || widgets::UICamera::isDragging;
  if (!overWidget && m_cameraParent) {
    if (Input::touchCount() >= 2) {
      ReadPinch();
    } else {
      ReadPointer();
    }
  }
  if (const auto& showName = SceneServices::Current().ShowBuildName) showName(m_movingScene);
  if (m_haveBtnDown) SceneServices::Run(SceneService::CloseBuildTile);
  if (m_movingScene) Glide();
  touchCount = Input::touchCount();
}

void CameraMoveTool::ReadPinch() {
  using engine::Input;
  const engine::Touch first = Input::GetTouch(0);
  const engine::Touch second = Input::GetTouch(1);
  // Starting positions are recorded only on going from fewer than two touches to a pinch; a third
  // finger landing later leaves them alone.
  if (Input::touchCount() != touchCount && touchCount < 2) {
    touchCount = Input::touchCount();
    oldPosition1 = first.position;
    oldPosition2 = second.position;
  }
  if (first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved) {
    // A zero oldPosition1 means no pinch start is recorded.
    if (oldPosition1 != glm::vec2(0.0f) && InTouchRect(first.position) && InTouchRect(second.position))
      SetZoom(isEnlarge(oldPosition1, oldPosition2, first.position, second.position) == 1 ? kZoomStep
                                                                                          : -kZoomStep);
    m_scaleSceneTime = engine::Time::time();
  }
  // Lifting the fingers after a pinch never counts as a tap.
  m_haveBtnDown = false;
  m_addPositionMove = 0.0f;
}

void CameraMoveTool::ReadPointer() {
  using engine::Input;
  const glm::vec3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    m_haveBtnDown = true;
    m_orignPosition = pointer;
    m_addPositionMove = 0.0f;
    TutorialMove = true;
  } else if (m_haveBtnDown && Input::GetMouseButton(0)) {
    m_addedPosition = (pointer - m_orignPosition) * screenScale;
    m_movingScene = true;
    const float step = engine::Time::deltaTime() * m_cameraMoveSpeed;
    m_screenMoveDistancex = m_addedPosition.x * step;
    m_screenMoveDistancez = m_addedPosition.y * step;
    // Sums the path of the whole press, not the distance from its start. With a 0.02 s frame and
    // speed 0.65, a 20 unit move adds 20 * 0.013 = 0.26: enough to pan, yet still below the tap
    // limit.
    m_addPositionMove += std::abs(m_screenMoveDistancex) + std::abs(m_screenMoveDistancez);
    m_orignPosition = pointer;
    // A new press held nearly still also halts a glide left from the last drag.
    if (m_addPositionMove < kPanStart) m_movingScene = false;  // small jitters do not pan
  } else if (m_haveBtnDown && Input::GetMouseButtonUp(0)) {
    m_haveBtnDown = false;
    oldPosition1 = glm::vec2(0.0f);
    if (m_addPositionMove < kTapLimit && m_clickLayerMask >= -1 && AttackFuncCallBack) Tap(pointer);
  }
}

void CameraMoveTool::Tap(const glm::vec3& pointer) {
  auto camera = engine::Camera::main();
  if (!camera) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kTapRayLength, m_clickLayerMask))
    return;
  if (hit.collider) AttackFuncCallBack(hit.collider->gameObject(), hit.point);
}

// Runs while dragging and after release. A held pointer replaces the step each frame; once
// released it only shrinks, 0.1 to 0.085 to 0.07225, and falls below the rest limit after about 57
// frames.
void CameraMoveTool::Glide() {
  if (m_addPositionMove > kTutorialDrag && TutorialMove) {
    SceneServices::Run(SceneService::SetNextRefTutorial);
    TutorialMove = false;
  }
  // The step is subtracted so the map follows the finger. Each axis is tested alone, so a drag
  // blocked in x still slides along z.
  glm::vec3 p = m_cameraParent->localPosition();
  if (p.x - m_screenMoveDistancex > m_minMapSizex && p.x - m_screenMoveDistancex < m_maxMapSizex) {
    p.x -= m_screenMoveDistancex;
  } else {
    m_screenMoveDistancex = 0.0f;
  }
  if (p.z - m_screenMoveDistancez > m_minMapSizez && p.z - m_screenMoveDistancez < m_maxMapSizez) {
    p.z -= m_screenMoveDistancez;
  } else {
    m_screenMoveDistancez = 0.0f;
  }
  m_cameraParent->SetLocalPosition(p);
  // An axis stopped at the border has step 0 and counts as resting.
  if (std::abs(m_screenMoveDistancex) < kRestSpeed && std::abs(m_screenMoveDistancez) < kRestSpeed) {
    m_movingScene = false;
    MoveCameToRest() = true;
  }
  m_screenMoveDistancex *= kGlideDecay;
  m_screenMoveDistancez *= kGlideDecay;
}
