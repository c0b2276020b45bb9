// Registers the app core: the components of the first scene, of the HUD and of the scenes, the
// services the UI framework and the scenes ask of the core, its steps of the data start-up, and
// the developer aids a developer scene may place.
#include <string>

#include "core/AnimationHelpers.h"
#include "core/BIManager.h"
#include "core/DeveloperTests.h"
#include "core/FirstScene.h"
#include "core/Game.h"
#include "core/HotfixStart.h"
#include "core/LightController.h"
#include "core/LightmapGlobal.h"
#include "core/LogCollection.h"
#include "core/LogConsole.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/PrefabLightmapData.h"
#include "core/QyrPlaySound.h"
#include "core/SceneAssistantManage.h"
#include "core/SceneHelpers.h"
#include "core/SceneServices.h"
#include "core/ScreenBlackPage.h"
#include "core/SoundManager.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "core/TouchComponents.h"
#include "core/ViewLoadingMap.h"
#include "core/ViewMapNavigation.h"
#include "platform/android/Analytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneTypes.h"
#include "ui/Layers.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"

// Works in stretches: component types first, then the UIHooks callbacks, one scene service, and
// last the numbered start-up steps. The component calls record a type and its members under a
// name; objects of that type are made later, when scene data asks for that name. The hooks and the
// service entry are plain assignments, so a later assignment to the same slot replaces the one
// made here.
void RegisterCoreSubsystem() {
  using engine::ComponentRegistry;
  engine::RegisterSceneTypes();
  // Adds CDONTDESTORY, DontDestory, Game, EventManager and SoundManager, which is why those five
  // do not appear in the list below.
  RegisterFirstSceneComponents();
  // Scene data refers to components by the quoted strings, so a type or member renamed in C++ must
  // keep its string here unless the data changes with it. Spellings such as DestoryObj and
  // Yu_TexOffSet are therefore part of the data format.
  ComponentRegistry::Register<QyrPlaySound>("QyrPlaySound").Field("OpenClip", &QyrPlaySound::OpenClip);
  ComponentRegistry::Register<ViewMapNavigation>("ViewMapNavigation");
  // The developer aids: only a developer scene places them.
  RegisterWindowType<LogConsole>("LogConsole");
  ComponentRegistry::Register<LogCollection>("LogCollection");
  ComponentRegistry::Register<Test>("Test");
  ComponentRegistry::Register<TestAdjustSDK>("TestAdjustSDK");
  ComponentRegistry::Register<TestAdwordsSDK>("TestAdwordsSDK");
  ComponentRegistry::Register<TestFacebookSDK>("TestFacebookSDK");
  ComponentRegistry::Register<TestPushSDK>("TestPushSDK");
  ComponentRegistry::Register<DebugScript>("DebugScript");
  ComponentRegistry::Register<HotfixStart>("HotfixStart");
  ComponentRegistry::Register<ViewLoadingMap>("ViewLoadingMap");
  ComponentRegistry::Register<ScreenBlackPage>("ScreenBlackPage");
  // A member is offered to the scene data through its Field or Property entry; a further member
  // that a scene should set needs an entry of its own here.
  ComponentRegistry::Register<MainGame>("MainGame")
      .Field("CameraZoomOut", &MainGame::CameraZoomOut)
      .Field("CameraZoomIn", &MainGame::CameraZoomIn);
  ComponentRegistry::Register<SceneAssistantMove>("SceneAssistantMove")
      .Field("m_moveSpeedX", &SceneAssistantMove::m_moveSpeedX)
      .Field("m_moveSpeedZ", &SceneAssistantMove::m_moveSpeedZ)
      .Field("m_maxMoveInitX", &SceneAssistantMove::m_maxMoveInitX)
      .Field("m_maxMoveInitZ", &SceneAssistantMove::m_maxMoveInitZ)
      .Field("m_maxMoveEndX", &SceneAssistantMove::m_maxMoveEndX)
      .Field("m_maxMoveEndZ", &SceneAssistantMove::m_maxMoveEndZ);
  ComponentRegistry::Register<LightController>("LightController")
      .Field("changeRate", &LightController::changeRate);
  ComponentRegistry::Register<LightmapGlobal>("LightmapGlobal");
  ComponentRegistry::Register<PrefabLightmapData>("PrefabLightmapData");
  ComponentRegistry::Register<StoryLightmapData>("StoryLightmapData");
  ComponentRegistry::Register<PlayUIAnimAndParticle>("PlayUIAnimAndParticle")
      .Field("animDelay", &PlayUIAnimAndParticle::animDelay)
      .Field("particleDelay", &PlayUIAnimAndParticle::particleDelay)
      .Field("PlayStateName", &PlayUIAnimAndParticle::PlayStateName);
  // LoopItems goes through Property because its text form needs the class's own parser:
  // ParseLoopItems gets the text and the component's LoopItems as its target, and its result is
  // handed back to the registry. StandTime is bound directly.
  ComponentRegistry::Register<PlayAnimLoopRandom>("PlayAnimLoopRandom")
      .Property("LoopItems",
                [](PlayAnimLoopRandom& loop, std::string_view text) {
                  return PlayAnimLoopRandom::ParseLoopItems(text, loop.LoopItems);
                })
      .Field("StandTime", &PlayAnimLoopRandom::StandTime);
  ComponentRegistry::Register<animateController>("animateController")
      .Field("randomRange", &animateController::randomRange)
      .Field("name", &animateController::name);
  ComponentRegistry::Register<CAUTODESTROY>("CAUTODESTROY").Field("destroyTime", &CAUTODESTROY::destroyTime);
  ComponentRegistry::Register<DestoryObj>("DestoryObj");
  ComponentRegistry::Register<AnimationFinishEvent>("AnimationFinishEvent");
  ComponentRegistry::Register<Delay>("Delay").Field("delayTime", &Delay::delayTime);
  ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
  ComponentRegistry::Register<Yu_TexOffSet>("Yu_TexOffSet").Field("OffSpeed", &Yu_TexOffSet::OffSpeed);
  ComponentRegistry::Register<CatchChildTrans>("CatchChildTrans");
  ComponentRegistry::Register<TouchController>("TouchController").Field("speed", &TouchController::speed);
  ComponentRegistry::Register<ClickObj>("ClickObj");
  ComponentRegistry::Register<CameraEffect1>("CameraEffect1");
  layers::NameLayers();

  // The lambdas below capture nothing and look up their manager at each call. They can therefore
  // be installed before those managers exist, and they follow a manager that is replaced later.
  UIHooks& hooks = UIHooks::Current();
  hooks.ReportScreenView = [](std::string_view screen) {
    android::Analytics::Current().LogScreen(std::string(screen));
  };
  hooks.ReportLogout = [] { BIManager::DoActionNow(LOGOUT()); };
  hooks.CurrentSceneState = [] { return ManagerScene::CurrentSceneState(); };
  // Passes all three arguments on unchanged, so a caller in the UI framework needs no dependency
  // on ManagerScene.
  hooks.LoadScene = [](const std::string& mapName, EmSceneState state, bool isChangeScene) {
    ManagerScene::LoadScene(mapName, state, isChangeScene);
  };
  hooks.CurrentDayNight = [] { return LightmapGlobal::getCurrentDayNight(); };
  hooks.PlaySound = [](const std::string& name) {
    // The instance is looked up per request; while there is no sound manager the request is
    // dropped, not queued.
    if (auto sound = SoundManager::Instance()) sound->PlaySound(name);
  };

  // Stores the function under its service key, so the calling scene needs to know the key but not
  // the LogConsole type.
  SceneServices::Current().services[SceneService::ShowDebugConsole] = &LogConsole::ShowLog;

  // The data start-up's own steps, between the map cell file (10) and the battle hooks (50).
  StartUpSteps::Add(20, &Game::StartLoadBigMapInfo);
  // The language at 30 comes ahead of the tables at 40. The gaps of ten leave room for a step in
  // between, for example at 35, without renumbering.
  StartUpSteps::Add(30, &Game::InitLanguageType);
  StartUpSteps::Add(40, &Game::InitTable);
  // At 70 this step falls after the battle hooks at 50, unlike the three above, which lie between
  // 10 and 50.
  StartUpSteps::Add(70, &Game::InitSound);
}
