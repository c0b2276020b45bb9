/*
 * Moves the client from one scene to another. LoadScene ends the current scene object, starts the
 * next one's loading and hands the map to the loading screen; when that reports success, the
 * callback switches the UI, makes the new scene current and starts its music. The state is shared
 * through accessors that return references, so callers can write it too. ChangeMapWhenLogin asks
 * the UI manager for the map that follows a login.
 */
#include "core/ManagerScene.h"

#include "assets/AssetPool.h"
#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/SaveDataManager.h"
#include "core/SceneServices.h"
#include "core/Scenes.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "core/ViewLoadingMap.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "ui/UIManager.h"

namespace {

// sceneDic owns the scene objects and currentScene points into it, so an entry must not be removed
// while it is current. currentScene is null between the end of one scene and the entry of the
// next.
struct ManagerSceneState {
  EmSceneState currentSceneState = EmSceneState::NONE;
  EmSceneState enteringScene = EmSceneState::NONE;
  bool isFirstLoadingScnen = true;
  SceneBase* currentScene = nullptr;
  std::map<EmSceneState, std::unique_ptr<SceneBase>> sceneDic = MakeScenes();

  static std::map<EmSceneState, std::unique_ptr<SceneBase>> MakeScenes() {
    std::map<EmSceneState, std::unique_ptr<SceneBase>> scenes;
    scenes[EmSceneState::Login] = std::make_unique<SceneLogin>();
    scenes[EmSceneState::Castle] = std::make_unique<SceneCastle>();
    scenes[EmSceneState::Kindom] = std::make_unique<SceneKindom>();
    scenes[EmSceneState::PVESelect] = std::make_unique<ScenePveLevel>();
    scenes[EmSceneState::Film] = std::make_unique<SceneFilm>();
    scenes[EmSceneState::Battle] = std::make_unique<SceneBattle>();
    scenes[EmSceneState::CityBattle] = std::make_unique<SceneCityBattle>();
    scenes[EmSceneState::FilmOpen] = std::make_unique<SceneFilm>();
    scenes[EmSceneState::World] = std::make_unique<SceneWorld>();
    return scenes;
  }
};

ManagerSceneState& State() {
  return ClientState<ManagerSceneState>();
}

}  // namespace

// Names for logs and analytics, not for loading: Castle is "Castle" here, but its map in
// GetSceneName is "Main".
const char* ManagerScene::StateName(EmSceneState state) {
  switch (state) {
    case EmSceneState::NONE: return "NONE";
    case EmSceneState::Login: return "Login";
    case EmSceneState::Castle: return "Castle";
    case EmSceneState::Kindom: return "Kindom";
    case EmSceneState::World: return "World";
    case EmSceneState::Battle: return "Battle";
    case EmSceneState::CityBattle: return "CityBattle";
    case EmSceneState::PVESelect: return "PVESelect";
    case EmSceneState::Film: return "Film";
    case EmSceneState::FilmOpen: return "FilmOpen";
  }
  return "NONE";
}

EmSceneState& ManagerScene::currentSceneState() {
  return State().currentSceneState;
}

EmSceneState& ManagerScene::enteringScene() {
  return State().enteringScene;
}

bool& ManagerScene::isFirstLoadingScnen() {
  return State().isFirstLoadingScnen;
}

std::map<EmSceneState, std::unique_ptr<SceneBase>>& ManagerScene::SceneDic() {
  return State().sceneDic;
}

SceneBase*& ManagerScene::m_CurrentScene() {
  return State().currentScene;
}

// States without a map here, such as Film and PVESelect, give an empty name, so LoadScene needs a
// map name from the caller for them.
std::string ManagerScene::GetSceneName(EmSceneState state) {
  switch (state) {
    case EmSceneState::Login: return "Login";
    case EmSceneState::Castle: return "Main";
    case EmSceneState::Kindom: return "Kindom";
    case EmSceneState::World: return "World";
    case EmSceneState::Battle: return "Battle";
    case EmSceneState::CityBattle: return "CityBattle";
    default: return {};
  }
}

