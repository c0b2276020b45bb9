/*
 * Swaps the loaded map scene behind a loading screen. ShowLoadingMap starts GotoMap, which unloads
 * the previous scene, waits for that to end, and then runs SceneTask for the real load beside
 * ProgressTask, whose bar values are random steps and not measured progress. When the load is
 * ready, SceneTask stops the bar and fades to black; OnFadedIn then hides the screen, lets the
 * scene activate and calls the finish callback. The scene-loaded notification leads to
 * SceneLoadedTask, which makes the scene active and tells the listeners.
 */
#include "core/ViewLoadingMap.h"

#include <algorithm>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "assets/VersionHelper.h"
#include "core/ClientContext.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/ScreenBlackPage.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Time.h"

namespace {

struct ViewLoadingMapState {
  engine::Ref<ViewLoadingMap> instance;
  bool isShowProcessBar = false;
  LoadingModel loadModel = LoadingModel::OpenDoor;
  engine::Delegate<void()> sceneActivated;  // SceneActivated
};

constexpr const char* kGlobalSound = "GlobalSound";
// SceneTask finds the object by this exact spelling; changing it here alone would leave that
// object in place.
constexpr const char* kDestroyOnLoad = "Destory";
constexpr int kFirstPhaseEnd = 49;  // percent: the bar's first phase runs while at or below it
constexpr int kWalkStep = 2;        // percent per frame in the first phase

// Opens the bundle of a scene through the scene pool, which makes the scene loadable by name;
// nothing when it is loadable already.
void OpenSceneBundle(const std::string& sceneName) {
  if (engine::SceneManager::IsRegistered(sceneName)) return;
  if (auto* manager = BundleManager::Instance().Get())
    manager->LoadObject(AssetPool::Instance().Scene.FullPath(sceneName), false);
}

}  // namespace

engine::Ref<ViewLoadingMap>& ViewLoadingMap::Instance() {
  return ClientState<ViewLoadingMapState>().instance;
}

engine::Delegate<void()>& ViewLoadingMap::SceneActivated() {
  return ClientState<ViewLoadingMapState>().sceneActivated;
}

bool& ViewLoadingMap::isShowProcessBar() {
  return ClientState<ViewLoadingMapState>().isShowProcessBar;
}

LoadingModel& ViewLoadingMap::_loadModel() {
  return ClientState<ViewLoadingMapState>().loadModel;
}

