// The logic objects of the scene states.
#pragma once

#include <functional>
#include <vector>

#include "core/SceneBase.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Task.h"

class UIManager;

class SceneLogin final : public SceneBase {
 public:
  SceneLogin() : SceneBase(EmSceneState::Login) {}
  void StartLoading() override {}
  void OnEnter() override {}
  void OnDestroy() override {}
};

class SceneCastle final : public SceneBase {
 public:
  SceneCastle() : SceneBase(EmSceneState::Castle) {}
  // Run once at the end of the next home-city entry, then cleared.
  static engine::Delegate<void()>& OnEntered();
  void StartLoading() override {}
  // Starts the entry task on the window manager (when it exists).
  void OnEnter() override;
  void OnDestroy() override;

 private:
  static engine::Task EnterTask();
};

class SceneKindom final : public SceneBase {
 public:
  SceneKindom() : SceneBase(EmSceneState::Kindom) {}
  void StartLoading() override {}
  void OnEnter() override;
  void OnDestroy() override;
};

class SceneWorld final : public SceneBase {
 public:
  SceneWorld() : SceneBase(EmSceneState::World) {}
  void StartLoading() override {}
  // Asks the server for the server overview and places one building per server.
  void OnEnter() override;
  void OnDestroy() override {}
};

class SceneBattle final : public SceneBase {
 public:
  SceneBattle() : SceneBase(EmSceneState::Battle) {}
  void StartLoading() override;
  void OnEnter() override;
  void OnDestroy() override {}
};

class SceneCityBattle final : public SceneBase {
 public:
  SceneCityBattle() : SceneBase(EmSceneState::CityBattle) {}
  void StartLoading() override;
  void OnEnter() override;
  void OnDestroy() override {}
};

class ScenePveLevel final : public SceneBase {
 public:
  ScenePveLevel() : SceneBase(EmSceneState::PVESelect) {}
  void StartLoading() override;
  void OnEnter() override;
  void OnDestroy() override;
};

// The opening film and the story film share it.
class SceneFilm final : public SceneBase {
 public:
  SceneFilm() : SceneBase(EmSceneState::Film) {}
  void StartLoading() override {}
  void OnEnter() override;
  void OnDestroy() override {}
};
