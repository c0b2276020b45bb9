// Registers the app core: the components of the first scene and of the HUD, the services the UI
// framework asks of the core, the analytics actions other subsystems raise, and the developer
// aids a developer scene may place.
#include <string>

#include "core/BIManager.h"
#include "core/DeveloperTests.h"
#include "core/FirstScene.h"
#include "core/HotfixStart.h"
#include "core/LogCollection.h"
#include "core/LogConsole.h"
#include "core/QyrPlaySound.h"
#include "core/Subsystems.h"
#include "core/ViewMapNavigation.h"
#include "platform/android/Analytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"

namespace {

// The analytics actions the other subsystems raise as events.
void PostGoodsCost(const BiGoodsCost& cost) {
  BIManager::GetInstance().DoAction(GOODSCOST(cost.id, cost.type, cost.num, cost.original, cost.remain));
}

void PostLevelUp(int level) {
  BIManager::GetInstance().DoAction(LEVELUP(level));
}

}  // namespace

void RegisterCoreSubsystem() {
  using engine::ComponentRegistry;
  RegisterFirstSceneComponents();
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
  UIHooks::Current().ReportScreenView = [](std::string_view screen) {
    android::Analytics::Current().LogScreen(std::string(screen));
  };
  UIHooks::Current().ReportLogout = [] { BIManager::DoActionNow(LOGOUT()); };
  CItemManage::GoodsCostPosted().Add(&PostGoodsCost);
  CUserGeneralManage::LevelUpPosted().Add(&PostLevelUp);
}
