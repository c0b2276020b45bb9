// Turns the player's finger (or mouse) into camera movement over a 3D map: one finger drags the
// map with inertia inside a rectangular border, two fingers pinch the camera between a zoomed-out
// and a zoomed-in position, and a short tap casts a ray into the scene and reports what it hit.
// The camera is an arm: the pivot (the camera's parent) moves over the ground, the camera sits
// relative to it and looks at it. The owner steps it once per frame.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"

// The tap callback: the scene object hit and the hit point.
using BeAttackedObject = std::function<void(engine::GameObject&, const glm::vec3&)>;

class CameraMoveTool {
 public:
  static constexpr float kZoomStep = 0.1f;
  static constexpr float kPinchThreshold = 2.5f;  // pixels of finger distance
  static constexpr float kPanStart = 0.2f;        // movement before the map pans
  static constexpr float kTapLimit = 0.32f;       // movement below which a release is a tap
  static constexpr float kTutorialDrag = 0.5f;    // movement the tutorial hears of
  static constexpr float kRestSpeed = 0.00001f;   // a glide step below it ends the glide
  static constexpr float kGlideDecay = 0.85f;     // each glide step keeps this much
  static constexpr float kTapRayLength = 100.0f;

  engine::Ref<engine::Transform> m_cameraParent;  // the pivot; panning moves its local position
  engine::Ref<engine::Transform> m_cameraTrans;   // the camera; zooming moves its local position
  int m_clickLayerMask = -2;                      // layers a tap can hit; -2 disables taps until set up
  BeAttackedObject AttackFuncCallBack;
  float m_cameraMoveSpeed = 0.65f;
  glm::vec3 _screenCenter{0.0f};
  glm::vec2 oldPosition1{0.0f};
  glm::vec2 oldPosition2{0.0f};
  float m_scaleSceneTime = 0.0f;
  float m_changeSpeedY = 3.0f;  // declared tuning value; nothing reads it
  int touchCount = 0;           // touches seen at the end of the previous frame
  glm::vec3 m_orignPosition{0.0f};
  float m_addPositionMove = 0.0f;
  bool m_haveBtnDown = false;
  glm::vec3 m_addedPosition{0.0f};
  glm::vec4 TouchRect{0.0f};  // x, y, width, height
  float m_maxMapSizex = 28.0f;
  float m_minMapSizex = -22.0f;
  float m_maxMapSizez = 0.0f;
  float m_minMapSizez = -30.0f;
  float m_screenMoveDistancex = 0.0f;
  float m_screenMoveDistancez = 0.0f;
  bool m_movingScene = false;
  bool TutorialMove = false;
  float screenScale = -1.0f;
  glm::vec2 nativeScreen{1136.0f, 640.0f};
  float _zoomValue = 0.0f;
  glm::vec3 ZoomOutPos{0.0f};
  glm::vec3 ZoomInPos{0.0f};

  void InitCameraArm(engine::Transform& camera, int clickLayer, BeAttackedObject callback, float speed);
  void InitCameraZoom(const glm::vec3& zoomOut, const glm::vec3& zoomIn);
  float zoomValue() const { return _zoomValue; }
  // Clamps to [0, 1], blends the camera between the two positions and turns it to the pivot.
  void SetZoomValue(float value);
  void SetZoom(float delta) { SetZoomValue(_zoomValue + delta); }
  void ChangeCameraZoom(bool enlarge) { SetZoom(enlarge ? kZoomStep : -kZoomStep); }
  void SetMapRoundBorder(float maxX, float minX, float maxZ, float minZ);
  void SetTouchRect(float x, float y, float width, float height) { TouchRect = {x, y, width, height}; }
  glm::vec3 cameraPosition() const;  // the pivot's local position (zero without a pivot)
  void SetCameraPosition(const glm::vec3& value);
  engine::Transform* cameraTrans() const { return m_cameraTrans.Get(); }
  // 0 when the finger distance changed by less than 2.5 pixels, 1 when it grew, -1 when it shrank.
  static int isEnlarge(const glm::vec2& old1, const glm::vec2& old2, const glm::vec2& new1,
                       const glm::vec2& new2);
  // One frame of input handling.
  void StepFrame();
  // Set when a glide has come to rest; the kingdom map then asks for its centre point's data and
  // clears it (WorldMap::m_startMoveMapFinished). State of the client context.
  static bool& MoveCameToRest();

 private:
  bool InTouchRect(const glm::vec2& point) const;
  void ReadPinch();
  void ReadPointer();
  void Tap(const glm::vec3& pointer);
  void Glide();
};
