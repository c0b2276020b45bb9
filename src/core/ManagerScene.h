// The switchboard between the scenes: it keeps the current scene state, ends the old scene's
// logic object and starts the new one's, has the loading screen load the scene additively and,
// once it is shown, tells the window manager the new state, runs the scene's enter step and
// starts its music.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/SceneBase.h"
#include "ui/EmSceneState.h"

class ManagerScene {
 public:
  ManagerScene() = delete;

  // The enumerator's name ("Castle"); "NONE" for a value outside the enumeration.
  static const char* StateName(EmSceneState state);

  static EmSceneState& currentSceneState();  // changes only when a load completes
  static EmSceneState& enteringScene();      // the state being loaded
  static bool& isFirstLoadingScnen();        // no login has reached a scene yet (in this context)
  static std::map<EmSceneState, std::unique_ptr<SceneBase>>& SceneDic();
  static SceneBase*& m_CurrentScene();  // the running scene object; none at start

  static EmSceneState CurrentSceneState() { return currentSceneState(); }
  // The scene asset of a state: "Login", "Main", "Kindom", "World", "Battle", "CityBattle"; empty
  // for any other state.
  static std::string GetSceneName(EmSceneState state);
  // Music by scene name through the sound manager (the empty name for a scene without).
  static void PlaySceneBGM(const std::string& mapName);

  // The scene switch (see the algorithm in the source). Asking for the scene already loaded
  // logs an error and changes nothing.
  static void LoadScene(std::string mapName, EmSceneState state, bool isChangeScene);
  // Ends the current scene object and starts loading the new state's one.
  static void StartGoToScene(EmSceneState state);
  // The state is current; its scene object becomes the running one and enters.
  static void EnteredScene(EmSceneState state);

  // After the login reply: on a first login to the opening film "Story" (state FilmOpen, the
  // scene itself kept); otherwise, while Game exists and has not reconnected automatically, to
  // "Main" (state Castle), changing the scene on every login after the first. isShowLoading is
  // not used. The next login is no longer the first loading of a scene. Posts REGISTER on a
  // first login, then LOGIN after every one.
  static void ChangeMapWhenLogin(int isShowLoading);
};
