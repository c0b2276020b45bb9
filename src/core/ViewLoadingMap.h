// The loading screen that covers a scene switch: it unloads the previous additive scene, shows
// a backdrop and a bar that advances on its own, loads the new scene additively with its
// activation held back until 90 %, fades to black, activates the scene behind the black,
// reports the end of the load and fades back in. A component of the first scene.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"

enum class LoadingModel { OpenDoor = 0, Scale = 1, Black = 2, CutScreen = 3, Clound = 4 };

class ViewLoadingMap : public engine::Behaviour {
 public:
  // (success, the loading screen's scene object)
  using OnLoadFinish = std::function<void(bool, engine::GameObject*)>;

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kActivationProgress = 0.9f;

  // The loading screen of the current context: set when created, cleared when destroyed.
  static engine::Ref<ViewLoadingMap>& Instance();
  // Whether the bar is visible when the screen is created (false).
  static bool& isShowProcessBar();
  // Raised after each scene load, once the loaded scene is the active one and "scene loaded" was
  // fired (the alliance then takes its pushes).
  static engine::Delegate<void()>& SceneActivated();
  static LoadingModel& _loadModel();  // the loading model of the current load

  engine::Ref<widgets::UIProgressBar> processBar;  // child "ProcessBar"
  engine::Ref<widgets::UILabel> VersionLabel;      // child "VersionLabel"
  // [0] the scene-change backdrop, [1] the start-up backdrop: children "BackGround/BG_0", "BG_1".
  std::array<engine::Ref<engine::GameObject>, 2> background;

  std::string _curMapName;  // the scene loaded additively now; empty when none
  bool unloadingScene = false;
  int displayProgress = 0;  // percent shown
  int toProgress = 0;       // percent aimed at
  OnLoadFinish _onFinish;
  std::shared_ptr<engine::AsyncOperation> async;  // the scene load

  // Starts the load of a scene behind the screen.
  void ShowLoadingMap(const std::string& mapName, OnLoadFinish onFinish, LoadingModel loadingModel,
                      bool isChangeScene);
  // Moves background[index] to local position zero and shows or hides it.
  void showBackGround(bool flag, int index);
  // Unloads the scene loaded additively (when there is one) and clears the light maps.
  void UnLoadScene();
  // The bar's value (0 to 1).
  void SetLoadingPercentage(float value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task GotoMap(std::string mapName, OnLoadFinish onFinish, LoadingModel loadingModel,
                       bool isChangeScene);
  engine::Task SceneTask();
  engine::Task ProgressTask();
  engine::Task SceneLoadedTask(std::string sceneName);
  void OnFadedIn();
  void SetGlobalSoundListener(bool enabled);
  void ShowBar(bool shown);

  engine::Coroutine m_progressTask;
  engine::Subscription m_loadedSubscription;
  engine::Subscription m_unloadedSubscription;
};