void ViewLoadingMap::Awake() {
  Instance() = engine::Ref<ViewLoadingMap>(this);
  if (auto bar = transform().Find("ProcessBar")) processBar = bar->GetComponent<widgets::UIProgressBar>();
  if (auto label = transform().Find("VersionLabel")) VersionLabel = label->GetComponent<widgets::UILabel>();
  for (int i = 0; i < 2; ++i) {
    if (auto backdrop = transform().Find("BackGround/BG_" + std::to_string(i)))
      background[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(&backdrop->gameObject());
  }
  ShowBar(isShowProcessBar());
  if (VersionLabel) VersionLabel->SetText(VersionHelper::AppVersion());
}

void ViewLoadingMap::OnEnable() {
  // Both handlers capture this, so the subscriptions are kept as members for OnDisable to end.
  m_loadedSubscription = engine::SceneManager::sceneLoaded().Add(
      [this](engine::Scene& scene) { StartCoroutine(SceneLoadedTask(scene.name())); });
  m_unloadedSubscription =
      engine::SceneManager::sceneUnloaded().Add([this](const std::string&) { unloadingScene = false; });
}

void ViewLoadingMap::OnDisable() {
  m_loadedSubscription.Reset();
  m_unloadedSubscription.Reset();
}

void ViewLoadingMap::OnDestroy() {
  // Cleared only when it still points here, so a newer screen that has registered itself is kept.
  if (Instance().Get() == this) Instance().Reset();
}

void ViewLoadingMap::ShowLoadingMap(const std::string& mapName, OnLoadFinish onFinish,
                                    LoadingModel loadingModel, bool isChangeScene) {
  StartCoroutine(GotoMap(mapName, std::move(onFinish), loadingModel, isChangeScene));
}

void ViewLoadingMap::showBackGround(bool flag, int index) {
  if (index < 0 || index >= static_cast<int>(background.size())) return;
  const auto& backdrop = background[static_cast<size_t>(index)];
  if (!backdrop) return;
  backdrop->transform().SetLocalPosition(glm::vec3(0.0f));
  backdrop->SetActive(flag);
}

void ViewLoadingMap::UnLoadScene() {
  if (_curMapName.empty()) return;
  // A scene that is no longer loaded sends no notification: waiting for one would hang the load.
  if (engine::SceneManager::GetSceneByName(_curMapName) != nullptr) {
    // Set before the unload starts, so that a notification arriving during the call is not
    // overwritten and GotoMap left waiting.
    unloadingScene = true;
    engine::SceneManager::UnloadSceneAsync(_curMapName);
  }
  engine::LightmapSettings::Clear();
  // With the name empty, a second call returns at once.
  _curMapName.clear();
}

void ViewLoadingMap::SetLoadingPercentage(float value) {
  if (processBar) processBar->SetValue(value);
}

void ViewLoadingMap::ShowBar(bool shown) {
  if (processBar) processBar->gameObject().SetActive(shown);
}

void ViewLoadingMap::SetGlobalSoundListener(bool enabled) {
  auto sound = engine::GameObject::Find(kGlobalSound);
  if (!sound) return;
  if (auto listener = sound->GetComponent<engine::AudioListener>()) listener->SetEnabled(enabled);
}

// The name and callback are taken by value because the coroutine runs on after the caller's
// arguments may be gone.
engine::Task ViewLoadingMap::GotoMap(std::string mapName, OnLoadFinish onFinish, LoadingModel loadingModel,
                                     bool isChangeScene) {
  UnLoadScene();
  while (unloadingScene) co_await engine::WaitForNextFrame{};
  displayProgress = toProgress = 0;
  _curMapName = mapName;
  _onFinish = std::move(onFinish);
  _loadModel() = loadingModel;
  // Exactly one of the two backdrops is switched on: 0 for a scene change, 1 otherwise.
  showBackGround(isChangeScene, 0);
  showBackGround(!isChangeScene, 1);
  SetLoadingPercentage(0.0f);
  ShowBar(true);
  SetGlobalSoundListener(true);
  // SceneTask begins with a wait of its own, so m_progressTask below is set before SceneTask comes
  // to stop it.
  StartCoroutine(SceneTask());
  m_progressTask = StartCoroutine(ProgressTask());
}

engine::Task ViewLoadingMap::ProgressTask() {
  // Each round draws a target at least 30 further on and walks the bar there. From 0, a draw of 40
  // takes 20 frames; 40 is still within the phase, so another round adds 30 or more and ends it.
  while (toProgress <= kFirstPhaseEnd) {
    toProgress += engine::Random::Range(30, std::max(100 - toProgress, 30));
    while (displayProgress < toProgress) {
      displayProgress += kWalkStep;
      SetLoadingPercentage(static_cast<float>(displayProgress) / 100.0f);
      co_await engine::WaitForEndOfFrame{};
    }
  }
  toProgress = 100;
  while (displayProgress < 100) {
    // The second phase jumps by a random part of what is left, one jump per frame, instead of
    // walking evenly.
    displayProgress += engine::Random::Range(1, std::max(100 - displayProgress, 1));
    SetLoadingPercentage(static_cast<float>(displayProgress) / 100.0f);
    co_await engine::WaitForEndOfFrame{};
  }
}

engine::Task ViewLoadingMap::SceneTask() {
  co_await engine::WaitForEndOfFrame{};
  OpenSceneBundle(_curMapName);
  if (!engine::SceneManager::IsRegistered(_curMapName)) {
    // Nothing to activate: the screen stays up rather than report a load that did not happen.
    engine::Debug::LogError("ViewLoadingMap: no scene " + _curMapName + " to load");
    co_return;
  }
  // The last argument holds activation back until OnFadedIn allows it, so the scene does not
  // appear before the fade.
  async = engine::SceneManager::LoadSceneAsync(_curMapName, engine::LoadSceneMode::Additive, false);
  // ProgressTask is already running and reads both fields again when it resumes, so its walk
  // starts over together with the load.
  displayProgress = toProgress = 0;
  while (async->progress() < kActivationProgress) co_await engine::WaitForEndOfFrame{};
  // Stopped before the bar is filled; otherwise its next step would write a lower value over the
  // 1.0.
  StopCoroutine(m_progressTask);
  SetLoadingPercentage(1.0f);
  co_await engine::WaitForEndOfFrame{};
  if (auto page = ScreenBlackPage::instance()) {
    // The callback runs later, when this object may be gone, hence the check of self. Without a
    // black page the same ending runs directly.
    page->FadeIn(
        [self = engine::Ref<ViewLoadingMap>(this)] {
          if (self) self->OnFadedIn();
        },
        kFadeTime);
  } else {
    OnFadedIn();
  }
  if (auto leftOver = engine::GameObject::Find(kDestroyOnLoad)) engine::Object::Destroy(leftOver);
}

void ViewLoadingMap::OnFadedIn() {
  SetLoadingPercentage(1.0f);
  ShowBar(false);
  SetGlobalSoundListener(false);
  showBackGround(false, 0);
  showBackGround(false, 1);
  // The screen is already hidden here and the finish callback follows at once, before
  // SceneLoadedTask has made the new scene active. Code that needs the active scene should listen
  // to SceneActivated instead.
  if (async) async->SetAllowSceneActivation(true);
  if (_onFinish) _onFinish(true, &gameObject());
  if (auto page = ScreenBlackPage::instance()) {
    page->FadeOut(
        [page] {
          if (page) page->gameObject().SetActive(false);
        },
        kFadeTime);
  }
}

// Takes the name and looks the scene up again after the wait, since it may have been unloaded
// meanwhile. The event and the delegate are raised even when it is not found.
engine::Task ViewLoadingMap::SceneLoadedTask(std::string sceneName) {
  co_await engine::WaitForEndOfFrame{};
  if (auto* scene = engine::SceneManager::GetSceneByName(sceneName))
    engine::SceneManager::SetActiveScene(*scene);
  if (auto* events = EventManager::instance()) events->Fire(EventManagerType::LoadSceneFinished);
  SceneActivated().Invoke();
}
