// The driver of the home city scene ("Main"): it sets up the camera rig, flies the camera in
// when the scene opens, turns a touch on a building into a short highlight followed by the
// building's click, and moves the camera to points of the city on request.
#pragma once

#include <functional>
#include <vector>

#include "core/CameraMoveTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

class MainGame : public engine::Behaviour {
 public:
  static constexpr float kHighlightTime = 0.3f;
  static constexpr float kFlyInDistance = 80.0f;
  static constexpr float kFlyInTime = 1.0f;
  static constexpr float kMoveSnap = 0.4f;  // a move jumps to its end once less time remains

  MainGame() = default;
  MainGame(const MainGame&) = default;

  // The driver of the open home city.
  static engine::Ref<MainGame>& Instance();

  CameraMoveTool m_cameraTool;
  glm::vec3 CameraZoomOut{0.0f, 41.6f, -55.6f};
  glm::vec3 CameraZoomIn{0.0f, 14.0f, -35.4f};
  bool LoadFinish = false;
  bool InBuildingClick = false;
  engine::Ref<engine::GameObject> BeClickedBuilding;
  float buildingClickTime = 0.0f;
  std::vector<engine::Ref<engine::MeshRenderer>> renderBuilding;
  bool isMoving = false;
  engine::Coroutine _moveCammer;
  float _lastCameraZoom = 0.0f;

  void Init();
  // Puts the camera at (x, its height, y) at once.
  void MoveScreenToPointXY(float pointX, float pointY);
  void MoveScreenToPointXY(float pointX, float pointY, float time, std::function<void()> callBack);
  // A zoom of -1 keeps the current zoom; any other is remembered in _lastCameraZoom.
  void MoveScreenToPointXYZ(const glm::vec3& worldPos, float zoom, float time,
                            std::function<void()> callBack);
  // Stops a running move and starts this one.
  void MoveToTarPos(const glm::vec3& targetPos, float targetZoom, float time, std::function<void()> callBack);
  // The camera tool's tap: starts the highlight of the touched building.
  void CameraHtiCallBack(engine::GameObject& obj, const glm::vec3& point);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task FlyIn(float distance, float time);
  engine::Task MoveCamera(glm::vec3 targetPos, float targetZoom, float time, std::function<void()> callBack);
  void SetHighlight(float value);
};
