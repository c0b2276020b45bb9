// The small logic object of one scene state: it prepares and tidies the windows around its
// scene. The scene switch calls StartLoading before the load, OnEnter once the scene is shown
// and OnDestroy when another scene replaces it.
#pragma once

#include "ui/EmSceneState.h"

class SceneBase {
 public:
  explicit SceneBase(EmSceneState state) : sceneState(state) {}
  virtual ~SceneBase() = default;
  SceneBase(const SceneBase&) = delete;
  SceneBase& operator=(const SceneBase&) = delete;

  virtual void StartLoading() = 0;
  virtual void OnEnter() = 0;
  virtual void OnDestroy() = 0;

  EmSceneState sceneState;
};
