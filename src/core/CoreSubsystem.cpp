// Registers the app core: the components of the first scene, of the HUD and of the scenes, and
// the services the UI framework asks of the core.
#include <string>

#include "core/FirstScene.h"
#include "core/ManagerScene.h"
#include "core/QyrPlaySound.h"
#include "core/ScreenBlackPage.h"
#include "core/SoundManager.h"
#include "core/Subsystems.h"
#include "core/ViewLoadingMap.h"
#include "core/ViewMapNavigation.h"
#include "platform/android/Analytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneTypes.h"
#include "ui/UIHooks.h"

void RegisterCoreSubsystem() {
  using engine::ComponentRegistry;
  engine::RegisterSceneTypes();
  RegisterFirstSceneComponents();
  ComponentRegistry::Register<QyrPlaySound>("QyrPlaySound").Field("OpenClip", &QyrPlaySound::OpenClip);
  ComponentRegistry::Register<ViewMapNavigation>("ViewMapNavigation");
  ComponentRegistry::Register<ViewLoadingMap>("ViewLoadingMap");
  ComponentRegistry::Register<ScreenBlackPage>("ScreenBlackPage");

  UIHooks& hooks = UIHooks::Current();
  hooks.ReportScreenView = [](std::string_view screen) {
    android::Analytics::Current().LogScreen(std::string(screen));
  };
  hooks.CurrentSceneState = [] { return ManagerScene::CurrentSceneState(); };
  hooks.LoadScene = [](const std::string& mapName, EmSceneState state, bool isChangeScene) {
    ManagerScene::LoadScene(mapName, state, isChangeScene);
  };
  hooks.PlaySound = [](const std::string& name) {
    if (auto sound = SoundManager::Instance()) sound->PlaySound(name);
  };
}