void ManagerScene::PlaySceneBGM(const std::string& mapName) {
  std::string music;
  if (mapName == "Kindom" || mapName == "World") {
    music = SoundDefine::music_world;
  } else if (mapName == "CityBattle") {
    music = SoundDefine::music_battle_legion;
  } else if (mapName == "Battle") {
    music = SoundDefine::music_battle_rpg;
  } else if (mapName == "Main") {
    music = SoundDefine::music_maincity;
  }
  if (auto sound = SoundManager::Instance()) sound->PlayBG(music);
}

void ManagerScene::LoadScene(std::string mapName, EmSceneState state, bool isChangeScene) {
  if (mapName.empty()) {
    engine::Debug::Log("Scene name is null!");
    mapName = GetSceneName(state);
  }
  // A map already loaded ends the call before any state changes, so the enteringScene in the log
  // is the value from before this request.
  if (auto* loaded = engine::SceneManager::GetSceneByName(mapName); loaded && loaded->isLoaded()) {
    engine::Debug::LogError(std::string("SceneState : ") + StateName(state) +
                            "     enteringScene : " + StateName(enteringScene()));
    return;
  }
  enteringScene() = state;
  android::Analytics::Current().LogEvent({"ChangeScene", StateName(state), "", 0});
  AssetPool::Instance().Scene.UnLoadAssetBundle(mapName);
  StartGoToScene(state);
  // currentSceneState still names the scene being left, since EnteredScene changes it after
  // loading; that is how leaving a city battle is recognized.
  if (currentSceneState() == EmSceneState::CityBattle) SceneServices::Run(SceneService::ClearCityBattle);
  auto screen = ViewLoadingMap::Instance();
  if (!screen) {
    engine::Debug::LogError("ViewLoadingMap.Instance is null");
    return;
  }
  // The callback holds its own copies of mapName and state, so it can run after LoadScene has
  // returned. SetUiState comes before EnteredScene, so the UI state is set by the time the scene's
  // OnEnter runs.
  screen->ShowLoadingMap(
      mapName,
      [mapName, state](bool success, engine::GameObject*) {
        if (!success) return;
        if (auto ui = UIManager::Instance()) ui->SetUiState(state);
        EnteredScene(state);
        PlaySceneBGM(mapName);
      },
      LoadingModel::Clound, isChangeScene);
}

void ManagerScene::StartGoToScene(EmSceneState state) {
  if (SceneBase* current = m_CurrentScene()) {
    current->OnDestroy();
    // Cleared so that a second load, started before the next scene is entered, does not end the
    // old scene twice.
    m_CurrentScene() = nullptr;
  }
  auto& scenes = SceneDic();
  if (auto found = scenes.find(state); found != scenes.end()) found->second->StartLoading();
}

void ManagerScene::EnteredScene(EmSceneState state) {
  currentSceneState() = state;
  auto& scenes = SceneDic();
  if (auto found = scenes.find(state); found != scenes.end()) {
    m_CurrentScene() = found->second.get();
    found->second->OnEnter();
  }
}

void ManagerScene::ChangeMapWhenLogin(int) {
  UIManager* ui = UIManager::Instance().Get();
  if (SaveDataManager::IsFirstLogin()) {
    if (ui != nullptr) ui->ChangeToMap("Story", EmSceneState::FilmOpen, false);
    BIManager::GetInstance().DoAction(REGISTER());
  } else if (auto game = Game::Instance(); game && game->AutoConnectTime() < 1) {
    // The flag is read here and cleared below, so the first login passes false as the last
    // argument and later ones true. With AutoConnectTime at 1 or more, no map change is asked for.
    if (ui != nullptr) ui->ChangeToMap("Main", EmSceneState::Castle, !isFirstLoadingScnen());
  }
  isFirstLoadingScnen() = false;
  BIManager::GetInstance().DoAction(LOGIN());
}
